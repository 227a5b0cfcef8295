#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Particles;
class Sprite;
class Text;
} // namespace engine
class BossNameShowEvent;
class ParadeDuo;
class QuestionSystem;

/// The pictures shown with one line of the duo's history, or the line before's once more.
struct DuoStartCutSceneGraphics {
    List<Ref<Sprite>> Graphics;
    bool UsePrevSprite = false;
};

/// The opening of the puppet circus. The first time, two dolls fall from the tent and are crushed by its ceiling; the
/// duo rises behind the curtain on strings, tells the history of its show in pictures, asks the hero a question and
/// turns hostile. After that it only starts the fight, with the boss piece well under way.
class DuoStartCutScene : public Component {
public:
    Sound CutsceneMusic, BossMusic;
    Sound BoomSound, DieSound, Warp, Cheer, Laugh, Dash;
    List<std::string> Dialogues1, Dialogues2, Dialogues3, Dialogues4, Dialogues5, Dialogues6;
    Ref<Text> DialogueText;
    Ref<Object> PlayerDialogueText;
    Ref<Image> DialogueTriangle;
    Ref<Transform> MagicianDoll, HealerDoll, MagicianHat;
    Ref<Transform> MagicianDollCamPos, HealerDollCamPos;
    Ref<Transform> HallCeling;
    List<Ref<Particles>> DollParticles;
    Template<Object> DieParticle;
    Ref<BossNameShowEvent> TitleName;
    Ref<Transform> Magician, Healer;
    Ref<Transform> MagicianBody, MagicianHead, HealerBody, HealerHead;
    List<Ref<Sprite>> MagicianSprites, HealerSprites;
    Ref<Sprite> MagicianWeapon, HealerWeapon, MagicianKnife, HealerKnife;
    Ref<Transform> MagicianWeaponCenter, HealerWeaponCenter, MagicianKnifeCenter, HealerKnifeCenter;
    /// Closed at x scale 1, open at 0.
    Ref<Transform> CottonLeft, CottonRight;
    /// One for each line of the history; the first also stands behind the billboard.
    List<DuoStartCutSceneGraphics> MotionGraphics;
    Ref<QuestionSystem> Question;
    Color playerColor, enemyColor;
    Ref<ParadeDuo> Boss;

    /// The answer to the duo's question, whichever it is: the show goes on.
    void YesEvent() { start(SecondCutScene()); }

    /// The year that the billboard carries.
    static std::string WithYear(std::string text, int year);

private:
    void on_start() override { start(Opening()); }
    void on_after_frame() override;
    Routine Opening();
    Routine FirstCutScene();
    Routine SecondCutScene();
    Routine StartFight();

    Routine History();
    Routine Question5();
    void ShakeAll(float time, float strength) const;
    void Pose(float magician_head, float magician_body, float healer_head, float healer_body) const;
};
