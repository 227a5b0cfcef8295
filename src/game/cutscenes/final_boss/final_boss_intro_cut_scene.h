#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

struct GameData;
struct OptionData;

/// Before the last fight: the world greets the party with a different speech on each return, types the stage's title
/// and lets the fight begin. A party that left the last fight without losing or winning it is mocked for deserting and
/// sent to the game-over scene, which counts the defeat.
class FinalBossIntroCutScene : public Component {
public:
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    Ref<Sprite> Cover;
    Ref<Text> MapTitle;
    List<std::string> Dialogues;
    Color playerColor, enemyColor, coverColor;
    Sound FinalBossMusic, GameOverMusic;
    Sound Laugh, Warp, Dash, Roaring, MagicStart, MagicEnd, Cheer, Explosion, Impact, FriendDie;

    /// The speech of the fled path.
    static constexpr int fled = 0;
    /// The speech of a harder new cycle's first visit.
    static constexpr int new_cycle = 14;

    /// The visit's first step on the records: counts the visit and picks its speech, or the fled one. Returns it.
    static int CountVisit(OptionData& seen);
    /// The second: a harder new cycle's first visit takes its own speech once, without counting. Returns whether it
    /// did.
    static bool TakeNewCycleSpeech(OptionData& seen, const GameData& progress, int& dialogue);
    /// The lines that a speech shows: the term's, with those that some speeches keep back.
    static List<std::string> LinesOf(int dialogue);

private:
    void on_start() override { start(ShowScene()); }
    Routine ShowScene();
    Routine Cue(int dialogue, int line);
    Routine Ending(int dialogue);
    Routine TitleSequence();
    Routine FledEnding();
    Routine Shakes(int count, float time, float strength, bool reset = true);
    void EnemyPulse(float height = 1);
    void PlayerTint();
    void FadeIn(float time);
    void FadeOut(float time);
    void Music(Sound piece);
};
