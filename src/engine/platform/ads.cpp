/*
 * Answers each advertising request at once through its listener: initialising succeeds, loading
 * and showing fail.
 */
#include "engine/platform/ads.h"

namespace engine::ads {
namespace {

class NoAds final : public Service {
public:
    void initialize(const std::string&, Listener& listener) override {
        initialized_ = true;
        listener.on_ads_initialized(true);
    }
    bool initialized() const override { return initialized_; }
    void load(const std::string&, Listener& listener) override { listener.on_ad_loaded(false); }
    void show(const std::string&, Listener& listener) override { listener.on_ad_show_failed(); }

private:
    bool initialized_ = false;
};

NoAds no_ads;
Service* in_use = &no_ads;

} // namespace

Service& service() {
    return *in_use;
}
void use(Service* other) {
    // The service isn't owned here, so its owner must keep it alive until another call replaces
    // it.
    in_use = other ? other : &no_ads;
}

} // namespace engine::ads
