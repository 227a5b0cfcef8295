/*
 * Starts a pulse on creation if the key's setting is still unseen, and ends it on the first click,
 * which is saved at once.
 */
#include "game/menus/widgets/alarm_button.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"

DESCRIBE(AlarmButton, Key, Info, ClickAlarm)

bool* AlarmButton::SeenFlag() const {
    static const std::map<std::string, bool OptionData::*> flags{
        {"Upgrade", &OptionData::upgradeTutorial},
        {"Inventory", &OptionData::equipmentTutorial},
        {"SecretShop", &OptionData::secretShopTutorial},
        {"Treasure", &OptionData::treasureRoomTutorial},
        {"ExtraMode", &OptionData::extraModeTutorial},
        {"FinalMode", &OptionData::finalModeTutorial},
        {"UltimateSkill", &OptionData::ultimateSkillTutorial},
    };
    const auto flag = flags.find(Key);
    return flag == flags.end() ? nullptr : &(GameManager::instance->optionData.*flag->second);
}

void AlarmButton::on_create() {
    const bool* seen = SeenFlag();
    // A key with a setting stops here once seen. A key without one goes on only if it is FreeCoin.
    if (seen ? *seen : Key != "FreeCoin") return;
    Animation = tween::scale(*this, local_scale() * 0.8f, 0.5f).loops(Tween::forever, Loop::BackAndForth);
    Info->set_active(true);
}

void AlarmButton::ClickAlarm() {
    bool* seen = SeenFlag();
    // The exchange marks the entry as seen and returns the old value, so later clicks save
    // nothing. FreeCoin has no setting and keeps its pulse.
    if (!seen || std::exchange(*seen, true)) return;
    GameManager::instance->SaveOptionData();
    Animation.rewind();
    Info->set_active(false);
}
