#pragma once

#include "game/core/records/character_data.h"
#include "game/prelude.h"

/// Fires one of two events on its first frame, by the classes in the party. Only in classic levels and challenges.
class OnStartClassEvent : public Component {
public:
    List<characterClass> ClassesToCompare;
    Event MatchedEvent, UnmatchedEvent;

private:
    void on_start() override;
    bool Matches(int place) const;
};
