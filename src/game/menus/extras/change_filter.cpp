/*
 * Shows a filter as locked or unlocked when created, and on a click either applies it through the
 * letter box or plays the warning sound.
 */
#include "game/menus/extras/change_filter.h"

#include "engine/ui/text.h"
#include "game/core/camera/camera_letter_box.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/new_game/new_game_manager.h"

DESCRIBE(ChangeFilter, FilterIndex, UnlockDifficulty, Locked, Unlocked, LockedText, rewardSound, warningSound,
         ClickFilter)

bool ChangeFilter::IsUnlocked() const {
    // Higher unlocks count too: a filter asking for 1 opens at 1 or 2.
    return GameManager::instance->gameData.UnlockedDifficulty >= UnlockDifficulty;
}

void ChangeFilter::on_create() {
    const std::string difficulty = text::get(NewGameManager::DifficultyTerm(UnlockDifficulty));
    LockedText->text = text::get("Extras/ClearDifficulty", {{"Difficulty", difficulty}});
    Unlocked->set_active(IsUnlocked());
    Locked->set_active(!IsUnlocked());
}

void ChangeFilter::ClickFilter() {
    // Tested again on each click, since the icons reflect only the moment of creation.
    if (!IsUnlocked()) return SoundManager::instance->PlaySound(warningSound);
    find_first<CameraLetterBox>()->ApplyShader(FilterIndex);
    SoundManager::instance->PlaySoundFastHalf(rewardSound);
}
