// The pause menu and the ways out of a stage, which all run in real time so that they work while paused.

#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/screens/ui_manager.h"

namespace {

// Anything slower is the slow time of an aim, or a pause.
constexpr float least_pausable_speed = 1.3f;

} // namespace

void UIManager::ClickPause() {
    if (timing::scale() >= least_pausable_speed && pauseAvaliable && !leaving_) SetPaused(true);
}

void UIManager::ClickPauseResume() {
    if (!leaving_) SetPaused(false);
}

void UIManager::SetPaused(bool paused) {
    GameManager::instance->pauseTime = paused ? 0 : 1;
    Hud->set_active(!paused);
    pauseCover->set_active(paused);
    PauseMenu->set_active(paused);
}

void UIManager::ClickRetry() {
    if (!leaving_) start(GoRetry());
}

void UIManager::ClickHelp() {
    if (!leaving_) start(GoHelp());
}

void UIManager::ClickHome() {
    if (!leaving_) start(GoHome());
}

Routine UIManager::GoRetry() {
    SoundManager::instance->ChangeMusic({});
    co_await FadeOut(0.75f, 1);
    GameManager::instance->ReloadScene();
}

Routine UIManager::GoHelp() {
    Cover->color = pauseCover->color;
    co_await FadeOut(1.5f, 2);
    GameManager::instance->ChangeSceneTo(tutorial_scene);
}

Routine UIManager::GoHome() {
    // FadeOut does not hide the wheel, so it is taken down here if the stage has one.
    if (luckyWheelMenu) luckyWheelMenu.node()->set_active(false);
    co_await FadeOut(0.75f, 1);
    // A waiting message leads to the message scene; a key of "None" leads to scene 1.
    GameManager::instance->ChangeSceneTo(MessageManager::MessageKey != "None" ? MessageManager::scene : 1);
}

Routine UIManager::FadeOut(float fade, float wait) {
    // Stays raised until the scene goes: pause, resume and the exits now ignore clicks, and
    // ReviveCover leaves the cover alone.
    leaving_ = true;
    for (const auto& menu : {PauseMenu, gameOverMenu, gameClearMenu}) menu->set_active(false);
    if (pauseCover->live()) Cover->color = pauseCover->color;
    Cover->set_active(true);
    // Older tweens are killed before the new fade starts, or they would compete with it for the
    // cover's colour.
    tween::kill(Cover);
    tween::fade(Cover, 1, fade).real_time();
    co_await real_seconds(wait);

    // Released only after the wait, so that a paused stage stays frozen behind the fade, yet
    // before the caller changes scene.
    GameManager::instance->pauseTime = 1;
    GameManager::instance->RefreshTimeScale();
}
