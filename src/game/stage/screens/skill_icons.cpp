/*
 * Decides each frame which skill icons and whether the change icon are shown, from the stage's
 * list of members and the current member's skills. A skill spent for good loses its icon; one that
 * is cooling down keeps it.
 */
#include "game/stage/screens/skill_icons.h"

#include "engine/ui/text.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/stage_manager.h"

DESCRIBE(SkillIcons, Skills, CharacterChange)
DESCRIBE(SkillCooldownIcon, isCharacterChangeKey, skillNumber, Ring, skillImage, Fill, keyText, Tutorial)

void SkillIcons::on_frame() {
    const StageManager& stage = *StageManager::instance;
    // Empty entries are members that are gone, so a change needs two left.
    const auto living = std::ranges::count_if(stage.spawnedPlayers, [](const auto& member) { return bool(member); });
    CharacterChange->set_active(living > 1);

    const Ref<Player> member = stage.currentPlayer;
    for (int slot = 0; slot < Skills.size(); ++slot) {
        const Ref<Skill> skill = member && member->live() ? member->spawnedSkills[slot] : nullptr;
        Skills[slot]->set_active(skill && !skill->skillUsed);
    }
}

void SkillCooldownIcon::on_create() {
    keyText->text = "Error";
}
