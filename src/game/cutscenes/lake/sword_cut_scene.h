#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Chain;
class ChallengeReward;
class Enemy;
class EventGoal;

/// The end of the cursed sword. It shakes and bursts three times, rights itself and flies up through a beam of light;
/// where it vanished the sword of the ultimate is left shining, and the chains close round it. The key to that sword
/// comes through a chest of its own the first time, the stage's chest every time after. The hero may move throughout.
class SwordCutScene : public Component {
public:
    Color enemyColor, coverColor, playerColor;
    List<Ref<Object>> Disables;
    Ref<Enemy> Sword;
    Template<Object> Explosion;
    Sound ExplosionSound, GlassSound, HolySound, DashSound, ImpactSound;
    Ref<Sprite> SwordSprite;
    Ref<Object> PlayerLazer;
    Ref<Sprite> Light;
    Ref<Object> EndQuennhale;
    List<Ref<Chain>> Chains;
    List<Ref<Transform>> Debris;
    List<Ref<Transform>> EndEnable, EndDisable;
    Ref<Transform> DebrisBackGround;
    bool LockTargetToSword = false;
    Ref<Particles> chestEffect;
    Ref<EventGoal> fakeChest;
    Ref<ChallengeReward> RewardScreen;

    Routine ExplosionCutScene();
    /// The key's chest was touched.
    void GiveKey();
    /// The reward screen has closed.
    void GameClear();

private:
    void on_start() override;
    Routine LockingTarget();
    void Burst();
};
