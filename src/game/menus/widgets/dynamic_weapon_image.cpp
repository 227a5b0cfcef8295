#include "game/menus/widgets/dynamic_weapon_image.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/menus/profiles/profiles.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"

DESCRIBE(DynamicWeaponImage, Type, characterSlotNumber, WeaponNumber, WeaponImage, WeaponSpriteRenderer)

namespace {

Picture icon_at(const List<Template<Skill>>& levels, int level) {
    return levels.empty() ? Picture() : levels[std::clamp(level, 1, levels.size()) - 1]->skillIcon;
}

} // namespace

void DynamicWeaponImage::on_after_frame() {
    if (Type == ProfileType::GameManager) characterSlotNumber = GameManager::instance->selectedCharacterA;
    const CharacterData* profile = ProfileIn(characterSlotNumber);
    if (!profile) return;
    const Picture icon = IconOf(*profile);
    if (WeaponImage) WeaponImage->image = icon;
    if (WeaponSpriteRenderer) WeaponSpriteRenderer->image = icon;
}

Picture DynamicWeaponImage::IconOf(const CharacterData& profile) const {
    const Player& hero = *GameManager::instance->playerTemplates[profile.Class];
    switch (WeaponNumber) {
    case 0: return icon_at(hero.skill1, profile.skill1Level);
    case 1: return icon_at(hero.skill2, profile.skill2Level);
    case 2: return icon_at(hero.skill3, profile.skill3Level);
    default: return {};
    }
}
