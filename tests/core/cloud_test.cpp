/*
 * Acts out devices that share one cloud folder, and checks uploads, downloads and their failures
 * through MobileCloudManager. A device is a data folder: use_device points the options at it,
 * boots the game and synchronises. Saving to the cloud counts on a synchronisation that went
 * through, and being on line on the cloud folder being there.
 */
#include "engine/platform/cloud.h"
#include "engine/platform/files.h"
#include "game/core/services/mobile_cloud_manager.h"
#include "game/core/services/network_manager.h"
#include "support/game_test.h"

namespace {

class Cloud : public GameTest {
protected:
    Cloud() { options.cloud_folder = scratch.path() / "cloud"; }

    static MobileCloudManager& manager() { return *MobileCloudManager::instance; }

    void use_device(const std::string& name) {
        options.data_folder = scratch.path() / name;
        boot();
        manager().Syncronize();
    }

    /// One device uploads, and another, with progress of its own, is about to load.
    void upload_and_change_device() {
        use_device("home");
        play(R"(
            set GameManager.gameData {"coinData": 500, "newGameAcrobats": 1, "honorPoints": 3}
            set GameManager.characterSlots.0 {"Name": "Pip", "Class": 4}
            set GameManager.optionData.leftHanded true)");
        ASSERT_TRUE(manager().SaveCloudData());
        use_device("away");
        // SaveAll puts the second device's own progress on its disk, so that a load has something
        // to replace.
        play(R"(
            set GameManager.gameData.coinData 1
            set GameManager.characterSlots.1 {"Name": "Stray"}
            set GameManager.optionData.diagonalPad true
            call GameManager.SaveAll)");
    }

    static std::string key(const std::string& name) { return MobileCloudManager::CloudKey + name; }
};

TEST_F(Cloud, ASaveTravelsToAnotherDeviceAndRemovedProfilesStayRemoved) {
    upload_and_change_device();
    ASSERT_TRUE(manager().LoadCloudData());
    EXPECT_EQ(game().gameData.honorPoints, 3);
    // Another boot reads the records from the disk, so the load must have saved them. Slot 1 is
    // null because the upload held no profile there.
    boot();
    play(R"(
        expect GameManager.gameData {"coinData": 500, "powerUpMagician": true}
        expect GameManager.characterSlots.0 {"Name": "Pip", "Class": 4}
        expect GameManager.characterSlots.1 null
        expect GameManager.optionData {"leftHanded": true, "diagonalPad": false})");
}

TEST_F(Cloud, AnyBadTextChangesNothing) {
    upload_and_change_device();
    const std::string before = get("GameManager");
    const std::pair<std::string, std::string> damages[] = {
        {"GameData", ""},      {"GameData", R"({"coinData": "x"})"},  {"CharacterData11", "{"},
        {"OptionData", "[1]"}, {"CharacterData5", R"({"Class": 9})"},
    };
    for (const auto& [name, text] : damages) {
        cloud::set(key(name), text);
        // One bad record refuses the whole load: the sound ones beside it are not taken either,
        // which is why the entire GameManager is compared.
        EXPECT_FALSE(manager().LoadCloudData()) << name << ": " << text;
        EXPECT_EQ(get("GameManager"), before);
        // Opens the cloud anew, so that the next case starts from the uploaded copy without this
        // damage.
        cloud::open(options.cloud_folder);
        manager().Syncronize();
    }
    cloud::set(key("OptionData"), "");
    ASSERT_TRUE(manager().LoadCloudData());
    EXPECT_TRUE(game().optionData.diagonalPad) << "missing settings keep the local ones";
}

TEST_F(Cloud, AnUploadThatFailsSaysSoAndIsNotSentLater) {
    use_device("home");
    // A folder under the draft's name makes the write fail.
    create_directory(options.cloud_folder / "cloud.json.new");
    EXPECT_FALSE(manager().SaveCloudData());
    remove(options.cloud_folder / "cloud.json.new");
    // The way is clear again, so a synchronisation that still held the failed upload would now
    // send it. GetCloudData staying empty shows that it was dropped.
    manager().Syncronize();
    EXPECT_TRUE(manager().SyncComplete);
    EXPECT_FALSE(manager().GetCloudData());
}

TEST_F(Cloud, AnUnreadableCloudCopyFailsTheSyncUnlessThereIsAnUploadToReplaceIt) {
    for (const bool uploading : {false, true}) {
        use_device("home");
        // The text breaks off inside its first key, so it can't be parsed. A value set before the
        // synchronisation replaces the file; without one the synchronisation fails.
        files::replace(options.cloud_folder / "cloud.json", "{\"TorvelGame");
        if (uploading) cloud::set(key("GameData"), R"({"coinData": 5})");
        manager().Syncronize();
        EXPECT_EQ(manager().SyncComplete, uploading) << "uploading: " << uploading;
        EXPECT_EQ(manager().GetCloudData().has_value(), uploading);
        remove(options.cloud_folder / "cloud.json");
    }
}

TEST_F(Cloud, GoingOffLineCallsForANewSynchronisation) {
    use_device("home");
    NetworkManager& network = make_object("Watch")->add<NetworkManager>();
    std::string heard;
    network.onNetworkConnected.listen(network, [&] { heard += "on "; });
    network.onNetworkDisconnected.listen(network, [&] { heard += "off "; });

    // The folder's presence is the connection: the watcher reports "off" when it goes and "on"
    // when it returns.
    remove(options.cloud_folder);
    play("wait 0.1");
    create_directory(options.cloud_folder);
    play("wait 0.1");
    EXPECT_EQ(heard, "off on ");
    // Being on line again is not enough: the earlier synchronisation no longer counts, and the
    // upload is refused.
    EXPECT_FALSE(manager().SaveCloudData());
}

TEST_F(Cloud, WithoutAFolderTheDeviceIsOffLine) {
    options.cloud_folder.clear();
    use_device("home");
    EXPECT_FALSE(manager().InternetConnection || manager().SyncComplete || manager().SaveCloudData());
}

} // namespace
