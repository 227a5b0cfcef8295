#include "game/core/services/mobile_ads_manager.h"

#include "engine/platform/cloud.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(MobileAdsManager, instance, GameId, currentEvent, AdUnitId, isNetworkConnected, adLoaded, InitAD, ShowAD)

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
    const AdEvent reward = std::exchange(currentEvent, AdEvent::None);
    if (watched_to_the_end && UIManager::instance) {
        if (reward == AdEvent::Revival) UIManager::instance->RewardCharacterRevive();
        if (reward == AdEvent::DoubleCoin) UIManager::instance->RewardDoubleCoin();
    }
    adLoaded = false;
    ads::service().load(AdUnitId, *this);
}
