/*
 * Reads the options, builds one driver from them and plays the script through it, from a file or
 * from standard input. A failure on the way is printed to standard error and gives exit code 1.
 */
#include "playtest/driver.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    playtest::Options options;
    std::vector<int> size{options.size.x, options.size.y};
    std::string script;

    CLI::App app("Plays Quenn Kelmo by script, with no display and as fast as it can. See docs/playtest.md.");
    app.add_option("--seed", options.seed, "Seed of the game's dice");
    app.add_option("--data-dir", options.data_folder, "Folder of the saves (default: a fresh temporary one)");
    app.add_option("--cloud-dir", options.cloud_folder, "Folder that serves as the cloud (default: off line)");
    app.add_option("--content", options.content_folders, "Content folder; may repeat, first found wins")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_option("--size", size, "Screen size, as WxH")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 8192));
    app.add_option("SCRIPT", script, "Script file, or - for standard input")->required();
    // This macro returns from `main` itself when parsing fails or help is asked for, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // The range check looks at each number alone; `800` or `1x2x3` would get through it with
        // the wrong count.
        if (size.size() != 2) throw playtest::Failure("--size takes WxH, such as 1280x720");
        options.size = {size[0], size[1]};
        std::ifstream file;
        if (script != "-") {
            file.open(script);
            // Opening a directory as a file can succeed on Linux and fail only on reading, so it
            // is asked for separately.
            if (!file || std::filesystem::is_directory(script)) throw playtest::Failure("can't read " + script);
        }
        playtest::Driver(options, std::cout).run_script(file.is_open() ? file : std::cin, script);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
