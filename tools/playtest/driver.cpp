/*
 * Plays a script against the game's world: each line is split into words, its command is looked up
 * in a shared table and called with the driver. Commands enter that table as their global objects
 * are constructed, before any script runs. Waiting by seconds or on a condition comes down to
 * `run_frames`, which turns an engine error into a `Failure`; `run_script` adds the script's name,
 * line number and text to it and stops there.
 */
#include "playtest/driver.h"

#include "engine/content/library.h"
#include "engine/platform/cloud.h"
#include "engine/platform/links.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/initialize.h"

#include <istream>
#include <ostream>

namespace playtest {
namespace {

// The table is a static inside a function, so the first `Command` to register creates it,
// whichever source file that one is in; a plain global might not be constructed yet.
std::map<std::string, Command::Action>& commands() {
    static std::map<std::string, Command::Action> by_name;
    return by_name;
}

void throw_engine_errors() {
    const std::vector<std::string> errors = take_errors();
    if (!errors.empty()) throw Failure(errors.front());
}

// With the error code given, a folder without `scenes` yields no entries and so answers false
// instead of throwing.
bool has_boot_scene(const std::string& content_folder) {
    std::error_code no_scenes;
    for (const auto& file : std::filesystem::directory_iterator(content_folder + "/scenes", no_scenes))
        if (file.path().filename().string().starts_with("00_")) return true;
    return false;
}

void choose_content(std::vector<std::string> folders) {
    if (std::ranges::none_of(folders, has_boot_scene)) folders.push_back(content::default_folder());
    content::set_folders(std::move(folders));
}

int frames_in(float real_seconds) {
    return round_to_int(real_seconds / timing::frame_length);
}

} // namespace

Command::Command(const std::string& name, Action action) {
    commands()[name] = action;
}

Driver::Driver(Options options, std::ostream& output) : options_(std::move(options)), output_(output) {
    if (options_.data_folder.empty()) options_.data_folder = temporary_.path();
    world::reset();
    choose_content(options_.content_folders);
    restart();
    links::set_browser([this](const std::string& address) {
        print("link " + address);
        return true;
    });
}

// This body runs before the members are destroyed, so the store is closed while the temporary
// folder still exists.
Driver::~Driver() {
    links::set_browser({});
    store::close();
    cloud::open({});
    world::reset();
}

void Driver::restart() {
    store::open(options_.data_folder);
    cloud::open(options_.cloud_folder);
    world::reset(options_.seed);
    screen::set_size(options_.size);
    scenes::load(0);
    run_frames();
}

void Driver::finish_booting() {
    if (!run_until([] { return !find_first<Initialize>(); })) throw Failure("the game did not finish booting");
}

void Driver::run_script(std::istream& script, const std::string& name) {
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        try {
            run_line(Line(text));
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}\n  {}", name, number, text, error.what()));
        }
    }
}

void Driver::run_line(Line line) {
    if (line.empty()) return;
    std::string name = line.word();
    // The two-word name is tried first: `click if Play` finds `click if`, not `click`. `peek`
    // keeps quotes, so in `click "if"` the second word stays an argument.
    if (commands().contains(name + " " + line.peek())) name += " " + line.word();
    if (!commands().contains(name)) throw Failure(fmt::format("there is no command '{}'", name));
    commands()[name](*this, line);
    if (!line.empty()) throw Failure(fmt::format("'{}' is an argument too many", line.peek()));
    throw_engine_errors();
}

void Driver::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world::frame();
        throw_engine_errors();
    }
}

void Driver::run_seconds(float real_seconds) {
    run_frames(frames_in(real_seconds));
}

bool Driver::run_until(const std::function<bool()>& condition, float patience) {
    // The condition is looked at before the first frame and again after the last: a patience worth
    // 2 frames gives 3 looks, and one of 0 still gives one.
    for (int frames_left = frames_in(patience); !condition(); --frames_left) {
        if (frames_left <= 0) return false;
        run_frames();
    }
    return true;
}

void Driver::print(std::string_view text) {
    output_ << text << std::endl;
}

} // namespace playtest
