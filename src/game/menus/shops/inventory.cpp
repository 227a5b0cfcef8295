/*
 * Fills a panel with the rings worn by the currently selected profile and with the text of what
 * they do. One path sums all rings through RingTotals, the other reads a single ring, and both
 * turn health, power and cooldown into text in StatLines. The profile is looked up again on each
 * call and only read.
 */
#include "game/menus/shops/inventory.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "game/core/game_manager.h"
#include "game/core/records/profiles.h"
#include "game/core/records/ring_data.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/shops/purse.h"

DESCRIBE(Inventory, ringImages, ringTexts, finalStatText, Total, badColor, ShowAllEquipments, ShowEquipment)

std::string Inventory::Bad(const std::string& line) const {
    return painted(line, badColor);
}

// Neutral is 0 for health and 1 for the two factors, and a neutral value gives no line. Health 20,
// power 1 and cooldown 1.1 give two lines, the second in the bad colour, since a longer cooldown
// counts as a loss. With all three neutral the list is empty, so the no-effect text must return
// before lines[0] is read.
std::string Inventory::StatLines(int health, float power, float cooldown) const {
    List<std::string> lines;
    if (health > 0) lines.push_back(fmt::format("{} +{}", text::get("Stat/Health"), health));
    if (health < 0) lines.push_back(Bad(fmt::format("{}{}", text::get("Stat/Health"), health)));
    if (power > 1) lines.push_back(fmt::format("{} +{}%", text::get("Stat/Power"), factor_percent(power)));
    if (power < 1) lines.push_back(Bad(fmt::format("{}{}%", text::get("Stat/Power"), factor_percent(power))));
    if (cooldown < 1) lines.push_back(fmt::format("{} {}%", text::get("Stat/Cooltime"), factor_percent(cooldown)));
    if (cooldown > 1)
        lines.push_back(Bad(fmt::format("{} + {}%", text::get("Stat/Cooltime"), factor_percent(cooldown))));
    if (lines.empty()) return text::get("Stat/No_Effect");
    std::string joined = lines[0];
    for (int line = 1; line < lines.size(); ++line) joined += "\n" + lines[line];
    return joined;
}

void Inventory::ShowAllEquipments() {
    const CharacterData* profile = ProfileIn(GameManager::instance->selectedCharacterA);
    if (!profile) return;
    for (int place = 0; place < ringImages.size(); ++place) {
        const MaybeTemplate<RingData>& ring = profile->equippedRings[place];
        ringImages[place]->set_active(bool(ring));
        if (ring) ringImages[place]->image = ring->Icon->image;
        ringTexts[place]->text = ring ? ring->Label() : text::get("GameUI/Empty");
    }
    const RingTotals totals(profile->equippedRings, profile->GetClass());
    const std::string support =
        is_support(profile->GetClass()) ? fmt::format("( {} )\n", text::get("Classes/Support")) : "";
    finalStatText->text = fmt::format("= {} =\n{}{}", text::get("Stat/FinalStat"), support,
                                      StatLines(totals.health, totals.power, totals.cooldown));
    Total->set_active(false);
}

void Inventory::ShowEquipment(int i) {
    const CharacterData* profile = ProfileIn(GameManager::instance->selectedCharacterA);
    // A missing profile, an index out of range and an empty place all end as null, which plays the
    // warning and leaves the panel as it was.
    const RingData* ring = profile && profile->equippedRings.has_index(i) ? profile->equippedRings[i].get() : nullptr;
    if (!ring) return main_menu().PlayWarningSound();
    // A factor of 1 makes StatLines leave out the cooldown line for a support class, whatever the
    // ring holds.
    const float cooldown = is_support(profile->GetClass()) ? 1 : ring->coolTimeDecrease;
    finalStatText->text = ring->Label() + "\n" + StatLines(ring->healthBonus, ring->powerBonus, cooldown);
    Total->set_active(true);
    main_menu().PlayRandomButtonSound();
}
