/*
 * Puts a fake in the place of the advertisement service and plays its answers by hand, so that
 * MobileAdsManager can be followed from request to payment. The manager's requests end up in
 * FakeAds::note; the test then calls the noted listener as a service would, and looks at the next
 * request or at the stage's coins.
 */
#include "engine/ui/text.h"
#include "game/core/services/mobile_ads_manager.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "support/game_test.h"

namespace {

/// Notes the requests, and leaves the answers to the test.
struct FakeAds : ads::Service {
    void initialize(const std::string&, ads::Listener& asker) override { note("initialize", asker); }
    bool initialized() const override { return ready; }
    void load(const std::string& unit, ads::Listener& asker) override { note("load " + unit, asker); }
    void show(const std::string& unit, ads::Listener& asker) override { note("show " + unit, asker); }

    void note(const std::string& request, ads::Listener& asker) {
        last_request = request;
        // The latest asker replaces the one before. The pointer is null until the first request,
        // so a test must bring one about before it answers.
        listener = &asker;
    }

    bool ready = false;
    std::string last_request;
    ads::Listener* listener = nullptr;
};

class Ads : public GameTest {
protected:
    // The fake is in use before a test boots the game, and is taken out before it is destroyed
    // with the fixture.
    Ads() { ads::use(&fake); }
    ~Ads() override { ads::use(nullptr); }

    static MobileAdsManager& manager() { return *MobileAdsManager::instance; }

    /// Just enough of a stage to double its coins, switched off so that nothing else of it runs.
    StageManager& stage_with_coins(int coins) {
        play("scene empty");
        const Ref<Object> object = make_object("Stage");
        object->set_active(false);
        StageManager::instance = object->add<StageManager>();
        StageManager::instance->Coin = coins;
        UIManager::instance = object->add<UIManager>();
        MobileAdsManager::payer = UIManager::instance;
        UIManager::instance->resultText = object->add<Text>();
        UIManager::instance->acceptButton = make_object("Accept");
        return *StageManager::instance;
    }

    // Two calls make one viewing: the first comes with no ad loaded, the second after the listener
    // has heard of a load. The closing tells whether the ad was watched to its end.
    void watch(bool to_the_end) {
        fake.ready = true;
        manager().ShowAD(AdEvent::DoubleCoin);
        fake.listener->on_ad_loaded(true);
        manager().ShowAD(AdEvent::DoubleCoin);
        fake.listener->on_ad_closed(to_the_end);
    }

    FakeAds fake;
};

TEST_F(Ads, TheServiceIsStartedOnLineAndAnAdIsKeptLoaded) {
    boot();
    EXPECT_EQ(fake.last_request, "") << "off line";
    // A cloud folder is what puts the device on line, so the second boot starts the service.
    options.cloud_folder = scratch.path() / "cloud";
    boot();
    ASSERT_EQ(fake.last_request, "initialize");
    fake.ready = true;
    fake.listener->on_ads_initialized(true);
    EXPECT_EQ(fake.last_request, "load Rewarded_Android");
    fake.listener->on_ad_loaded(true);
    manager().ShowAD(AdEvent::Revival);
    EXPECT_EQ(fake.last_request, "show Rewarded_Android");

    // There are no stage screens to pay.
    fake.listener->on_ad_closed(true);
    EXPECT_EQ(fake.last_request, "load Rewarded_Android");
    EXPECT_EQ(manager().currentEvent, AdEvent::None);
    EXPECT_FALSE(manager().adLoaded);
}

TEST_F(Ads, OnlyAnAdWatchedToTheEndPays) {
    const StageManager& stage = stage_with_coins(100);
    watch(false);
    EXPECT_EQ(stage.Coin, 100);
    watch(true);
    EXPECT_EQ(stage.Coin, 200);
}

TEST_F(Ads, TheGamesOwnServicePaysNothing) {
    ads::use(nullptr);
    const StageManager& stage = stage_with_coins(100);
    // More than one attempt is made, as the first could do no more than ask for a load.
    for (int attempt = 0; attempt < 3; ++attempt) manager().ShowAD(AdEvent::DoubleCoin);
    EXPECT_FALSE(manager().adLoaded);
    EXPECT_EQ(stage.Coin, 100);
}

} // namespace
