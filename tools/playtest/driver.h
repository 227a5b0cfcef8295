#pragma once

#include "playtest/line.h"
#include "playtest/temporary_folder.h"

#include <functional>
#include <glm/vec2.hpp>
#include <iosfwd>

namespace playtest {

struct Options {
    std::uint64_t seed = 1;
    /// Empty for a fresh temporary one.
    std::filesystem::path data_folder;
    std::filesystem::path cloud_folder;
    /// First found wins. The game's own content comes last, unless these have a scene 0 of their own.
    std::vector<std::string> content_folders;
    glm::ivec2 size{1920, 1080};
};

/// One run of the real game, from scene 0, with no display and on simulated time. Only one can exist at a time.
/// Whatever goes wrong, an engine error too, is thrown.
class Driver {
public:
    static constexpr float usual_patience = 60;

    Driver(Options options, std::ostream& output);
    ~Driver();

    /// A `Failure` names the line and the cause.
    void run_script(std::istream& script, const std::string& name);

    /// Quits, and starts again on the same data folder.
    void restart();
    /// Runs on until the boot scene, if it is showing, has handed over.
    void finish_booting();

    void run_frames(int count = 1);
    void run_seconds(float real_seconds);
    /// Runs until the condition holds, and answers false if it doesn't in time.
    bool run_until(const std::function<bool()>& condition, float patience = usual_patience);

    /// Writes one line of the script's output.
    void print(std::string_view text);
    const std::filesystem::path& data_folder() const { return options_.data_folder; }

    /// The screen shapes at which `legible` looks, in turn; empty for the shape of the moment alone.
    std::vector<glm::ivec2> shapes;

private:
    void run_line(Line line);

    TemporaryFolder temporary_;
    Options options_;
    std::ostream& output_;
};

/// Adds a command. Made once, at namespace scope: `const Command wait("wait", [](Driver&, Line&) { ... });`
/// A name may be two words ("until scene"), and then goes before the command of its first word.
struct Command {
    using Action = void (*)(Driver& driver, Line& arguments);

    Command(const std::string& name, Action action);
};

} // namespace playtest
