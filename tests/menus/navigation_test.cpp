#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/focus.h"
#include "engine/ui/inspection.h"
#include "game/menus/lobby/extra_modes.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"
#include "game/menus/profiles/character_creator.h"
#include "support/game_test.h"

#include <deque>
#include <map>
#include <set>

namespace {

/// What a hand can do on one device: four directions, press and back.
enum class Move { Up, Down, Left, Right, Press, Back };
constexpr std::array moves{Move::Up, Move::Down, Move::Left, Move::Right, Move::Press, Move::Back};

struct Device {
    const char* name;
    const char* command;
    std::array<const char*, 6> inputs;
};
const Device pad{"pad", "pad", {"Up", "Down", "Left", "Right", "South", "East"}};
const Device keyboard{"keyboard", "key", {"Up", "Down", "Left", "Right", "Enter", "Escape"}};

/// Where the menu stands, as far as the hands can tell: the page, and the control with the focus.
struct Spot {
    int page = 0;
    std::string focus;
    /// How many controls show: a page may change face, as the selection page does in delete mode.
    size_t controls = 0;
    auto operator<=>(const Spot&) const = default;
};

/// Presses that would end the program rather than lead anywhere in the menu.
const std::array never_pressed{"/Menu/Options/Quit"};
/// Pages that this search doesn't reach, and why. The dive opens only as a stage starts, which the search
/// counts as leaving the menu. The synopsis opens before the title, once, on a save that hasn't seen it.
/// The delete confirmation and the treasure room (which this save, holding no treasure, doesn't offer) are walked
/// by pad and by keys in tests/scenarios/menu/delete_and_treasure_by_*.play.
const std::set<int> beyond_search{menu_page::dive, menu_page::synopsis, menu_page::delete_profile, 9};
/// How many moves from the title the search goes.
constexpr int depth = 12;

/// The main menu of a player who has unlocked everything, explored by one device alone, breadth first.
class MenuByHand : public GameTest {
protected:
    void SetUp() override {
        play("wait 0.1");
        play("set GameManager.optionData {\"FinalSynopsisShowed\": true, \"tutorialEnd\": true}");
        play("set GameManager.gameData {\"maxLevelProfileCountData\": 3, \"clearChallenge1\": true, "
             "\"clearChallenge2\": true, \"clearChallenge3\": true, \"clearChallenge4\": true, "
             "\"clearChallenge5\": true, \"finalLevel\": 3}");
        play("set GameManager.characterSlots.0 {\"Class\": 1, \"Level\": 11}");
        play("set GameManager.characterSlots.1 {\"Class\": 0, \"Level\": 11}");
        records = {game().gameData, game().characterSlots, game().optionData};
    }

    /// A fresh title page, with the records as they were, whatever the last path did to them.
    void reset() {
        game().gameData = records.game;
        game().characterSlots = records.slots;
        game().optionData = records.options;
        MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
        // The menu remembers which page of heroes and of extra modes was last shown.
        CharacterCreator::PageNumber = ExtraModes::PageNumber = 0;
        engine::scenes::load(MainMenuManager::scene);
        driver().run_frames(2);
        play("until scene 1 3\nwait 2.5");
    }

    static Spot spot() {
        const auto holder = engine::focus::current();
        return {MainMenuManager::instance->PageNumber, holder ? holder->path() : "",
                engine::inspection::press_points().size()};
    }
    /// Whether the last move left the menu: for a stage, a dive, another scene or the menu afresh.
    bool left_menu() const {
        return engine::scenes::requested() != MainMenuManager::scene || engine::scenes::loads() != loads ||
               MainMenuManager::instance->PageNumber == menu_page::dive;
    }

    /// Makes a move, and lets the camera glide to the new page if it changed.
    void make(const Device& device, Move move) {
        const int before = MainMenuManager::instance->PageNumber;
        play(fmt::format("{} {}\nwait 0.2", device.command, device.inputs[size_t(move)]));
        if (!left_menu() && MainMenuManager::instance->PageNumber != before) play("wait 1.2");
    }
    void replay(const Device& device, const std::vector<Move>& path) {
        reset();
        loads = engine::scenes::loads();
        for (const Move move : path) {
            make(device, move);
        }
    }

