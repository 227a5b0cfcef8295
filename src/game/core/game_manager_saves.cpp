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

// The progress record was missing from a save whose last good copy has it: the slots may have gone with it.
bool progress_lost = false;

// What became of the records that were not sound: some taken from the last good copy, some mended or lost.
bool records_restored = false, records_mended = false;

// The game writes records of a few kilobytes; one far bigger is damage.
constexpr std::size_t largest_record = 64 << 10;

/// A record as it stands in the save, or in its last good copy: nothing when it is missing or is no record at all.
template <class Record> std::optional<Checked<Record>> check(const Data& stored) {
    if (!stored.is_map() || stored.to_json().size() > largest_record) return std::nullopt;
    return Checked<Record>(stored);
}

/// A record that is damaged, or missing where it should be, is taken whole from the last good copy when that holds it
/// sound; only what no copy has is mended, or left to the defaults. The file as it was is kept aside first.
template <class Record> std::optional<Record> load_record(const std::string& key, bool missing_is_damage = false) {
    const bool missing = !store::has(key);
    if (missing && !missing_is_damage) return std::nullopt;
    const auto stored = check<Record>(store::get(key));
    if (stored && !stored->damaged) return stored->record;

    const auto copy = check<Record>(store::last_good(key));
    const bool copy_sound = copy && !copy->damaged;
    if (missing && !copy_sound) return std::nullopt;
    store::keep_copy();
    const char* what = missing ? "missing" : "damaged";
    (copy_sound ? records_restored : records_mended) = true;
    if (copy_sound) {
        log_warning(fmt::format("the saved '{}' is {}, and is taken from the last good copy", key, what));
        store::set(key, to_data(copy->record));
        return copy->record;
    }
    log_warning(fmt::format("the saved '{}' is damaged, and is {}", key, stored ? "mended" : "dropped"));
    if (!stored) {
        store::erase(key);
        return std::nullopt;
    }
    store::set(key, to_data(stored->record));
    return stored->record;
}

} // namespace

std::string GameManager::SaveNotice() {
    const store::Found found = store::found();
    const bool lost = found == store::Found::Lost || records_mended;
    const bool restored = found == store::Found::FromBackup || records_restored;
    records_restored = records_mended = false;
    return lost ? "SaveMended" : restored ? "SaveRestored" : "";
}

void GameManager::LoadOptionData() {
    if (const auto stored = load_record<OptionData>(options_key, true)) {
        optionData = *stored;
        return;
    }
    optionData.SoundVolume = optionData.MusicVolume = 1;
    SaveOptionData();
}

void GameManager::LoadGameData() {
    progress_lost = !store::has(progress_key) && store::last_good(progress_key).is_map();
    if (auto stored = load_record<GameSaveData>(progress_key, true))
        SaveDataToGameData(*stored, true);
    else
        SaveGameData();
}

void GameManager::LoadCharacterSlots() {
    // A missing slot is an empty one, unless the progress went missing with it.
    for (int number = 0; number < slot_count; ++number)
        if (const auto stored = load_record<CharacterSaveData>(slot_key(number), progress_lost))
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
