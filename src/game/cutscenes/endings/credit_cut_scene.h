#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class ChasingTarget;
class DynamicProfileImage;
namespace engine {
class ScrollList;
}

/// The credits: a flight over the world put right, the fused heroes parting into the party again, fish and the
/// dragon, then the long climb under the credits and the logos. A key after the logos goes home.
class CreditCutScene : public Component {
public:
    static constexpr int message_scene = 20;

    Sound CreditMusic;
    Ref<Camera> Cam;
    Ref<Transform> CamShake;
    /// Where the rig frames the scene, in turn.
    List<Ref<Transform>> CamPoint;
    Ref<Text> titleText;
    Ref<Image> Cover;
    Ref<Object> Friends;
    Ref<Object> Scene1, Scene2, Scene3;
    Ref<DynamicProfileImage> Final1, Final2;
    List<Ref<DynamicProfileImage>> Normals;
    Ref<Transform> Characters;
    Sound DefusionSound, ImpactSound, CheerSound, FireworksSound, StartSound;
    List<Ref<ChasingTarget>> Fishes;
    Ref<Transform> KerberosPoint, KerberosDragon;
    List<Ref<Object>> PlayerWarpEffects;
    Ref<Object> Fireworks, Map, Particles;
    Ref<ScrollList> Credits;
    List<Ref<Text>> Congratulations;
    List<Ref<Image>> LogoImages;
    List<Ref<Text>> LogoTexts;
    Ref<Sprite> EndingA, EndingB;

private:
    void on_start() override { start(ShowCutScene()); }
    Routine ShowCutScene();
    /// The fused pair parts, and every hero spins back to its place.
    void Defuse();
    void RollCredits(float time);
};
