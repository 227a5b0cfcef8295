#include "engine/content/library.h"
#include "engine/platform/achievements.h"
#include "engine/platform/cloud.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/services/achievement_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/options/achievement_ui.h"
#include "game/menus/options/cloud_save_ui.h"
#include "game/menus/pages.h"
#include "support/game_test.h"

namespace {

/// The cloud and achievements pages, each a bare pair of objects per step, on the main menu's open page.
class ServicePages : public GameTest {
protected:
    // Has to be set before open() boots the game, which is why it stands in the constructor.
    ServicePages() { options.cloud_folder = scratch.path() / "cloud"; }

    /// The page, with a switched-off menu controller that knows it as its only page and lends its sounds.
    template <class Page> Ref<Page> open(const std::string& yaml) {
        boot();
        // The Pages component is put in front of the caller's YAML because the menu controller's
        // page list below is filled from it.
        const Ref<Object> page = clone(content::parse_template("Pages: {}\n" + yaml));
        const Ref<Object> menu = make_object("Menu");
        // Switched off before the component is added, so the controller's own start-up does not
        // run; the fields that the pages need are filled by hand below.
        menu->set_active(false);
        MainMenuManager::instance = menu->add<MainMenuManager>();
        MainMenuManager::instance->AllPages = {page->get<Pages>()};
        MainMenuManager::instance->randomButtonSounds = {Sound::named("click")};
        MainMenuManager::instance->warningSound = Sound::named("warning");
        driver().run_frames(2);
        return page->get<Page>();
    }

    Ref<CloudSaveUI> cloud_page() {
        return open<CloudSaveUI>(R"(
CloudSaveUI:
  {BeforeConnection: Off, AfterConnection: On, BeforeSync: Unsynced, AfterSync: Synced, BeforeSelectFeature: Choosing,
   AfterSelectFeature: Chosen, BeforeExcute: Pending, AfterExcute: Done, BeforeSyncButtons: [Sync], ConnectingMessage: Log,
   ExcuteInfo: Info, ExcuteButton: Go}
children:
  {Off: {}, On: {}, Unsynced: {}, Synced: {}, Choosing: {}, Chosen: {}, Pending: {}, Done: {},
   Sync: ui/button, Log: {Text: {}}, Info: {Text: {}}, Go: {from: ui/button, active: false}})");
    }

    /// Which of the page's step objects are shown, by name.
    static std::string shown(const CloudSaveUI& page) {
        // Names come out in the order of the steps array, whatever order they were switched on in,
        // each followed by a space. The expected strings therefore end in a space too. The
        // object's own flag is read, not that of its parents.
        std::string names;
        const Node* steps[] = {&*page.BeforeConnection, &*page.AfterConnection,     &*page.BeforeSync,
                               &*page.AfterSync,        &*page.BeforeSelectFeature, &*page.AfterSelectFeature,
                               &*page.BeforeExcute,     &*page.AfterExcute,         &*page.ExcuteButton};
        for (const Node* step : steps)
            if (step->active_self()) names += step->name() + " ";
        return names;
    }

