/*
 * Joins three separately coloured parts into one line of rich text, types it into the shared title
 * and clears it away after Time.
 */
#include "game/stage/titles/team_name_show_event.h"

#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(TeamNameShowEvent, enemyColor, playerColor, groundColor, Time)

Routine TeamNameShowEvent::ShowTitle() {
    const Ref<Text> title = UIManager::instance->titleText;
    title->set_active(true);
    title->text.clear();
    const std::string card =
        fmt::format("{}<size=200>{}</size>{}", painted(text::get("Levels/Nightmare"), enemyColor),
                    painted(" VS ", groundColor), painted(text::get("Levels/Allies"), playerColor));
    tween::type(title, card, 0.5f);
    // Time includes the typing: of 3.5 seconds, half a second types and three are left to read.
    co_await seconds(Time);
    title->set_active(false);
    set_active(false);
}
