#pragma once

#include "engine/render/picture.h"
#include "game/stage/pickups/touchable.h"

class Disappear;

/// Coins or food. It lies for a while, blinks, and is gone.
class Items : public Touchable {
public:
    /// Seconds before it starts to blink.
    float Time = 15;
    int Coin = 0, Heal = 0;
    /// What it really gives, taken from the two above on creation.
    int ObscuredCoin = 0, ObscuredHeal = 0;
    Ref<Sprite> sr;
    /// How it goes when it is taken, and when it is left lying.
    Ref<Disappear> Effect, alterDisappear;
    List<Picture> alterImages;
    bool neverDisapper = false;
    bool canEat = true;

    void GetItem();
    void Bounce(float forceX, float forceYMin, float forceYMax);
    /// A fresh drop flies for a moment before it can be taken.
    void DelayedEnableCollision();

private:
    void on_create() override;
    void on_enable() override;
    void Touched() override;
    Routine DelayedCollisionEnabling();
    Routine Die();
};

/// A burst of speed.
class SpecialItem : public Touchable {
public:
    int TimeBonus = 0;
    Ref<Sprite> sr;
    Ref<Disappear> disapperEffect;
    List<Template<Object>> getEffects;

private:
    void on_create() override;
    void Touched() override;
};
