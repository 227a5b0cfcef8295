#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class ChallengeReward;
class DogAnimatonEvents;
class EventGoal;
class FalseGoalCharacter;
class FlowerRotate;

/// The end of the dog's challenge. Its two heads burst and fall asleep. The first time, they wake and talk, ask the
/// hero a question, rage at the answer, grow calm and dissolve into light; the brothers hand over the demon race
/// medal and turn back into soldiers. Later the dog only dissolves, and the medal or the chest follows.
class DogEndCutScene : public Component {
public:
    /// Heads of its own, not the fight's.
    Ref<DogAnimatonEvents> LeftDogAnimator, RightDogAnimator;
    Template<Object> SmallExplosionParticle, ExplosionParticle;
    Color originalColor, enemyColor, playerColor, objectColor;
    Sound GrowlSound, ExplosionSound, ImpactSound, AbsorbSound;
    /// The pivots that tilt each head.
    Ref<Transform> LeftDogHeadTween, RightDogHeadTween;
    List<Ref<Sprite>> DogSprites;
    List<Ref<Transform>> FloorDown, FloorUp, CelingDown, CelingUp;
    List<Ref<Object>> BlockingColliders;
    List<Ref<Transform>> Gleams, SquareLights;
    Ref<ChallengeReward> RewardScreen;
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;
    List<Ref<Object>> Statues, Boxes;
    Ref<TileMap> SecretGrounds;
    Ref<Object> SecretTitle;
    Sound CutSceneMusic, BrightMusic;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    List<std::string> Dialogues1, Dialogues2, Dialogues3, Dialogues4;
    Ref<Object> Question;
    Ref<FlowerRotate> SquidsLeft, SquidsRight;
    Ref<Object> EndProps;
    Ref<Transform> GuardianStatue, SummonerStatue;
    Maybe<FalseGoalCharacter> SummonerSolider, GuardianSolider;

    void GiveMedal();
    void ShowFinalCutScene();
    void ShowSecret() { start(SecretShowing()); }
    void ShowSecretTitle();
    /// The two answers to the heads' question. Either goes on with the story, once.
    void ClickYes() { Answer(); }
    void ClickNo() { Answer(); }

    /// The lines of its four stories: the heads wake, they answer, the brothers give the medal and say goodbye.
    static constexpr int waking_lines = 17, answer_lines = 16, medal_lines = 7, farewell_lines = 8;

private:
    void on_start() override;
    Routine ExplosionCutScene();
    Routine SkipCutScene();
    Routine EndCutScene();
    Routine AfterAnswerCutScene();
    Routine FinalCutScene();
    Routine SecretShowing();
    Routine StatueLines(List<std::string> lines, int kerberos);

    void Answer();
    void Tilt(float angle, float time, std::optional<Ease> ease = {});
    void DogTalk();
    void QuickTalk(float time);
    void End(int pose, float time);
    void Dissolve();
    void GiveBack();

    bool answered = false;
};
