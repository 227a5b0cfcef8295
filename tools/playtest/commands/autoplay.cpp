// Lets the bot play a stage, and reports how it went.

#include "engine/physics/collider.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

/// Kept up to date frame by frame, since the stage may be gone at the end.
class Tally {
public:
    // Once the stage is gone this changes nothing, so the summary still tells the last state that
    // was seen.
    void update(const Sight& sight) {
        const Ref<StageManager> stage = StageManager::instance;
        if (!stage) return;
        // Shared health stands in for that of the members, whom the loop then skips; otherwise
        // their own health is added up from 0.
        int health = stage->useUltimateCharacters() ? stage->sharedHealth : 0, most = stage->sharedMaxHealth;
        for (const Ref<Player>& member : stage->spawnedPlayers) {
            if (!member || stage->useUltimateCharacters()) continue;
            health += std::max(member->health, 0);
            most += member->maxHealth;
        }
        // Must come before the search for a culprit, which measures every distance from here.
        if (stage->currentPlayer) place_ = stage->currentPlayer->position();
        // Starting from 0, the first update can never count as a loss. Later ones see only the net
        // change: 10 lost and 4 healed between two updates count as 6.
        if (health < health_) {
            // The bot's own sight may be late, or a tenth of a second old: what hit is looked for where things are now.
            Sight now;
            if (stage->currentPlayer) now.look(place_);
            lost_to_[culprit(stage->currentPlayer ? now : sight)] += health_ - health;
            if (first_hit_ < 0) first_hit_ = timing::real_now() - start_;
        }
        health_ = health;
        most_health_ = std::max(most_health_, most);
        coins_ = stage->Coin;
    }

    std::string summary() const {
        std::string text = fmt::format("health {}/{}, coins {}", health_, most_health_, coins_);
        if (first_hit_ >= 0) text += fmt::format(", first hit after {:.1f} s", first_hit_);
        // The first entry takes this opening and swaps in a comma for the rest; without losses
        // neither is written.
        const char* separator = "; lost to ";
        for (const auto& [name, health] : lost_to_)
            text += fmt::format("{}{} {}", std::exchange(separator, ", "), name, health);
        return text;
    }

    std::string whereabouts(const Sight& sight) const {
        std::string text = fmt::format("  hero at {:.0f} {:.0f}", place_.x, place_.y);
        for (const Thing& enemy : sight.enemies)
            if (enemy.collider)
                text += fmt::format("\n  {} at {:.0f} {:.0f}, health {}", enemy.collider->path(), enemy.centre.x,
                                    enemy.centre.y, enemy.health);
        return text;
    }

private:
    /// A guess: whatever was nearest. A warning or a foreseen charge hurts no one, so what has a collider comes first.
    std::string culprit(const Sight& sight) {
        const Ref<Player> member = StageManager::Member();
        // Decided before any distance is measured: a member that is inactive but not doomed counts
        // as lost to lava.
        if (member && !member->active() && !member->doomed()) return "lava";
        const auto gap = [&](const Thing& danger) { return danger.distance(place_, 0.07f); };
        // The 100 puts whatever lacks a collider behind, but the limit of 5 uses the plain gap.
        // With a warning at 1 and a collider at 6 the collider wins, is too far off, and the
        // answer is "something unseen".
        const auto nearest = std::ranges::min_element(
            sight.dangers, {}, [&](const Thing& danger) { return gap(danger) + (danger.collider ? 0.f : 100.f); });
        return nearest == sight.dangers.end() || gap(*nearest) > 5 ? "something unseen" : nearest->name;
    }

    int health_ = 0, most_health_ = 0, coins_ = 0;
    double start_ = timing::real_now(), first_hit_ = -1;
    vec2 place_{0};
    std::map<std::string, int> lost_to_;
};

// "autoplay newcomer 60 game over" plays for up to 60 seconds and fails unless the outcome is
// "game over". Without the last words any outcome will do.
const Command autoplay("autoplay", [](Driver& driver, Line& line) {
    const bool newcomer = line.peek() == "newcomer";
    if (newcomer) line.word();
    const float seconds = line.number();
    // "game over" and "scene 3" need no quotes.
    std::string expected;
    while (!line.empty()) expected += (expected.empty() ? "" : " ") + line.word();
    // Loads are counted instead of comparing scene numbers, so that loading the same scene again
    // ends the run too.
    const int loads = scenes::loads();
    const double start = timing::real_now();

    std::optional<Bot> bot_of_kind;
    if (newcomer)
        bot_of_kind.emplace(Bot::Newcomer{.seed = std::uint64_t(dice::whole(0, std::numeric_limits<int>::max()))});
    else
        bot_of_kind.emplace();
    Bot& bot = *bot_of_kind;
    Tally tally;
    std::string outcome = "time up";
    // Both the test for the end and the bot's turn: each call that finds the stage still going
    // lets the bot act once.
    const auto over = [&] {
        const Ref<UIManager> screens = UIManager::instance;
        // Comes first, so that the tally keeps the figures of the stage that was played and takes
        // none from the next scene.
        if (scenes::loads() != loads) {
            outcome = fmt::format("scene {}", scenes::current());
            return true;
        }
        tally.update(bot.sight());
        if (screens && screens->gameClearMenu->active()) outcome = "clear";
        // Checked last, so it wins if both menus are showing.
        if (screens && screens->gameOverMenu->active()) outcome = "game over";
        if (outcome != "time up") return true;
        bot.act();
        return false;
    };
    // False when the time ran out, which leaves the outcome at "time up"; a script may expect that
    // as well.
    const bool ended = driver.run_until(over, seconds);

    driver.print(fmt::format("{} after {:.1f} s: {}", outcome, timing::real_now() - start, tally.summary()));
    if (!ended) driver.print(tally.whereabouts(bot.sight()));
    // Thrown only after the report is printed, so a failed run still shows how it went.
    if (!expected.empty() && outcome != expected) throw Failure("the outcome is: " + outcome);
});

} // namespace
} // namespace playtest
