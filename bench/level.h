#pragma once

#include "engine/content/library.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "playtest/driver.h"

#include <array>
#include <sstream>
#include <vector>

/// A challenge of the Extra area, and the moment of its fight that the benchmarks take: when as many bosses as
/// `fallen` have been beaten, the ones out are set to `share` of their health. `survey_challenge` finds the moment with
/// the most enemy attacks out. A challenge that lands is one more line
/// in `challenges`.
struct Challenge {
    int scene, level;
    const char* name;
    int fallen;
    float share;
};
inline constexpr std::array challenges{
    Challenge{13, 1, "king", 0, 0.3f},   Challenge{14, 2, "squids", 0, 0.3f}, Challenge{15, 3, "traitors", 0, 0.45f},
    Challenge{16, 4, "duo", 0, 0.15f},   Challenge{17, 5, "dog", 0, 0.3f},    Challenge{18, 6, "armour", 0, 0.3f},
    Challenge{19, 7, "sword", 0, 0.15f},
};
/// The challenge fought in a scene; null in a scene that is no challenge.
const Challenge* challenge_in(int scene);

/// The numbers of the scenes in the game's content, but the boot, as a new scene file adds one.
std::vector<int> scenes_in_content();

/// A run of the real game, with no display, in a fresh data folder.
class GameRun {
public:
    /// Boots it up to the main menu.
    explicit GameRun(glm::ivec2 size = {1920, 1080});

    /// Opens a classic level for two sturdy heroes (scenes 3 to 12 are levels 1 to 10), up to the end of its opening.
    void open_level(int scene);
    /// The profiles and the level that open_level chooses, without opening it.
    void choose_level(int scene);

    /// The choices that a scene needs to be entered from the menu: a classic level, a challenge or a fight of the final
    /// chapter. Nothing for others.
    void choose_scene(int scene);
    /// Two top heroes in a challenge with every story seen, up to its densest moment: the bot plays through its
    /// opening, what is not a boss is beaten, as are the first `fallen` bosses, and the rest are wounded. Empty if no
    /// boss came.
    Ref<Enemy> reach_densest(const Challenge& challenge);
    /// Sets every boss that is out to a share of its health.
    void wound_bosses(float share);

    /// Beats the waves before the boss and waits for it to show. Empty on a level without one.
    Ref<Enemy> reach_boss();
    /// Sets the boss to a share of its health, so that it fights as it does then.
    void wound_boss(float share);
    /// Runs game frames with the heroes kept alive.
    void run_frames(int count);
    void keep_alive();

    playtest::Driver& driver() { return driver_; }
    Ref<Enemy> boss;

private:
    std::ostringstream output_;
    playtest::Driver driver_;
};

/// Keeps so many enemy bullets live about a point: those that expired or hit something are fired anew.
class BulletCrowd {
public:
    static constexpr int size = 2000;
    BulletCrowd() : bullet_(content::template_named("bullets/orb")) {}
    /// Fires bullets at random round `middle` until the crowd is whole again.
    void refill(vec2 middle);

private:
    Template<Object> bullet_;
    List<Ref<Object>> bullets_;
};

/// Enemy attacks that are out: what bullets and blasts the player must avoid.
int live_enemy_attacks();
