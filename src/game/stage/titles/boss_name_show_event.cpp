/*
 * Types a row of titles one after another into the screen's shared title text, begun either at
 * each enable or once at start, as ShowOnEnable decides.
 */
#include "game/stage/titles/boss_name_show_event.h"

#include "engine/ui/text.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(BossNameShowEvent, ShowOnEnable, StartKey, BossNameKeys, Times, CustomSize, customColor, colorToUse)

void BossNameShowEvent::on_enable() {
    if (ShowOnEnable) start(ShowTitle());
}

void BossNameShowEvent::on_start() {
    if (!ShowOnEnable) start(ShowTitle());
}

Routine BossNameShowEvent::ShowTitle() {
    constexpr float usual_size = 150;
    const Ref<Text> title = UIManager::instance->titleText;
    title->set_active(true);
    title->text.clear();
    if (customColor) title->color = colorToUse;
    for (int index = 0; index < BossNameKeys.size(); ++index) {
        title->set_active(true);
        // Once CustomSize holds anything it is read by index, so it needs an entry for each key.
        if (!CustomSize.empty() && CustomSize[index] != 0) title->size = float(CustomSize[index]);
        tween::type(title, text::get(StartKey + BossNameKeys[index]), 1);
        // The typing isn't awaited, so Times counts from its beginning, not from the finished
        // title.
        co_await seconds(Times[index]);
        title->set_active(false);
        title->size = usual_size;
    }
}
