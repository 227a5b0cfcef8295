#pragma once

#include "playtest/bot/sight.h"

namespace playtest {

/// The arena on a grid of whole units, and for each point of it how far it is to the best thing to do.
class Chart {
public:
    static constexpr float far = 1e6f;

    /// Draws the terrain anew, if it has changed.
    void survey(const Sight& sight, vec2 hero);

    /// Whether a hero can't be here; whether it burns here; whether a bullet ends here.
    bool blocked(vec2 point) const { return ground_at(point) & (Wall | Crate); }
    bool burns(vec2 point) const { return ground_at(point) & Lava; }
    bool stops_shots(vec2 point) const { return ground_at(point - 0.5f) & Rock; }
    vec2 current_at(vec2 point) const;
    physics::Bounds area() const { return {origin_, origin_ + size_ - 1}; }

    /// Offers a place to go to. Its `reluctance` counts like so many units of way.
    void offer(vec2 place, float reluctance, std::uint64_t aim);
    /// Finds the ways to the places offered since the last time, and answers the aim of the best; 0 if none can be
    /// reached.
    std::uint64_t plan(vec2 hero);
    /// The way that is left from a point, with the reluctance of the place at its end.
    float way_from(vec2 point) const;
    /// A point a little further along that way.
    vec2 next_from(vec2 point) const;

private:
    enum Ground : std::uint8_t {
        Wall = 1,
        Crate = 2,
        Lava = 4,
        /// The square unit up and right of the point is solid.
        Rock = 8,
        /// Passable, but close to a wall.
        Tight = 16,
        /// Passable at a price: close to lava or a standing hazard, or a wall that gives way.
        Risky = 32,
    };
    struct Step {
        float way;
        int index;
        std::uint64_t aim;
        bool operator<(const Step& other) const { return way > other.way; }
    };
    struct Current {
        physics::Bounds area;
        vec2 push;
    };

    /// Points outside fall on the rim, which is a wall.
    int index_of(vec2 point) const;
    vec2 point_of(int index) const { return origin_ + glm::ivec2(index % size_.x, index / size_.x); }
    std::uint8_t ground_at(vec2 point) const { return ground_[index_of(point)]; }
    void frame(const Sight& sight, vec2 hero);
    void draw(const Collider& collider);
    void mark(const physics::Hull& shape, float margin, Ground ground, vec2 probe_offset = vec2(0));
    float effort(int from, glm::ivec2 direction) const;
    int nearest_open(vec2 point) const;

    glm::ivec2 origin_{0}, size_{0};
    std::vector<std::uint8_t> ground_;
    std::vector<Current> currents_;
    std::vector<float> way_;
    /// What `way_from` says beyond the points that the last plan came to.
    float horizon_ = 0;
    std::vector<Step> offers_;
    std::size_t terrain_mark_ = 0;
};

} // namespace playtest
