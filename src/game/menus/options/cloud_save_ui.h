#pragma once

#include "game/core/services/mobile_cloud_manager.h"

/// The cloud page: connect, choose to save or to load, confirm. Each step is a pair of objects, before and after.
class CloudSaveUI : public Component {
public:
    Ref<Object> BeforeConnection, AfterConnection;
    Ref<Object> BeforeSync, AfterSync;
    Ref<Object> BeforeSelectFeature, AfterSelectFeature;
    Ref<Object> BeforeExcute, AfterExcute;
    /// Locked while it tries to connect.
    List<Ref<Button>> BeforeSyncButtons;
    Ref<Text> ConnectingMessage, ExcuteInfo;
    Ref<Button> ExcuteButton;
    bool TrySyncingNow = false;
    CloudFeature SelectedFeature = CloudFeature::None;

    void ClickSyncButton();
    void ClickSaveButton() { Choose(CloudFeature::Save); }
    void ClickLoadButton() { Choose(CloudFeature::Load); }
    void ClickCancelExcuteButton();
    void ClickExcuteButton();
    void ClickBackToMenuButton();

private:
    void on_create() override { StartOver(); }
    void on_frame() override;

    void StartOver();
    void Choose(CloudFeature feature);
    Routine Syncing();
};