    /// The focus is in sight wherever there is a control to use.
    void look(const Spot& here, const std::string& route) {
        const bool usable = !engine::inspection::press_points().empty();
        EXPECT_TRUE(!usable || !here.focus.empty())
            << "the focus is stranded on page " << here.page << " after " << route;
        for (const std::string& flaw : engine::inspection::flaws())
            EXPECT_FALSE(flaw.starts_with("the focus")) << flaw << ", on page " << here.page << " after " << route;
    }

    /// Presses back until the title or a lobby shows, and says whether it did.
    bool backs_out(const Device& device) {
        for (int press = 0; press < 6; ++press) {
            const int page = MainMenuManager::instance->PageNumber;
            if (page == menu_page::title || page == menu_page::lobby) return true;
            make(device, Move::Back);
            if (left_menu()) return false;
        }
        return false;
    }

    static std::string route_of(const Device& device, const std::vector<Move>& path) {
        std::string route;
        for (const Move move : path) route += fmt::format(" {}", device.inputs[size_t(move)]);
        return route.empty() ? " nothing" : route;
    }

    void explore(const Device& device) {
        std::map<Spot, std::vector<Move>> found;
        std::deque<Spot> queue;
        std::set<int> pages;
        std::set<std::string> leaving;
        replay(device, {});
        pages.insert(spot().page);
        found[spot()] = {};
        queue.push_back(spot());
        while (!queue.empty()) {
            const Spot from = queue.front();
            queue.pop_front();
            const std::vector<Move> path = found[from];
            if (path.size() >= depth) continue;
            bool fresh = false;
            Ref<engine::Selectable> holder;
            for (const Move move : moves) {
                if (move == Move::Press && std::ranges::any_of(never_pressed, [&](const char* control) {
                        return from.focus.ends_with(control);
                    }))
                    continue;
                if (!fresh) replay(device, path), holder = engine::focus::current();
                ASSERT_EQ(spot(), from) << "the route" << route_of(device, path) << " leads elsewhere on replay";
                make(device, move);
                std::vector<Move> next = path;
                next.push_back(move);
                const std::string route = route_of(device, next);
                ASSERT_FALSE(engine::screen::quit_requested()) << "the game quit after" << route;
                if (left_menu()) {
                    leaving.insert(from.focus);
                    fresh = false;
                    continue;
                }
                const Spot to = spot();
                look(to, route);
                if (!found.contains(to)) {
                    found[to] = next;
                    queue.push_back(to);
                }
                // Standing on a page for the first time, the back key has to find the way home from it.
                if (!pages.contains(to.page)) {
                    pages.insert(to.page);
                    if (!backs_out(device)) {
                        ADD_FAILURE() << "back leads nowhere home from page " << to.page << " after" << route;
                    }
                    fresh = false;
                    continue;
                }
                // A move within the page is undone by giving the focus back; others start afresh.
                fresh = false;
                if (move < Move::Press && to.page == from.page) {
                    engine::focus::set(holder);
                    driver().run_frames();
                    fresh = spot() == from;
                }
            }
        }
        for (int page = 0; page < int(MainMenuManager::instance->AllPages.size()); ++page) {
            if (beyond_search.contains(page)) continue;
            EXPECT_TRUE(pages.contains(page)) << "page " << page << " is never reached by " << device.name;
        }
        std::string reached;
        for (const int page : pages) reached += fmt::format(" {}", page);
        std::string left;
        for (const std::string& control : leaving) left += " " + control;
        RecordProperty("pages", reached);
        std::cout << device.name << " reaches" << reached << " in " << found.size() << " spots; leaving by" << left
                  << "\n";
    }

    struct {
        GameData game;
        List<Nullable<CharacterData>> slots;
        OptionData options;
    } records;
    int loads = 0;
};

TEST_F(MenuByHand, ThePadAloneReachesAndLeavesEveryPage) {
    explore(pad);
}
TEST_F(MenuByHand, TheKeyboardAloneReachesAndLeavesEveryPage) {
    explore(keyboard);
}

} // namespace
