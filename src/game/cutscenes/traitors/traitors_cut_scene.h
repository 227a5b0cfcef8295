#pragma once

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Particles;
class Sprite;
class Text;
} // namespace engine
class TweenEvent;

/// The end of the three traitors. Their empty armours rise, and the grinning faces that were inside them come out,
/// gloat, swell and blow up; on a later clear they only blow up. Either way the stage chest follows.
class TraitorsCutScene : public Component {
public:
    Ref<Transform> playerTransform;
    Color originalColor, enemyColor;
    Sound cutSceneMusic, dashSound, hahaSound, explosionSound;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    /// The hero's exclamation, while the faces rise.
    Ref<Object> PlayerText;
    List<std::string> Dialogues;
    int DialNumber = 0;
    Template<Object> Explosion;
    // One entry per traitor, in the same order.
    List<Ref<Transform>> Traitors;
    List<Ref<Sprite>> TraitorFace;
    List<Ref<Particles>> HeadStartParticles, BodyParticles;
    List<Ref<TweenEvent>> ArmorTweens, TraitorShake, TraitorSuperShake;
    List<Ref<Transform>> TraitorStartPos, TraitorEndPos;
    Ref<Object> TraitorsGraphics;
    Picture LittleSmile, BigSmile, BiggestSmile, Smug, Happy, Bad;

    /// The lines of their story that the cues count on; the short replay shows the last.
    static constexpr int story_lines = 18;

    /// The story part, from the gloating on.
    void ClickNo();

private:
    void on_start() override;
    Routine FirstDeathCutScene();
    Routine FirstDeathCutSceneAfter();
    Routine SecondDeathCutScene();
    Routine Blast();
    Routine Ending();

    void Faces(const Picture& face);
    void Shake(bool on);
    void TextAt(float x);
};
