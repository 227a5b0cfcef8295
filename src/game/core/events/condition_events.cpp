/*
 * Chooses between two events at creation, by whether the current text language is in a list.
 */
#include "game/core/events/condition_events.h"

#include "engine/ui/text/terms.h"

DESCRIBE(LanguageSpecificEvent, Language, MatchedEvent, UnMatchedEvent)
DESCRIBE(PlatformSpecificEvent, MobileEvent, PCEvent)

void LanguageSpecificEvent::on_create() {
    // An empty list matches no language, so UnMatchedEvent fires.
    Language.contains(text::language()) ? MatchedEvent() : UnMatchedEvent();
}
