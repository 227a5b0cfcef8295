/*
 * Keeps the game's values in memory and writes them as JSON to a main file, then to a backup.
 * `open` locks the folder, reads both files and goes on from the main one, else from the backup,
 * else from nothing. Setters change memory and mark it as changed; at the frame's end `flush`
 * writes everything at once. After a failed write the mark stays, so that it is tried again.
 */
#include "engine/platform/store.h"

#include "engine/platform/files.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace engine::store {
namespace {

namespace fs = std::filesystem;

constexpr const char *main_file = "save.json", *backup_file = "save.backup.json", *lock_file = "save.lock";
constexpr int frames_between_retries = 120;
// The game writes some tens of kilobytes; a file far bigger is damage, and would take long to read.
constexpr std::uintmax_t largest_file = 1 << 20;

struct State {
    fs::path folder;
    Data values = Data::map();
    // Goes into the copy that `keep_copy` asks for, since `values` may differ by then.
    std::string text_when_opened;
    // The backup as it was when opened, when it could be read.
    Data last_good = Data::map();
    // The descriptor stays open as long as the store does, because closing it gives up the lock.
    // -1 means none is held.
    int lock = -1;
    bool backup_failing = false;
    // Both must be dealt with before the files are written.
    std::vector<fs::path> unreadable_files;
    bool copy_wanted = false;
    Found found = Found::AsSaved;

    bool changed = false;
    bool copied = false;
    bool failing = false;
};

State state;

struct Contents {
    Data values;
    std::string text;
};

/// Nothing for a missing file. An unreadable one is noted to be set aside, unless `quietly`.
std::optional<Contents> read(const fs::path& file, bool quietly = false) {
    std::error_code error;
    // Looks at a link itself, so one that leads nowhere counts as present and not as missing.
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    try {
        if (fs::is_regular_file(status) && fs::file_size(file, error) > largest_file)
            throw ContentError("it is far bigger than any save");
        std::string text = files::read(file).value_or("");
        Data values = Data::parse_json(text).as_map();
        return Contents{std::move(values), std::move(text)};
    } catch (const ContentError& why) {
        if (quietly) return std::nullopt;
        log_warning(fmt::format("{} can't be read ({}), and is set aside", file.string(), split(why.what(), '\n')[0]));
        state.unreadable_files.push_back(file);
        return std::nullopt;
    }
}

/// One game at a time on a folder: two would write over each other's drafts.
void lock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int descriptor = ::open((folder / lock_file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that takes no files takes no saves either, and the first save says so.
    if (descriptor < 0) return;
    // LOCK_NB answers at once instead of waiting for the other game to end. The system drops the
    // lock when its holder dies, so a lock file left by a crash blocks nobody.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        throw GameError(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
    state.lock = descriptor;
}

void write_files() {
    // These files move first, as the writes below would replace them. An entry leaves the list
    // only once it is dealt with, so an exception keeps the rest for the next attempt.
    for (; !state.unreadable_files.empty(); state.unreadable_files.pop_back())
        if (const fs::path& file = state.unreadable_files.back(); fs::exists(fs::symlink_status(file)))
            fs::rename(file, files::unused_name(file, "unreadable"));
    // `copied` keeps a retry from making a second copy when a later step failed.
    if (state.copy_wanted && !state.copied) {
        const fs::path copy = files::unused_name(state.folder / main_file, "damaged");
        files::replace(copy, state.text_when_opened);
        state.copied = true;
        log_warning(fmt::format("the save as it was is kept in {}", copy.string()));
    }
    // Parsed again only to indent it; the ordered kind keeps the keys as `to_json` lists them
    // instead of sorting.
    const std::string text = nlohmann::ordered_json::parse(state.values.to_json()).dump(2) + "\n";
    // The main file goes first: if this throws, the backup is still untouched.
    files::replace(state.folder / main_file, text);
    // The save is on the disk; a backup that can't be written is worth a word, but is no failure to save.
    try {
        files::replace(state.folder / backup_file, text);
        // `exchange` hands back the old flag, so a warning comes only when the backup starts or
        // stops failing, not at every save.
        if (std::exchange(state.backup_failing, false)) log_warning("the backup of the save is written again");
    } catch (const std::system_error& error) {
        if (!std::exchange(state.backup_failing, true))
            log_warning(fmt::format("can't write the backup {} ({}); the save itself is written",
                                    (state.folder / backup_file).string(), error.code().message()));
    }
}

const world::System write_changes(world::Phase::FrameEnd, [] {
    // While saving fails, only frames whose count divides by 120 try again, which spares the disk
    // and the other frames.
    if (!state.failing || timing::frame_count() % frames_between_retries == 0) flush();
});

const world::System forget_unstored(world::Phase::Reset, [] {
    // A store that was never opened lives in memory, so a reset empties it; an open one keeps its
    // values.
    if (!is_open()) state = {};
});

} // namespace

fs::path default_folder() {
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    const fs::path data_home = variable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    return (data_home.is_absolute() ? data_home : variable("HOME") / ".local/share") / "quennkelmo";
}

void open(const fs::path& folder) {
    close();
    const fs::path chosen = folder.empty() ? default_folder() : folder;
    // The folder is set only after this, so an exception leaves the store closed.
    lock(chosen);
    state.folder = chosen;
    std::optional<Contents> main = read(chosen / main_file);
    // With a good main file, a bad backup is passed over quietly, and the next save replaces it.
    // Otherwise it is noted to be set aside.
    std::optional<Contents> backup = read(chosen / backup_file, main.has_value());
    if (backup) state.last_good = backup->values;
    if (main) {
        state.values = std::move(main->values);
        state.text_when_opened = std::move(main->text);
    } else if (backup) {
        state.values = std::move(backup->values);
        state.text_when_opened = std::move(backup->text);
        // Has the main file written again at the next flush, even if the game sets nothing.
        state.changed = true;
        state.found = Found::FromBackup;
        log_warning(fmt::format("going on from the last good save, {}", (chosen / backup_file).string()));
    } else if (!state.unreadable_files.empty()) {
        state.found = Found::Lost;
        log_warning("there is no good save to go on from, so the game starts afresh");
    }
}

void close() {
    // The last write comes before the lock is released, so no other game can get in between.
    if (is_open() && !flush()) log_warning("the latest progress could not be saved");
    if (state.lock >= 0) ::close(state.lock);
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
    // Compared as JSON, so setting an equal value causes no write. This must come before the value
    // is moved away.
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

Data last_good(const std::string& key) {
    const Data* found = state.last_good.find(key);
    return found ? *found : Data();
}

Found found() {
    return state.found;
}

void keep_copy() {
    // Marked as changed too, since without that `flush` would return before making the copy.
    state.copy_wanted = state.changed = true;
}

bool flush() {
    // A closed store answers false while it holds changes, as they exist in memory only.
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
