#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/layers.h"
#include "game/prelude.h"

class Enemy;
class FightManager;
class TweenEvent;
class Wave;

/// The pirate captain: he drops out of the sky onto the hero, then leaps after them and stamps a shock out of the deck
/// at every landing. He fights on his own timing; there are no phases.
class PirateCaptain : public Component {
public:
    Ref<Enemy> enemy;
    Ref<engine::Body> Rb;
    /// The drawn body, which squashes and stretches.
    Ref<Transform> Body;
    /// Never collides with the hero.
    Ref<Collider> Col;
    Ref<Text> healthText;
    Ref<Sprite> healthBar;
    /// What he lands on: the deck and the crates.
    LayerMask targetMask;
    /// The boat's rock at every landing.
    Ref<TweenEvent> BoatTween;
    Template<Object> StompBullet;
    Sound ImpactSound;
    /// Marks where the first fall will land.
    Ref<Object> Warning;

    /// The sideways bounds of his deck.
    static constexpr float left_bound = -41, right_bound = 55;

private:
    void on_start() override;
    void on_frame() override;
    Routine StartFall();
    Routine Jump();

    void Clamp();
    /// Whether he stands on the deck or a crate now.
    bool Grounded() const;
    void Land();
    Routine Recover();
    void Squash(float x, float y, float time) const;
};

/// Gives the pirates' stage the waves of the chosen level: the captain's, or the king's.
class PirateKingSelector : public Component {
public:
    Ref<FightManager> fightManager;
    List<Ref<Wave>> NormalWave, OnlyHiddenWave;
    List<Ref<Object>> NormalWaveEnable, HiddenWaveEnable;

    void SelectRandomBoss();
    /// At the end of the captain's fight: the first clear, and the king's call once the squids and traitors are beaten.
    void SaveFirstChallengeClear();
};