    void step() { driver().run_frames(1); }
};

TEST_F(ServicePages, TheCloudPageGoesFromConnectingToSavingAndLoading) {
    const Ref<CloudSaveUI> page = cloud_page();
    EXPECT_EQ(shown(*page), "On Unsynced Choosing Pending ");
    page->ClickSaveButton();
    page->ClickExcuteButton();
    EXPECT_EQ(page->SelectedFeature, CloudFeature::None) << "nothing can be chosen before the synchronisation";

    page->ClickSyncButton();
    step();
    EXPECT_EQ(shown(*page), "On Synced Choosing Pending ");
    EXPECT_EQ(page->ConnectingMessage->text, text::get("Options/CloudLogin"));

    page->ClickLoadButton();
    // The step objects are compared after a frame has run, while the choice and its info text are
    // also read straight after a click further down.
    step();
    EXPECT_EQ(page->ExcuteInfo->text, text::get("Options/CloudInfoNoData"));
    EXPECT_EQ(shown(*page), "On Synced Chosen Pending ") << "nothing to load, so nothing to confirm";
    page->ClickCancelExcuteButton();

    // The cancel above has released the load choice, so Save can be taken; the load click that
    // follows without a cancel must change nothing.
    page->ClickSaveButton();
    page->ClickLoadButton();
    EXPECT_EQ(page->SelectedFeature, CloudFeature::Save) << "one choice at a time";
    EXPECT_EQ(page->ExcuteInfo->text, text::get("Options/CloudInfoSave"));
    page->ClickExcuteButton();
    step();
    EXPECT_EQ(shown(*page), "On Synced Chosen Done Go ");
    EXPECT_TRUE(MobileCloudManager::instance->GetCloudData());

    // The same load that found nothing earlier now has the copy saved above, so it offers the
    // confirm button.
    page->ClickCancelExcuteButton();
    page->ClickLoadButton();
    EXPECT_EQ(page->ExcuteInfo->text, text::get("Options/CloudInfoLoad"));
    EXPECT_TRUE(page->ExcuteButton->active_self());
}

TEST_F(ServicePages, ADamagedCloudCopyIsNotReportedAsLoaded) {
    const Ref<CloudSaveUI> page = cloud_page();
    page->ClickSyncButton();
    ASSERT_TRUE(MobileCloudManager::instance->SaveCloudData());
    // Spoils one entry of an otherwise complete upload: Level holds a word. The load has to fail
    // as a whole, not just skip this character.
    cloud::set(MobileCloudManager::CloudKey + std::string("CharacterData3"), R"({"Level": "high"})");
    // Set after the upload, so the cloud copy does not know this amount. If a failed load had
    // already applied part of the copy, the 77 checked at the end could be lost.
    play("set GameManager.gameData.coinData 77");

    page->ClickLoadButton();
    page->ClickExcuteButton();
    step();
    EXPECT_EQ(shown(*page), "On Synced Chosen Pending ");
    EXPECT_EQ(page->ExcuteInfo->text, text::get("Options/CloudFailed"));
    EXPECT_EQ(game().gameData.coinData, 77);
}

TEST_F(ServicePages, GoingOffLineTakesBackTheChoice) {
    const Ref<CloudSaveUI> page = cloud_page();
    page->ClickSyncButton();
    page->ClickSaveButton();
    std::filesystem::remove_all(options.cloud_folder);
    step();
    // Go is still switched on here, so the page must rely on the cleared choice: the click below
    // finds None selected and uploads nothing.
    EXPECT_EQ(shown(*page), "Off Unsynced Choosing Pending Go ");
    EXPECT_EQ(page->SelectedFeature, CloudFeature::None);
    page->ClickExcuteButton();
    EXPECT_FALSE(MobileCloudManager::instance->GetCloudData());
}

TEST_F(ServicePages, TheFirstPressSignsInAndTheNextOpensTheList) {
    const Ref<AchievementUI> page = open<AchievementUI>(R"(
AchievementUI: {Info: Info, Listing: Listing}
children: {Info: {Text: {}}, Listing: {active: false}})");
    EXPECT_EQ(page->Info->text, text::get("Options/AchievementsErrorAndroid"));

    // The first press must leave the achievement locked and the list closed; just the info text
    // changes. The second press, after a frame, does both.
    page->ClickShowButton();
    step();
    EXPECT_FALSE(achievements::unlocked(AchievementManager::WelcomeBack)) << "reported before the sign-in was done";
    EXPECT_FALSE(page->Listing->active_self());
    EXPECT_EQ(page->Info->text, text::get("Options/AchievementsInfo"));

    page->ClickShowButton();
    step();
    EXPECT_TRUE(achievements::unlocked(AchievementManager::WelcomeBack));
    EXPECT_TRUE(page->Listing->active_self());
    EXPECT_FALSE(page->Info->active_self());
    page->ClickCloseButton();
    step();
    EXPECT_FALSE(page->Listing->active_self());
}

} // namespace
