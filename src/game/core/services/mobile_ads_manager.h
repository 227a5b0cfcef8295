#pragma once

#include "engine/platform/ads.h"
#include "game/prelude.h"

/// What an ad pays for.
enum class AdEvent { None, DoubleCoin, Revival };

/// What pays for an ad watched to the end. The stage screens answer it, and name themselves as the `payer`.
class AdPayer {
public:
    virtual void pay_for(AdEvent reward) = 0;

protected:
    ~AdPayer() = default;
};

/// Keeps one rewarded ad loaded, shows it on request, and has the payer pay when it was watched to the end.
class MobileAdsManager : public Component, private ads::Listener {
public:
    static inline Ref<MobileAdsManager> instance;
    /// An `AdPayer`; an ad watched while none stands pays nothing.
    static inline Maybe<Component> payer;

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
