#pragma once

#include "engine/core/dice.h"
#include "engine/render/graphic.h"
#include "engine/render/picture.h"

namespace engine {

/// Throws out small pictures. It plays from its start whenever its object is switched on, and follows its scale.
/// Below a screen canvas it is drawn over that canvas, and its lengths are canvas units.
/// A `vec2` named as a range is [least, most], or one number. `color` is what new particles start with.
class Particles : public Graphic {
public:
    Picture image;
    int order = 75;
    bool additive = false;

    // When and how many.
    float duration = 1; ///< seconds of emission, unless it loops
    float delay = 0;
    bool loop = false;
    bool prewarm = false; ///< begins as if it had been running for a while
    bool remove = false;  ///< destroys the object once this and all systems below it have played out
    bool emitting = true;
    int burst = 0;           ///< at the start, and of every pass if it loops
    float rate = 0;          ///< a second
    float rate_per_unit = 0; ///< of the way that the object moves
    int limit = 500;
    float playback_speed = 1;

    // Where they start.
    float radius = 0;
    bool on_edge = false;     ///< of that circle
    vec3 area{0};             ///< a box around the object
    bool world_space = false; ///< they stay behind when the object moves
    bool endless = false;     ///< the area repeats in x and y, so that it is always around the camera

    // How they move.
    vec2 lifetime{1};                   ///< range
    vec2 speed{0};                      ///< range; a negative one draws them in from the circle
    float direction = 90, spread = 360; ///< a fan, in degrees
    float drag = 0;
    vec2 gravity{0};
    float wobble = 0; ///< sideways sway
    /// A wind on all live particles, of `gust` units a second for each 1.
    vec2 velocity_multiplier{0};
    float gust = 1;
    vec2 tilt{0};       ///< range of start angles
    vec2 spin{0};       ///< range of degrees a second
    bool align = false; ///< they point the way they fly
    float stretch = 0;  ///< and grow longer by this share for each unit a second

    // How they look.
    float start_size = 1;               ///< the picture's width
    float size_spread = 0;              ///< the share by which one may be smaller
    vec2 growth{1};                     ///< size factors at birth and at death
    List<Color> palette;                ///< each takes one of these, times `color`
    Color end_color;                    ///< multiplied in as they age
    Color tint;                         ///< multiplied into all live ones
    float fade_in = 0, fade_out = 0.3f; ///< shares of the lifetime

    /// Starts the emission over; live particles stay.
    void play();
    void clear();
    /// Adds degrees about x, y and z to every live particle.
    void turn_particles(vec3 degrees) { turned_ += degrees; }
    int count() const;
    bool finished() const;

    /// A particle as it is now, in the world.
    struct Speck {
        vec3 position;
        vec2 size;
        vec3 rotation;
        Color color;
    };
    std::vector<Speck> specks(const Pose& pose) const;

    /// The engine's call, once a frame.
    void advance();
    void draw(DrawList& list) const override;

private:
    /// All that is settled at birth. Its flight is worked out only when it is drawn, so unseen particles cost little.
    struct Particle {
        double birth;
        float lifetime, size, scale, spin, phase;
        vec3 origin, rotation;
        vec2 velocity;
        glm::dvec2 blown_before;
        Color color;
        /// What force fields have done to it, in world units.
        vec2 pulled{0}, pull_speed{0};
    };

    void on_enable() override;
    void run(float seconds);
    void pull(float seconds);
    void emit(double birth, vec3 source);
    Speck speck_of(const Particle& particle, float age, const Pose& frame) const;

    std::vector<Particle> particles_;
    Dice dice_;
    bool playing_ = false, fresh_ = false;
    double clock_ = 0, began_ = 0, next_burst_ = 0, last_death_ = 0;
    float owed_ = 0; ///< the part of a particle that the rates have earned
    vec3 last_position_{0}, turned_{0};
    glm::dvec2 blown_{0};
};

/// Pulls the live particles of every system toward its centre while it is enabled and its object is on.
class ParticleField : public Component {
public:
    /// World units a second, each second, at any distance within reach.
    float strength = 20;
    /// How far it reaches; 0 is without end.
    float radius = 0;
};

} // namespace engine
