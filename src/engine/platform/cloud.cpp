/*
 * Shares texts by key through one JSON file in a folder. New texts gather in `unsent`; reads look
 * there first, then in `fetched`, the result of the last exchange that worked. `synchronize` lays
 * the unsent texts over the file's, writes the result if there was something to send, and keeps it
 * as `fetched`.
 */
#include "engine/platform/cloud.h"

#include "engine/core/errors.h"
#include "engine/platform/files.h"

#include <fmt/core.h>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine::cloud {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

struct State {
    fs::path folder;
    Texts fetched;
    Texts unsent;
};

State state;

// A missing file is an empty cloud. No value means that the file exists but isn't a JSON object of
// strings.
std::optional<Texts> read_texts(const fs::path& file) {
    if (!fs::exists(file)) return Texts{};
    try {
        return nlohmann::json::parse(files::read(file).value_or("")).get<Texts>();
    } catch (const nlohmann::json::exception&) {
        log_warning(fmt::format("the cloud copy {} can't be read", file.string()));
        return std::nullopt;
    }
}

} // namespace

void open(const fs::path& folder) {
    state = {.folder = folder, .fetched = {}, .unsent = {}};
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) log_warning(fmt::format("the cloud folder {} can't be reached: {}", folder.string(), error.message()));
}

bool online() {
    std::error_code error;
    return !state.folder.empty() && fs::is_directory(state.folder, error);
}

std::optional<std::string> get(const std::string& key) {
    for (const Texts* texts : {&state.unsent, &state.fetched})
        if (const auto found = texts->find(key); found != texts->end()) return found->second;
    return std::nullopt;
}

void set(const std::string& key, std::string text) {
    state.unsent[key] = std::move(text);
}

bool synchronize() {
    // Taken out before the check, so even an attempt off line drops them, and `get` answers from
    // `fetched` again.
    Texts texts = std::exchange(state.unsent, {});
    if (!online()) return false;
    try {
        const fs::path file = state.folder / "cloud.json";
        const bool sending = !texts.empty();
        // `merge` adds only keys that `texts` lacks, so the device's own win: a=1 merged with a=0,
        // b=2 gives a=1, b=2.
        if (std::optional<Texts> stored = read_texts(file))
            texts.merge(*stored);
        else if (!sending)
            return false; // nothing was fetched, and nothing was sent
        else
            fs::rename(file, files::unused_name(file, "unreadable"));
        if (sending) files::replace(file, nlohmann::json(texts).dump(2) + "\n");
        state.fetched = std::move(texts);
        return true;
    } catch (const std::exception& error) {
        log_warning(fmt::format("the cloud could not be synchronised: {}", error.what()));
        return false;
    }
}

} // namespace engine::cloud
