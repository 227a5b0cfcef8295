#pragma once

#include "game/prelude.h"

/// Fires one of two events when it is made, by the player's language.
class LanguageSpecificEvent : public Component {
public:
    List<std::string> Language;
    Event MatchedEvent, UnMatchedEvent;

private:
    void on_create() override;
};

/// Fires `MobileEvent` when it is made: the game has its touch controls on every device.
class PlatformSpecificEvent : public Component {
public:
    Event MobileEvent, PCEvent;

private:
    void on_create() override { MobileEvent(); }
};
