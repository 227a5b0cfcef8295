#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class BossNameShowEvent;
class DogFirstPhase;

/// The opening of the dog's challenge. The first time, a dragon swims over the cave, the two petrified brothers take
/// the hero for someone else and warn of the dragon, which wakes. Later it only names the boss and starts the fight.
class DogStartCutScene : public Component {
public:
    Ref<DogFirstPhase> FirstPhase;
    Sound CutSceneMusic, BossMusic;
    Sound Roaring, Impact;
    Maybe<Particles> BackGroundBubble;
    Ref<BossNameShowEvent> CutSceneName, BossName;
    Ref<Transform> Dragon;
    Template<Object> CaveParticle;
    Ref<Transform> GuardianStatue, SummonerStatue;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    /// The short cries of a magician or a healer, who know the brothers.
    Ref<Text> MagiHealDialogue;
    List<std::string> Dialogues;
    Color EnemyColor;
    List<Ref<Sprite>> DragonSprites;
    List<Ref<Transform>> EyeLights;
    Ref<Transform> Head, Jaw;

    void BubbleBlowX(float power);

    /// The lines of its story; the last wakes the dragon and starts the fight.
    static constexpr int story_lines = 17;

private:
    void on_start() override { start(Starting()); }
    Routine Starting();
    Routine StartCutScene();
    Routine Awakening();
    Routine StartFight();

    void Roar(float power);
    void Stomp();
    void GuardianTalk();
    void SummonerTalk(float scale, float time, int passes);
    void Exclaim(const std::string& text, float time);
    Routine Stomps();

    bool magiHeal = false;
};
