// How the game manager loads and saves its records.

#include "engine/platform/store.h"
#include "game/core/camera/camera_letter_box.h"
#include "game/core/game_manager.h"
#include "game/core/records/checked_record.h"
#include "game/core/records/ring_data.h"

namespace {

constexpr const char *options_key = "optionData", *progress_key = "gameData";

std::string slot_key(int number) {
    return fmt::format("characterData{}", number);
}

/// A damaged record is mended, here and in the store; one that is no record at all counts as missing.
template <class Record> std::optional<Record> load_record(const std::string& key) {
    if (!store::has(key)) return std::nullopt;
    const Data stored = store::get(key);
    const Checked<Record> checked(stored);
    if (!checked.damaged) return checked.record;

    log_warning(fmt::format("the saved '{}' is damaged, and is {}", key, stored.is_map() ? "mended" : "dropped"));
    store::keep_copy();
    if (!stored.is_map()) {
        store::erase(key);
        return std::nullopt;
    }
    store::set(key, to_data(checked.record));
    return checked.record;
}

} // namespace

void GameManager::LoadOptionData() {
    if (const auto stored = load_record<OptionData>(options_key)) {
        optionData = *stored;
        return;
    }
    optionData.SoundVolume = optionData.MusicVolume = 1;
    SaveOptionData();
}

void GameManager::LoadGameData() {
    if (auto stored = load_record<GameSaveData>(progress_key))
        SaveDataToGameData(*stored, true);
    else
        SaveGameData();
}

void GameManager::LoadCharacterSlots() {
    for (int number = 0; number < slot_count; ++number)
        if (const auto stored = load_record<CharacterSaveData>(slot_key(number)))
            characterSlots[number].emplace(*stored);
}

void GameManager::SaveDataToGameData(GameSaveData& saveData, bool Reverse) {
    StoredProgress &playing = gameData, &stored = saveData;
    if (Reverse)
        playing = stored;
    else
        stored = playing;
}

void GameManager::SaveGameData() {
    GameSaveData saveData;
    SaveDataToGameData(saveData, false);
    store::set(progress_key, to_data(saveData));
}

void GameManager::SaveCharacterData(int Number) {
    CharacterData& profile = *characterSlots[Number];
    for (int place = 0; place < CharacterData::ring_places; ++place) {
        const Ref<RingData>& ring = profile.equippedRings[place];
        profile.ringDatas[place] = ring ? ring->name() : CharacterData::no_ring;
    }
    store::set(slot_key(Number), to_data(CharacterSaveData{profile, profile.GetClass()}));
}

void GameManager::DeleteCharacterData(int Number) {
    characterSlots[Number].reset();
    store::erase(slot_key(Number));
}

void GameManager::SaveOptionData() {
    store::set(options_key, to_data(optionData));
}

void GameManager::SaveAll() {
    SaveGameData();
    for (int number = 0; number < slot_count; ++number)
        if (characterSlots[number]) SaveCharacterData(number);
    SaveOptionData();
}

void GameManager::MigrateData() {
    if (gameData.finalUpdateMigrationData) return;
    if (!std::exchange(optionData.Music, true)) optionData.MusicVolume = 0;
    if (!std::exchange(optionData.Sound, true)) optionData.SoundVolume = 0;
    if (gameData.jewelTearNecklace > 0) gameData.jewelTearNecklace = 1;
    if (gameData.demonRaceMedal > 0) gameData.demonRaceMedal = 1;
    if (gameData.seaKingsBoots > 0) gameData.jewelTearNecklace = gameData.demonRaceMedal = gameData.seaKingsBoots = 2;
    optionData.gameSpeed = 0;
    find_first<CameraLetterBox>()->ApplyShader(0);
    for (int number = profile_slots; number < slot_count; ++number) DeleteCharacterData(number);
    gameData.finalUpdateMigrationData = true;
    SaveAll();
}
