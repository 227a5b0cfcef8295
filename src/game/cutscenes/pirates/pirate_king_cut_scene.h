#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class TweenEvent;

/// The Pirate King's last words, from a glare to a smile, and his sinking; then the stage's chest. The first time in
/// full, after that in one line.
class PirateKingCutScene : public Component {
public:
    List<Ref<Object>> ObjectsToDisable;
    Ref<Transform> playerTransform;
    Color originalColor, enemyColor;
    Sound cutSceneMusic;
    Template<Object> Explosion, BiggerExplosion;
    /// His trembling, which loops until told to stop.
    Ref<TweenEvent> ShakeTween;
    Ref<Object> EyeBall, Smile, EvilEyeRid, HalfEye, DeathEyeRid;
    Ref<Text> DialogueText;
    Ref<Image> DownTriangle;
    List<std::string> Dialogues;
    int DialNumber = 0;
    Sound DamageSound, DieSound;
    Ref<Particles> Storm;
    Sound hitSound;
    Ref<TweenEvent> SquidTween, NoTween;

    /// Where the music starts: the whole story, and the replay.
    static constexpr float full_music_start = 24, short_music_start = 50;
    /// How many lines the cues of the whole story reach.
    static constexpr int story_lines = 10;

    void ClickNo();
    void StartBonusTime();

private:
    void on_start() override;
    Routine FullStory();
    Routine ShortStory();
    Routine BonusTime();
    Routine Refusing();
    /// The field, the music, the framing and the hero, as both variants take them over.
    Routine TakeOver(float music_start);
    void Burst(const Template<Object>& blast) const;
    /// What leaving a line changes in his face.
    void LeaveLine(int number);
};
