#pragma once

#include "game/core/records/character_data.h"
#include "game/prelude.h"

/// Fires one of two events when it is made, by the player's language.
class LanguageSpecificEvent : public Component {
public:
    List<std::string> Language;
    Event MatchedEvent, UnMatchedEvent;

private:
    void on_create() override;
};

/// Fires one of two events on its first frame, by the classes in the party. Only in classic levels and challenges.
class OnStartClassEvent : public Component {
public:
    List<characterClass> ClassesToCompare;
    Event MatchedEvent, UnmatchedEvent;

private:
    void on_start() override;
    bool Matches(int place) const;
};

/// Fires `MobileEvent` when it is made: the game has its touch controls on every device.
class PlatformSpecificEvent : public Component {
public:
    Event MobileEvent, PCEvent;

private:
    void on_create() override { MobileEvent(); }
};
