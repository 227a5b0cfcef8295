/*
 * Turns a message key and the player's progress into the pages to show. Rewards and class unlocks
 * are put together in code, and other keys are looked up under "Messages/" with their placeholders
 * filled. An empty list means that there is nothing to page through.
 */
#include "game/core/message/message_lines.h"

#include "engine/ui/text/terms.h"
#include "game/core/records/class_names.h"
#include "game/core/records/game_data.h"

namespace {

std::string UnlockedClasses(std::initializer_list<characterClass> classes) {
    std::string names;
    for (const characterClass Class : classes) names += (names.empty() ? "" : " , ") + text::get(class_term(Class));
    return text::get("Messages/HiddenClass") + " : " + names;
}

/// What the player has earned by bringing so many profiles to the top level.
List<std::string> RewardLines(int profiles) {
    // The count picks one reward step rather than adding up earlier ones: 2 gives the second class
    // list and the level line, while 0 or 7 gives no page.
    if (profiles == 1) return {text::get("Messages/CharacterCreate"), UnlockedClasses({characterClass::Magician})};
    if (profiles == 2)
        return {UnlockedClasses({characterClass::Healer, characterClass::Guardian, characterClass::Summoner}),
                text::get("Messages/Level")};
    if (profiles >= 3 && profiles <= 6) return {text::get("Messages/Level")};
    return {};
}

} // namespace

List<std::string> MessageLines(const std::string& key, const GameData& progress) {
    if (key == "Reward") return RewardLines(progress.maxLevelProfileCountData);
    if (key == "UnlockedNewClasses")
        return {UnlockedClasses({characterClass::Warrior, characterClass::Wizard, characterClass::Paladin})};
    // These keys have no pages, so they return before the lookup.
    if (key == "NewGamePlusReward" || key == "None") return {};
    return text::lines("Messages/" + key, {{"GameName", text::get("App_Name")},
                                           {"BossName", text::get("Levels/DemonKingPoseidon")},
                                           {"AreaName", text::get("Place/SurfaceOfTheMemories")},
                                           {"NewGame", NextNewGameName(progress)}});
}

// With no new game begun yet, the count reads "2" in Japanese or Korean and " +" elsewhere; after
// one it reads "3" or " +2".
std::string NextNewGameName(const GameData& progress) {
    // The wider type leaves room to add before saturate brings the sum back into range.
    const long long begun = progress.newGameCount;
    // These two languages count the first playthrough too.
    const bool counts_playthroughs = text::language() == "Japanese" || text::language() == "Korean";
    const std::string times = counts_playthroughs ? std::to_string(saturate(begun + 2))
                              : begun == 0        ? " +"
                                                  : " +" + std::to_string(saturate(begun + 1));
    return text::get("0Essentials/NewGamePlus", {{"Times", times}});
}
