#pragma once

#include "engine/platform/ads.h"
#include "game/prelude.h"

/// What an ad pays for.
enum class AdEvent { None, DoubleCoin, Revival };

/// Keeps one rewarded ad loaded, shows it on request, and has the stage screens pay when it was watched to the end.
class MobileAdsManager : public Component, private ads::Listener {
public:
    static inline Ref<MobileAdsManager> instance;

    /// The game's number at the ads service.
    std::string GameId;
    AdEvent currentEvent = AdEvent::None;
    std::string AdUnitId;
    bool isNetworkConnected = false;
    bool adLoaded = false;

    void InitAD();
    /// With no ad ready it only asks for one, which a later request shows.
    void ShowAD(AdEvent Event);

private:
    void on_create() override;
    void on_frame() override;

    void on_ads_initialized(bool success) override;
    void on_ad_loaded(bool success) override { adLoaded = success; }
    void on_ad_show_failed() override { adLoaded = false; }
    void on_ad_closed(bool watched_to_the_end) override;
};
