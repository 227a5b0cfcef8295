/*
 * Looks up the first party places in a list of classes and fires one of two events by the answer.
 */
#include "game/stage/waves/class_event.h"

#include "game/core/game_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(OnStartClassEvent, ClassesToCompare, MatchedEvent, UnmatchedEvent)

void OnStartClassEvent::on_start() {
    const Area area = GameManager::instance->currentArea;
    if (area != Area::Classic && area != Area::Extra) return;
    // The second place counts only in Extra; in Classic a match there still fires UnmatchedEvent.
    Matches(0) || (area == Area::Extra && Matches(1)) ? MatchedEvent() : UnmatchedEvent();
}

bool OnStartClassEvent::Matches(int place) const {
    const List<Maybe<Player>>& party = StageManager::instance->spawnedPlayers;
    return party.has_index(place) && party[place] && ClassesToCompare.contains(party[place]->Class);
}
