/*
 * Writes the game's records to the cloud store as JSON texts, one key for each record, and reads
 * them back. Saving and loading both test the two connection flags first, so a Syncronize must
 * have succeeded before either. Saving stores the records locally, sets the cloud keys and
 * synchronises again. Loading reads and checks every text before it touches the game, then
 * replaces the records and saves them locally.
 */
#include "game/core/services/mobile_cloud_manager.h"

#include "engine/platform/cloud.h"
#include "game/core/game_manager.h"
#include "game/core/records/checked_record.h"

DESCRIBE(MobileCloudManager, instance, InternetConnection, SyncComplete, Syncronize, GetCloudData, SaveCloudData,
         LoadCloudData, OnSynchronizeComplete, OnUserChange)

namespace {

const std::string progress_key = MobileCloudManager::CloudKey + std::string("GameData");
const std::string options_key = MobileCloudManager::CloudKey + std::string("OptionData");

std::string slot_key(int number) {
    return fmt::format("{}CharacterData{}", MobileCloudManager::CloudKey, number);
}

/// Nothing for a missing or empty text, and a `ContentError` for a damaged one.
template <class Record> Nullable<Record> fetch(const std::string& key) {
    const std::string text = cloud::get(key).value_or("");
    const Data data = text.empty() ? Data() : Data::parse_json(text);
    // The null that SaveCloudData writes for an empty slot ends here too, so it reads like a
    // missing key.
    if (data.is_null()) return std::nullopt;
    const Checked<Record> checked(data);
    if (checked.damaged) throw ContentError(key + " is damaged");
    return checked.record;
}

} // namespace

void MobileCloudManager::on_frame() {
    InternetConnection = cloud::online();
    // Going off line clears the flag, but coming back does not set it: a new synchronisation has
    // to succeed first.
    SyncComplete &= InternetConnection;
}

void MobileCloudManager::Syncronize() {
    OnSynchronizeComplete(cloud::synchronize());
}

Nullable<GameData> MobileCloudManager::GetCloudData() const {
    try {
        return fetch<GameData>(progress_key);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

bool MobileCloudManager::SaveCloudData() {
    if (!InternetConnection || !SyncComplete) return false;
    GameManager& game = *GameManager::instance;
    game.SaveAll();
    cloud::set(progress_key, to_data(game.gameData).to_json());
    for (int number = 0; number < GameManager::slot_count; ++number) {
        // An empty slot is the JSON of no record: null.
        cloud::set(slot_key(number), to_data(game.characterSlots[number]).to_json());
    }
    cloud::set(options_key, to_data(game.optionData).to_json());
    Syncronize();
    // Syncronize has just overwritten the flag, so this is the result of that last step; it can be
    // false although the keys were already set.
    return SyncComplete;
}

bool MobileCloudManager::LoadCloudData() {
    if (!InternetConnection || !SyncComplete) return false;
    Nullable<GameData> progress;
    Nullable<OptionData> options;
    List<Nullable<CharacterSaveData>> slots;
    // Everything is fetched into locals first, so damage found in the last slot still leaves the
    // game's records as they were.
    try {
        progress = fetch<GameData>(progress_key);
        options = fetch<OptionData>(options_key);
        for (int number = 0; number < GameManager::slot_count; ++number)
            slots.push_back(fetch<CharacterSaveData>(slot_key(number)));
    } catch (const ContentError& error) {
        log_warning(fmt::format("the cloud copy was not loaded: {}", error.what()));
        return false;
    }
    // Progress is the one record a load cannot do without: slots or options alone are not taken
    // over.
    if (!progress) return false;

    GameManager& game = *GameManager::instance;
    game.gameData = *progress;
    game.AdjustClasses();
    for (int number = 0; number < GameManager::slot_count; ++number) {
        // The cloud copy replaces the slots as a whole, so a slot that is empty there is deleted
        // here too.
        if (slots[number])
            game.characterSlots[number].emplace(*slots[number]);
        else
            game.DeleteCharacterData(number);
    }
    game.AdjustRings();
    // Without options in the cloud, the device keeps its own.
    if (options) game.optionData = *options;
    game.SaveAll();
    return true;
}
