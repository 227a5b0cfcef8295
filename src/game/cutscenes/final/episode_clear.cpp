/*
 * Brings the closing screen in step by step, and on the way out moves the stored progress on by
 * one episode at most.
 */
#include "game/cutscenes/final/episode_clear.h"

#include "engine/ui/text/terms.h"
#include "game/cutscenes/story/story.h"

namespace story {

Routine EpisodeClear::show(std::string result_key) const {
    co_await seconds(1);
    game().FixGameSpeed();
    ui->set_active(true);
    tween::fade(cover, 0.75f, 1.5f);
    co_await seconds(1);
    tween::type(title, text::get("GameUI/EPCLR"), 1, tween::Scramble::Printable);
    co_await seconds(1);
    result->set_active(true);
    tween::type(result, text::get(result_key), 2, tween::Scramble::Printable);
    co_await seconds(2);
    button->set_active(true);
}

Routine EpisodeClear::leave(int episode) const {
    title->set_active(false);
    result->set_active(false);
    button->set_active(false);
    // Fade and wait both use real time, so the game's speed can't pull them apart.
    tween::fade(cover, 1, 0.75f).real_time();
    co_await real_seconds(1);
    int& progress = game().gameData.finalLevel;
    // At progress 0, episode 1 gives 1, which is stored and saved. At progress 1 or more it gives
    // the old value back, so a replay writes nothing.
    if (progress_after(progress, episode) != progress) {
        progress = episode;
        game().SaveGameData();
    }
    exit_to(1);
}

} // namespace story
