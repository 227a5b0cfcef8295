#include "game/core/initialize.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"

DESCRIBE(Initialize, GameManager, LoadingScreenA, LoadingScreenB, MainCamera, GameColor)

Routine Initialize::Loading() {
    co_await real_seconds(0.5f);
    tween::fade(LoadingScreenA, 1, 0.5f).real_time();
    co_await real_seconds(0.5f);

    MainCamera->background = GameColor;
    const Ref<::GameManager> game = clone(GameManager);
    while (game->Loading) co_await next_frame();

    tween::fade(LoadingScreenB, 1, 0.75f);
    co_await real_seconds(1.5f);
    // A save found damaged is told of before anything else, and the message goes on to the menu.
    if (!game->saveNotice.empty()) MessageManager::MessageKey = game->saveNotice;
    game->ChangeSceneTo(game->saveNotice.empty() ? 1 : 20);
}
