#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

// What the menus read of the stage's heroes and blows. The menus stand beside the stage and never include it: the
// stage's classes answer these small interfaces, and a menu asks them through the template that content gives it.

/// A hero class's three skills, as its template has them.
class HeroSheet {
public:
    /// How many levels skill 0, 1 or 2 has.
    virtual int skill_levels(int skill) const = 0;
    /// The icon of a level counted from 1; none for a level that the skill lacks.
    virtual Picture skill_icon(int skill, int level) const = 0;
    /// What each next level costs.
    virtual const List<int>& skill_prices(int skill) const = 0;

protected:
    ~HeroSheet() = default;
};

/// The power that a blow adds to its striker's.
class BlowSheet {
public:
    virtual int extra_power() const = 0;

protected:
    ~BlowSheet() = default;
};

/// The sheet that what a reference names answers. One that answers none is a slip in the wiring.
template <class Sheet> const Sheet& sheet_of(Target target) {
    const Sheet* sheet = dynamic_cast<const Sheet*>(&*target);
    if (!sheet) throw GameError(fmt::format("{} has no {}", target->path(), type_name<Sheet>()));
    return *sheet;
}
