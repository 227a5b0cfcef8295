// Lets the monkey loose, with the watchdog looking on.

#include "playtest/monkey/monkey.h"
#include "engine/platform/screen.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/monkey/watchdog.h"

namespace playtest {
namespace {

constexpr int frames_between_checks = 30;
/// Left to itself the monkey would never see the end of a stage, so the bot takes turns with it.
constexpr int actions_between_bot_turns = 40, longest_bot_turn = 2400;

class Outing {
public:
    // The length is fixed in game frames, so a slow machine plays just as much, only for longer.
    Outing(Driver& driver, float seconds) : driver_(driver), frames_(std::llround(seconds / timing::frame_length)) {}

    void run() {
        while (!over()) {
            // The monkey says how many frames its action needs; the outing may end in the midst of
            // them.
            for (int frames = monkey_.act(); frames > 0 && !over(); --frames) frame();
            if (dice_.whole(0, actions_between_bot_turns) == 0) let_the_bot_play();
        }
        // Leaves the game as the next command expects it: nothing held and the window at its first
        // size. The last frame lets the game notice, and is played on top of the time asked for.
        monkey_.let_go();
        screen::set_size(first_size_);
        frame();
    }

    double seconds() const { return double(played_) * timing::frame_length; }
    const std::map<int, std::int64_t>& frames_by_scene() const { return frames_by_scene_; }

    std::string summary() const {
        const auto [least_memory, most_memory] = watchdog_.memory_range();
        std::string text = fmt::format("{} restarts, at most {} objects", restarts_, watchdog_.most_objects());
        if (most_memory > 0) text += fmt::format(", scenes start in {:.0f} to {:.0f} MB", least_memory, most_memory);
        text += "; seconds by scene:";
        for (const auto& [scene, frames] : frames_by_scene_)
            text += fmt::format(" {}={:.0f}", scene, double(frames) * timing::frame_length);
        return text;
    }

private:
    bool over() const { return played_ >= frames_; }

    // Every frame of the outing goes through here, the bot's included, so the counts and the
    // watchdog miss none.
    void frame() {
        driver_.run_frames();
        watchdog_.frame();
        // Counted for the scene that is current after the frame, so the frame that brings a new
        // scene belongs to that one.
        ++frames_by_scene_[scenes::current()];
        // The count is raised after the test, so the checks fall on the first frame, the 31st, the
        // 61st and so on.
        if (played_++ % frames_between_checks == 0) watchdog_.check(seconds());
        if (!screen::quit_requested()) return;
        ++restarts_;
        // Lets go before the restart, so that no input is still held when the game begins anew.
        monkey_.let_go();
        driver_.restart();
    }

    void let_the_bot_play() {
        const auto playing = [] {
            return StageManager::Member() && StageManager::Member()->InControl() && timing::scale() > 0;
        };
        // Asked before the monkey lets go, so that a turn that can't be played leaves its input
        // alone. It is asked again before each act, as any frame may take control away or stop
        // time.
        if (!playing()) return;
        monkey_.let_go();
        // New for each turn, so it carries nothing over from an earlier stage.
        Bot bot;
        for (int frames = dice_.whole(0, longest_bot_turn); frames > 0 && playing() && !over(); --frames) {
            bot.act();
            frame();
        }
    }

    Driver& driver_;
    const std::int64_t frames_;
    const glm::ivec2 first_size_ = screen::size();
    // Seeded from the game's dice but apart from them, so that a restart doesn't repeat the same moves.
    Dice dice_{std::uint64_t(dice::whole(0, std::numeric_limits<int>::max()))};
    // Has to be declared after the dice, since members are set up in this order and its seed is
    // drawn from them.
    Monkey monkey_{std::uint64_t(dice_.whole(0, std::numeric_limits<int>::max()))};
    Watchdog watchdog_;

    std::int64_t played_ = 0;
    int restarts_ = 0;
    std::map<int, std::int64_t> frames_by_scene_;
};

/// Over every outing of the script, for `monkey tally`.
std::map<int, std::int64_t>& frames_in_all() {
    // Lives until the program ends, so outings add up across commands.
    static std::map<int, std::int64_t> by_scene;
    return by_scene;
}

double hours(std::int64_t frames) {
    return double(frames) * timing::frame_length / 3600;
}

const Command monkey("monkey", [](Driver& driver, Line& line) {
    // Stands outside the try block so that the failure can still tell how long it had played.
    Outing outing(driver, line.number());
    try {
        outing.run();
    } catch (const std::exception& error) {
        throw Failure(
            fmt::format("after {:.2f} s, in scene {}: {}", outing.seconds(), scenes::current(), error.what()));
    }
    // Reached only by an outing that ran to its end; the frames of one that failed are not in the
    // tally.
    for (const auto& [scene, frames] : outing.frames_by_scene()) frames_in_all()[scene] += frames;
    driver.print(outing.summary());
});

const Command monkey_tally("monkey tally", [](Driver& driver, Line&) {
    std::int64_t all = 0;
    std::string text = "monkey hours by scene:";
    for (const auto& [scene, frames] : frames_in_all()) {
        text += fmt::format(" {}={:.3f}", scene, hours(frames));
        // Adds frames, not the rounded hours, so the total may differ slightly from the sum of the
        // printed figures.
        all += frames;
    }
    driver.print(text + fmt::format("; {:.3f} hours in all", hours(all)));
});

} // namespace
} // namespace playtest
