/*
 * Animates a chain link by link: the links scale up to 1, fade to a given alpha, or are thrown
 * loose as dynamic bodies. Each routine pauses between links, so the effect travels along the
 * chain in the order of `Links`.
 */
#include "game/stage/objects/chain.h"

#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "game/core/sound/sound_manager.h"

DESCRIBE(Chain, BindSpeed, BindDelay, BindSounds, EaseType, ReleaseDelay, ForceMin, ForceMax, RandomTorque,
         ReleaseSounds, Bind, Fade, Release)

Routine Chain::Binding() {
    for (const Ref<Object>& link : Links()) {
        tween::scale(link, 1, BindSpeed).ease(EaseType);
        for (const Sound& sound : BindSounds) SoundManager::instance->PlaySoundFastHalf(sound);
        // The wait is separate from the length of the tween. With a `BindSpeed` of 0.5 and a
        // `BindDelay` of 0.1, about five links grow at the same time.
        co_await seconds(BindDelay);
    }
}

Routine Chain::Fading(float Alpha) {
    for (const Ref<Object>& link : Links()) {
        tween::fade(link->get<Sprite>(), Alpha, BindSpeed);
        co_await seconds(BindDelay);
    }
}

Routine Chain::Releasing() {
    for (const Sound& sound : ReleaseSounds) SoundManager::instance->PlaySound(sound);
    for (const Ref<Object>& link : Links()) {
        Body& body = *link->get<Body>();
        // The type changes first, because impulses and torque move only a dynamic body.
        body.type = BodyType::Dynamic;
        body.add_impulse({dice::real(ForceMin.x, ForceMax.x), dice::real(ForceMin.y, ForceMax.y)});
        const float side = dice::sign();
        // The strength stays between half and all of `RandomTorque`, so each link gets a clear
        // spin: 10 gives 5 to 10 either way.
        body.add_torque(side * dice::real(0.5f, 1) * RandomTorque);
        co_await seconds(ReleaseDelay);
    }
    // The loose links get ten seconds to fly off before the whole chain is switched off.
    co_await seconds(10);
    set_active(false);
}
