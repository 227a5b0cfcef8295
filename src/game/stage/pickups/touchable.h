#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// The base of what the member takes by touching it, once.
class Touchable : public Component {
public:
    bool get = false;
    Maybe<Body> rb;
    Ref<Collider> col;
    List<Sound> getSounds;
    MaybeTemplate<Object> getEffect;

protected:
    /// The member has touched it, and it isn't taken yet.
    virtual void Touched() = 0;
    /// Marks it as taken, and leaves it hanging where it is.
    void Take();
    void ShowGetEffect() const;
    /// The effect, and all the sounds.
    void Celebrate() const;

private:
    void on_collision(Collider& other) override;
    void on_trigger_enter(Collider& other) override { on_collision(other); }
};
