#pragma once

#include <string>

namespace engine::ads {

// Hears how the requests to a `Service` ended.
class Listener {
public:
    virtual void on_ads_initialized(bool success) = 0;
    virtual void on_ad_loaded(bool success) = 0;
    virtual void on_ad_show_failed() = 0;
    virtual void on_ad_closed(bool watched_to_the_end) = 0;

protected:
    ~Listener() = default;
};

// A source of rewarded advertisements.
class Service {
public:
    virtual ~Service() = default;

    virtual void initialize(const std::string& game_id, Listener& listener) = 0;
    virtual bool initialized() const = 0;
    virtual void load(const std::string& unit, Listener& listener) = 0;
    virtual void show(const std::string& unit, Listener& listener) = 0;
};

// The service in use. The game's own never has an ad to show.
Service& service();

// Puts another service in its place; null brings the game's own back.
void use(Service* other);

} // namespace engine::ads
