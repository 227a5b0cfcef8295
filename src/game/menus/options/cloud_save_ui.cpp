/*
 * Leads the player through connecting, choosing and running a cloud save or load. The frame update
 * redraws the step pairs from MobileCloudManager's state and from SelectedFeature, while the
 * execute pair changes only in StartOver and ClickExcuteButton. Losing the connection puts the
 * page back at its start.
 */
#include "game/menus/options/cloud_save_ui.h"

#include "engine/ui/text.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

DESCRIBE(CloudSaveUI, BeforeConnection, AfterConnection, BeforeSync, AfterSync, BeforeSelectFeature, AfterSelectFeature,
         BeforeExcute, AfterExcute, BeforeSyncButtons, ConnectingMessage, ExcuteInfo, ExcuteButton, TrySyncingNow,
         SelectedFeature, ClickSyncButton, ClickSaveButton, ClickLoadButton, ClickCancelExcuteButton, ClickExcuteButton,
         ClickBackToMenuButton)

namespace {

void show_step(const Ref<Object>& before, const Ref<Object>& after, bool taken) {
    before->set_active(!taken);
    after->set_active(taken);
}

} // namespace

void CloudSaveUI::StartOver() {
    TrySyncingNow = false;
    SelectedFeature = CloudFeature::None;
    show_step(BeforeExcute, AfterExcute, false);
}

void CloudSaveUI::on_frame() {
    const MobileCloudManager& cloud = *MobileCloudManager::instance;
    // Repeats on each frame without a connection, so an earlier choice or result does not outlast
    // the loss.
    if (!cloud.InternetConnection) StartOver();
    show_step(BeforeConnection, AfterConnection, cloud.InternetConnection);
    show_step(BeforeSync, AfterSync, cloud.SyncComplete);
    show_step(BeforeSelectFeature, AfterSelectFeature, SelectedFeature != CloudFeature::None);
    // The buttons also lock while this component is not within the current page, not just during
    // an attempt.
    const bool page_open = is_within(MainMenuManager::instance->CurrentPage());
    for (const Ref<Button>& button : BeforeSyncButtons) button->interactable = page_open && !TrySyncingNow;
    ConnectingMessage->text = text::get(TrySyncingNow ? "Options/CloudLogTry" : "Options/CloudLogin");
}

void CloudSaveUI::ClickSyncButton() {
    if (MobileCloudManager::instance->SyncComplete || TrySyncingNow) return;
    start(Syncing());
    MainMenuManager::instance->PlayRandomButtonSound();
}

Routine CloudSaveUI::Syncing() {
    TrySyncingNow = true;
    MobileCloudManager::instance->Syncronize();
    // Polls at most 50 times, 0.1 seconds apart, so an attempt gives up after about 5 seconds.
    // Success and timeout both fall through to clearing the flag, which unlocks the buttons.
    for (int waits = 0; waits < 50 && !MobileCloudManager::instance->SyncComplete; ++waits) co_await real_seconds(0.1f);
    TrySyncingNow = false;
}

// Needs a finished sync and no choice still standing; ClickCancelExcuteButton is what clears a
// choice.
void CloudSaveUI::Choose(CloudFeature feature) {
    const MobileCloudManager& cloud = *MobileCloudManager::instance;
    if (!cloud.SyncComplete || SelectedFeature != CloudFeature::None) return;
    SelectedFeature = feature;
    const bool saving = feature == CloudFeature::Save;
    // Saving needs nothing in the cloud, so GetCloudData is asked only for a load. If it finds
    // nothing, the text says so and the execute button is hidden.
    const bool possible = saving || cloud.GetCloudData();
    ExcuteInfo->text = text::get(saving     ? "Options/CloudInfoSave"
                                 : possible ? "Options/CloudInfoLoad"
                                            : "Options/CloudInfoNoData");
    ExcuteButton->set_active(possible);
    MainMenuManager::instance->PlayRandomButtonSound();
}

void CloudSaveUI::ClickCancelExcuteButton() {
    SelectedFeature = CloudFeature::None;
    ExcuteButton->set_active(false);
    MainMenuManager::instance->PlayRandomButtonSound();
}

void CloudSaveUI::ClickExcuteButton() {
    MobileCloudManager& cloud = *MobileCloudManager::instance;
    if (!cloud.SyncComplete || SelectedFeature == CloudFeature::None) return;
    if (SelectedFeature == CloudFeature::Load ? cloud.LoadCloudData() : cloud.SaveCloudData()) {
        MainMenuManager::instance->PlayRandomButtonSound();
        show_step(BeforeExcute, AfterExcute, true);
    } else {
        // SelectedFeature stays set after a failure and the button goes away, so the player has to
        // cancel, which lets Choose accept a new pick, before trying again.
        MainMenuManager::instance->PlayWarningSound();
        ExcuteInfo->text = text::get("Options/CloudFailed");
        ExcuteButton->set_active(false);
    }
}

void CloudSaveUI::ClickBackToMenuButton() {
    MainMenuManager::instance->ChangePageNumber(menu_page::options);
}
