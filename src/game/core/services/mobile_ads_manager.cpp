/*
 * Drives the ads service through a cycle of initialising, loading, showing and loading again.
 * Initialising starts once the device is on line, at creation or in a later frame, and the service
 * answers through the listener callbacks, which load the first ad and keep adLoaded current.
 * ShowAD notes the reward in currentEvent, and on_ad_closed pays it.
 */
#include "game/core/services/mobile_ads_manager.h"

#include "engine/platform/cloud.h"

DESCRIBE(MobileAdsManager, instance, payer, GameId, currentEvent, AdUnitId, isNetworkConnected, adLoaded, InitAD,
         ShowAD)

void MobileAdsManager::on_create() {
    instance = this;
    isNetworkConnected = cloud::online();
    if (isNetworkConnected) InitAD();
}

void MobileAdsManager::on_frame() {
    const bool was_connected = std::exchange(isNetworkConnected, cloud::online());
    if (!was_connected && isNetworkConnected && !ads::service().initialized()) InitAD();
}

void MobileAdsManager::InitAD() {
    AdUnitId = "Rewarded_Android";
    ads::service().initialize(GameId, *this);
}

void MobileAdsManager::ShowAD(AdEvent Event) {
    currentEvent = Event;
    if (!ads::service().initialized())
        InitAD();
    else if (adLoaded)
        ads::service().show(AdUnitId, *this);
    else
        ads::service().load(AdUnitId, *this);
}

void MobileAdsManager::on_ads_initialized(bool success) {
    if (success) ads::service().load(AdUnitId, *this);
}

void MobileAdsManager::on_ad_closed(bool watched_to_the_end) {
    // Taken and cleared in one step, so another close without a new request carries None.
    const AdEvent reward = std::exchange(currentEvent, AdEvent::None);
    if (AdPayer* paying = dynamic_cast<AdPayer*>(payer.node()); watched_to_the_end && paying) paying->pay_for(reward);
    adLoaded = false;
    ads::service().load(AdUnitId, *this);
}
