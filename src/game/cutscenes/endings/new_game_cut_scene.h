#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class DynamicProfileImage;
class FlowerRotate;
class ParticleStabilizer;
class QuestionSystem;
class Tentacle;

/// In the shelter, long after: three squids ask the party whether it would rather rest. Resting plays the epilogue
/// and changes nothing; going on, once the party is sure, starts the next cycle in the new-game-plus setup.
class NewGameCutScene : public Component {
public:
    static constexpr int setup_scene = 36;
    /// The card of the time passed, the squids' question and their call to go are one page each.
    static constexpr int one_page = 1;

    Ref<Camera> Cam;
    Ref<Transform> CamShake;
    Ref<Text> titleText;
    Ref<Image> Cover;
    Sound Ambient, Credits, Main;
    Sound Warp, MagicStart, MagicEnd, BoomSound, CheerSound, ExplosionSound, ChargingSound, GameStartSound;
    Ref<Text> TimePassedText;
    Ref<Image> TimePassedTriangle;
    /// One for each character slot, by slot number.
    List<Ref<DynamicProfileImage>> Characters;
    Ref<Object> FireWorks;
    List<Ref<Object>> GreatSquids;
    Ref<Transform> Squid1Head;
    List<Ref<Tentacle>> Squid1Tentacle, Squid2Tentacle, Squid3Tentacle;
    Ref<Text> SquidsQuestion;
    List<Ref<Particles>> Gleams;
    List<Ref<Object>> WarpEffects, FinalWarpEffects;
    List<Ref<FlowerRotate>> MiniSquids;
    Ref<Text> SquidsText;
    Ref<Image> SquidsTriangle;
    Ref<QuestionSystem> Question, Sure;
    List<Ref<Text>> Bangs;
    Ref<Sprite> EndingA, EndingB;
    List<Ref<Image>> LogoImages;
    List<Ref<Text>> LogoTexts;
    Ref<ParticleStabilizer> Particle;
    List<Ref<Sprite>> Props;
    Color PlayerColor{0.5f, 0.95f, 1, 1}, CoverColor{1, 1, 1, 1};
    Template<Object> CharacterDashEffect;
    List<Sound> LazerSounds;

    void ClickYes() { start(YesScene()); }
    void ClickNo() { start(NoScene()); }
    void ClickSureYes() { start(NewGameScene()); }
    void ClickSureNot();

private:
    void on_start() override;

    Routine Squidings();
    Routine CutSceneShowing();
    Routine YesScene();
    Routine NoScene();
    Routine NewGameScene();
    Routine CharacterDash(int Number);

    /// One line of the squids: on, a hold, the marker, a press, and away.
    Routine SquidLine(std::string line);
    Routine AnswerBurst();
    void Pose(List<Ref<Tentacle>>& arms, std::initializer_list<float> angles, float time);
    /// The small squids part to their places round the party, and whirl there.
    void SpreadMiniSquids(bool linear);

    List<Tween> whirls_;
};
