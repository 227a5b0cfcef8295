#pragma once

#include "game/core/records/game_data.h"

/// What the player has chosen on the cloud page.
enum class CloudFeature { None, Save, Load };

/// Copies all records to the cloud and back.
class MobileCloudManager : public Component {
public:
    static inline Ref<MobileCloudManager> instance;
    static constexpr const char* CloudKey = "TorvelGameStudioQuennKelmo";

    bool InternetConnection = false;
    /// The last synchronisation worked, and the device has been on line since.
    bool SyncComplete = false;

    void Syncronize();
    /// The progress in the cloud; nothing when it is missing or damaged.
    Nullable<GameData> GetCloudData() const;

    /// Both answer whether it was done, which needs `SyncComplete`. A load that fails has changed nothing.
    bool SaveCloudData();
    bool LoadCloudData();

    /// What the store reports when a synchronisation ends, and when another player signs in to it (nothing to do).
    void OnSynchronizeComplete(bool success) { SyncComplete = success; }
    void OnUserChange() {}

private:
    void on_create() override { instance = this; }
    void on_frame() override;
};
