#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class EventGoal;
class ParticleStabilizer;

/// The end of the last level, and of the descent. The first time, the sea boils, something enormous growls below, and
/// the armour that has just fallen speaks of its master.
class ClassicCutScene5 : public Component {
public:
    /// Plays its move when it is switched on.
    Ref<Tweener> EndPlatform;
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;
    /// The label of the stage's continue button.
    Ref<Text> ContinueText;
    Ref<Object> Warning;
    Template<Object> BoilParticle;
    Sound Laugh, Bullet, Impact, Growling, Roaring, Explosion;
    Ref<ParticleStabilizer> BackGroundBubble;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    List<std::string> Dialogues;
    /// The colour of the lines from the third on.
    Color PlayerColor;
    Sound MainA;

    void ShowCutScene() { start(CutSceneShowing()); }
    void ChangeMusic();
    void BubbleBlowX(float power);
    void BubbleBlowY(float power);

private:
    void on_start() override { start(ChestSpawning()); }
    Routine ChestSpawning();
    Routine CutSceneShowing();
    Routine Boiling();
    Routine PirateKingBulletSound();
};
