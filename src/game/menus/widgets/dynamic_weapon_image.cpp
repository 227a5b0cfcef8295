/*
 * Keeps an icon in step with the skill level of a profile, on a UI image, a sprite or both. It
 * looks everything up again after each frame, so a changed selection or a bought level shows
 * without a call.
 */
#include "game/menus/widgets/dynamic_weapon_image.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/records/profiles.h"
#include "game/core/sheets.h"

DESCRIBE(DynamicWeaponImage, Type, characterSlotNumber, WeaponNumber, WeaponImage, WeaponSpriteRenderer)

namespace {

Picture icon_at(const HeroSheet& hero, int skill, int level) {
    const int levels = hero.skill_levels(skill);
    // Level 0 shows the first icon. A hero without levels for the skill is handled first, because
    // clamp needs a range that is not empty.
    return levels == 0 ? Picture() : hero.skill_icon(skill, std::clamp(level, 1, levels));
}

} // namespace

void DynamicWeaponImage::on_after_frame() {
    if (Type == ProfileType::GameManager) characterSlotNumber = GameManager::instance->selectedCharacterA;
    const CharacterData* profile = ProfileIn(characterSlotNumber);
    // An empty slot leaves the last icon in place.
    if (!profile) return;
    const Picture icon = IconOf(*profile);
    if (WeaponImage) WeaponImage->image = icon;
    if (WeaponSpriteRenderer) WeaponSpriteRenderer->image = icon;
}

Picture DynamicWeaponImage::IconOf(const CharacterData& profile) const {
    const HeroSheet& hero = sheet_of<HeroSheet>(GameManager::instance->playerTemplates[profile.Class]);
    switch (WeaponNumber) {
    case 0: return icon_at(hero, 0, profile.skill1Level);
    case 1: return icon_at(hero, 1, profile.skill2Level);
    case 2: return icon_at(hero, 2, profile.skill3Level);
    default: return {};
    }
}
