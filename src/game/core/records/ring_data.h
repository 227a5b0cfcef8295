#pragma once

#include "game/core/records/character_data.h"

enum class Grade { None, Normal, Special, Unique, Legendary };

/// What a prize of the wheel is. Only an `ActualRing` can be worn.
enum class RingType { ActualRing, Noting, FreeRoll, Sellable };

/// A ring, or a prize of the wheel. It sits on a template, whose name is the ring's name in saves; all who wear it
/// refer to that one template and never change it.
class RingData : public Component {
public:
    /// Its name is the term "Equipments/" + this, or "Prize/" + this for a prize that is no ring.
    std::string ItemKey;
    RingType Type = RingType::ActualRing;
    ::Grade Grade = ::Grade::None;
    Maybe<Sprite> Icon;
    int Price = 0;
    int healthBonus = 0;
    float powerBonus = 1;
    /// Below 1 shortens cooldowns.
    float coolTimeDecrease = 1;

    /// Its name as players read it, after its grade.
    std::string Label() const;
};

/// What stands before a ring's name: "(S) ", or nothing.
std::string grade_prefix(Grade grade);

/// A factor as the menus show it: 1.25 is 25 and 0.875 is -12.
int factor_percent(float factor);

/// What some rings do together, as the menus show it to a class.
struct RingTotals {
    int health = 0;
    float power = 1;
    float cooldown = 1;

    /// Takes any list of ring references, and skips the empty ones.
    template <class Rings> RingTotals(const Rings& rings, characterClass wearer) {
        for (const auto& ring : rings) {
            if (!ring) continue;
            health += ring->healthBonus;
            power *= ring->powerBonus;
            if (!is_support(wearer)) cooldown *= ring->coolTimeDecrease;
        }
    }
};
