#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class ParticleField;
} // namespace engine
class GameManager;
class Tentacle;

/// The last fight won: the world's last form loses its tentacles one by one, bursts, gathers its light and blows up
/// into a bubble that fills the screen. The first clear of a cycle closes the final chapter and pays its keys; then the
/// story goes on to the true ending, or the timed run to its result.
class FinalBossGameClearCutScene : public Component {
public:
    Ref<engine::Animator> FinalBossDie;
    Ref<Sprite> Cover;
    Ref<Text> ThankYou;
    Color bubbleColor, endColor;
    List<Ref<Tweener>> SpoutTweens, BackGroundTweens;
    List<Ref<Particles>> SpoutParticles;
    float bubbleTime = 0.25f;
    Sound FinalBossMusic;
    Sound Moaning, Boom, Explosion, FinalExplosion, Charging;
    List<Ref<Tentacle>> Tentacles;
    Template<Object> SmallExplosion, SquidExplosion, BigExplosion;
    Ref<engine::ParticleField> FinalExplosionParticle;
    Ref<Particles> EndBubble;
    Ref<Object> Body;
    List<Ref<Sprite>> FinalBody;

    void ResetBody();
    Routine TentacleDestroy(int index);
    /// The first clear of a cycle: the chapter's end, the party's class quests, the hard quest, the next difficulty
    /// and the keys. A later clear in the same cycle changes nothing. Returns whether it wrote anything.
    static bool KeepRecords(GameManager& game);
    /// Where the clear leads: the true ending in the story, the run's result otherwise.
    static int NextScene(int GameMode) { return GameMode == 0 ? 32 : 34; }

private:
    void on_create() override;
    void on_frame() override;
    Routine GameClearCutScene();
    void Bob(float height, int passes);
};
