#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Body;
class Button;
class Image;
class Particles;
class Sprite;
class Text;
} // namespace engine
class BossNameShowEvent;
class ChallengeReward;
class EventGoal;
class FalseGoalCharacter;
class Jumper;
class SecretWay;
class TweenEvent;

/// The end of the puppet circus. The hall falls into the pit, and the duo, two weeping puppets now, ask to be forgiven.
/// Squids smash every "execute"; four forgives bring the crowd back for a party, the gift of a necklace, and a farewell
/// in which the crowd bursts and the duo leave two dolls and a secret passage behind. After the first time the hall
/// only falls, and the member goes on to the chest.
class DuoEndCutScene : public Component {
public:
    enum class CheerState { Joy, Disappoint, Serious };

    Color originalColor, enemyColor, backGroundColor;
    Sound fightStopMusic, cutSceneMusic, celebrationMusic;
    Sound explosionSound, dieSound, impactSound, cheerSound, BoomSound, EnemyHitSound, EnemyDieSound;
    List<Ref<Object>> MapParticles, Clouds;
    Ref<Object> Lava;
    Ref<Transform> Healer1, Magician1;
    Template<Object> Explosion, ExplosionBlue, ExplosionPurple, SmallDieParticle, ButtonExplosion;
    List<Ref<Body>> RigidBodies;
    Ref<Particles> Bubbles, BottomBubbles;
    Ref<Transform> HallFloor, HallCeling;
    List<Ref<Object>> CutSceneEnables;
    Ref<BossNameShowEvent> CutSceneName;
    Ref<Transform> Magician2, Healer2;
    Ref<Transform> Magician2Head, Healer2Head, Magician2TrueHead, Healer2TrueHead, Magician2Body, Healer2Body;
    List<Ref<Object>> Tears;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    List<std::string> Dialogues1, Dialogues2, Dialogues3, Dialogues5;
    Ref<Object> Question;
    Ref<Button> YesButton, NoButton;
    /// The forgive and execute buttons of each "are you sure".
    List<Ref<Button>> SureYesButtons, SureNoButtons;
    Ref<Image> LeftSquid, RightSquid;
    List<Ref<Object>> Sures;
    int ForgiveCount = 0;
    Ref<Transform> MagicianStaff, HealerStaff, MagicianKnife, HealerKnife;
    Ref<TweenEvent> Cheers;
    List<Ref<Jumper>> Jumpers;
    List<Ref<Object>> CheerJoy, CheerDisappoint, CheerSerious;
    List<Ref<Sprite>> DuoSpirtes;
    List<Ref<Sprite>> Fingers;
    Ref<Transform> CamPointA, CamPointB;
    Ref<FalseGoalCharacter> MagicianDoll, HealerDoll;
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;
    Ref<ChallengeReward> RewardScreen;
    Maybe<SecretWay> Secret;
    List<Ref<Object>> Boxes;
    Ref<Object> SecretTitle;

    /// The execute answer: the squids smash it.
    void ClickExcution();
    /// A forgive answer. It hides the question it answers at once, so a second press in the same moment finds none.
    void ClickForgive();
    void SetCheer(CheerState state);
    void GiveNecklace();
    /// When the necklace screen closes: the farewell the first time, the clear screen after.
    void ShowFinalCutScene();
    void ShowSecret();
    void ShowSecretTitle();

private:
    void on_start() override { start(Opening()); }
    void on_after_frame() override;

    Routine Opening();
    Routine Collapse(bool full);
    Routine FullCutScene();
    Routine SkipCutScene();
    Routine Bubbling();
    Routine DestroyButton(Ref<Button> forgive, Ref<Button> execute);
    Routine SureQuestion1();
    Routine SureQuestion2();
    Routine SureQuestion3();
    Routine AfterSureCutScene();
    Routine NecklaceGiving();
    Routine FinalCutScene();
    Routine TrueFinalCutScene();

    /// A line of a story term: it fades in, holds, waits for a press, and fades away.
    Routine Say(std::string line, float fade_in, float hold);
    void SetPanels();
    /// The question shown now, or -1: 0 is the first, 1 to 3 the sures.
    int OpenPanel() const;
    void SquidsTo(float left, float right, float time) const;
};
