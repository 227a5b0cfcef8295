#include "engine/platform/store.h"

#include "engine/platform/files.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine::store {
namespace {

namespace fs = std::filesystem;

constexpr const char *main_file = "save.json", *backup_file = "save.backup.json";
constexpr int frames_between_retries = 120;

struct State {
    fs::path folder;
    Data values = Data::map();
    std::string text_when_opened;
    // Both must be dealt with before the files are written.
    std::vector<fs::path> unreadable_files;
    bool copy_wanted = false;

    bool changed = false;
    bool copied = false;
    bool failing = false;
};

State state;

bool load(const fs::path& file) {
    std::error_code error;
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return false;
    try {
        const std::string text = files::read(file).value_or("");
        state.values = Data::parse_json(text).as_map();
        state.text_when_opened = text;
        return true;
    } catch (const ContentError&) {
        log_warning(fmt::format("{} can't be read, and is set aside", file.string()));
        state.unreadable_files.push_back(file);
        return false;
    }
}

void write_files() {
    for (; !state.unreadable_files.empty(); state.unreadable_files.pop_back())
        if (const fs::path& file = state.unreadable_files.back(); fs::exists(fs::symlink_status(file)))
            fs::rename(file, files::unused_name(file, "unreadable"));
    if (state.copy_wanted && !state.copied) {
        const fs::path copy = files::unused_name(state.folder / main_file, "damaged");
        files::replace(copy, state.text_when_opened);
        state.copied = true;
        log_warning(fmt::format("the save as it was is kept in {}", copy.string()));
    }
    const std::string text = nlohmann::ordered_json::parse(state.values.to_json()).dump(2) + "\n";
    files::replace(state.folder / main_file, text);
    files::replace(state.folder / backup_file, text);
}

const world::System write_changes(world::Phase::FrameEnd, [] {
    if (!state.failing || timing::frame_count() % frames_between_retries == 0) flush();
});

const world::System forget_unstored(world::Phase::Reset, [] {
    if (!is_open()) state = {};
});

} // namespace

fs::path default_folder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path data_home = variable("XDG_DATA_HOME");
    return (data_home.is_absolute() ? data_home : variable("HOME") / ".local/share") / "quennkelmo";
}

void open(const fs::path& folder) {
    close();
    state.folder = folder.empty() ? default_folder() : folder;
    if (load(state.folder / main_file)) return;
    state.changed = load(state.folder / backup_file);
    if (state.changed)
        log_warning(fmt::format("going on from the last good save, {}", (state.folder / backup_file).string()));
    else if (!state.unreadable_files.empty())
        log_warning("there is no good save to go on from, so the game starts afresh");
}

void close() {
    if (is_open() && !flush()) log_warning("the latest progress could not be saved");
    state = {};
}

bool is_open() {
    return !state.folder.empty();
}

bool has(const std::string& key) {
    return state.values.find(key) != nullptr;
}

Data get(const std::string& key) {
    return has(key) ? *state.values.find(key) : Data();
}

void set(const std::string& key, Data value) {
    state.changed |= !has(key) || get(key).to_json() != value.to_json();
    state.values.set(key, std::move(value));
}

void erase(const std::string& key) {
    state.changed |= has(key);
    state.values.erase(key);
}

int get_int(const std::string& key, int fallback) {
    try {
        return has(key) ? get(key).as_int() : fallback;
    } catch (const ContentError&) {
        return fallback;
    }
}

void set_int(const std::string& key, int value) {
    set(key, Data::plain(std::to_string(value)));
}

void keep_copy() {
    state.copy_wanted = state.changed = true;
}

bool flush() {
    if (!state.changed || !is_open()) return !state.changed;
    try {
        write_files();
        state.changed = false;
        if (std::exchange(state.failing, false)) log_warning("saving works again");
    } catch (const std::system_error& error) {
        if (!std::exchange(state.failing, true))
            log_warning(fmt::format("can't save in {} ({}); the game goes on and keeps trying", state.folder.string(),
                                    error.code().message()));
    }
    return !state.changed;
}

} // namespace engine::store
