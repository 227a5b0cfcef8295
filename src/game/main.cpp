/*
 * Starts the game from the command line: options are parsed, then play checks the content, opens
 * the stores, window and sound, loads the first scene and runs the window loop. Exceptions from
 * play end up in main as one line on stderr and exit code 1.
 */
#include "engine/audio/audio_device.h"
#include "engine/content/library.h"
#include "engine/platform/cloud.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

using namespace engine;

namespace {

constexpr const char* title = "Quenn Kelmo";
constexpr int boot_scene = 0;

struct Options {
    bool windowed = false;
    std::string data_folder, cloud_folder;
};

void play(const Options& options) {
    // Checked before anything is opened, so missing content gives a clear message and no window.
    if (content::scene_name(boot_scene).empty())
        throw ContentError("the game's content is missing from " + content::default_folder());
    world::reset(std::random_device()());
    store::open(options.data_folder);
    cloud::open(options.cloud_folder);
    Window window(title, !options.windowed && screen::full_screen());
    // Declared after the window, so it is destroyed before it.
    const AudioDevice speakers;
    scenes::load(boot_scene);
    window.run();
    store::close();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App arguments("Quenn Kelmo: sink through a drowned world of memories.", "quennkelmo");
    arguments.set_version_flag("--version", std::string(title) + " " GAME_VERSION);
    arguments.add_flag("--windowed", options.windowed, "Start in a window this time");
    arguments.add_option("--data-dir", options.data_folder, "Keep the saves in this folder")->type_name("DIR");
    arguments.add_option("--cloud-dir", options.cloud_folder, "Use this folder as the cloud store")->type_name("DIR");
    // This macro returns from main itself on --help, --version or a bad argument, so play is not
    // reached.
    CLI11_PARSE(arguments, argc, argv);

    try {
        play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s cannot run: %s\n", title, error.what());
        return 1;
    }
    return 0;
}
