/*
 * Looks files up by relative name through the content folders in order, then reads, parses or
 * lists them.
 */
#include "engine/content/library.h"
#include "engine/core/errors.h"
#include "engine/core/loading.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine::content {
namespace {

namespace fs = std::filesystem;

// The link leads to the running program, so the result doesn't depend on the working directory.
fs::path program_folder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace

std::string default_folder() {
    // The build links it beside the programs.
    return program_folder() / "content";
}

std::string audio_folder() {
    return program_folder() / "audio";
}

std::string find_file(const std::string& relative) {
    // With an error code, a folder that can't be looked into counts as not having the file instead
    // of throwing.
    std::error_code unreadable;
    for (const std::string& folder : folders())
        if (const fs::path path = fs::path(folder) / relative; fs::is_regular_file(path, unreadable)) return path;
    return {};
}

std::string read_file(const std::string& relative) {
    loading::count(loading::Work::FileRead);
    // A missing file gives an empty path, which fails to open and so ends in the same error as an
    // unreadable one.
    const std::ifstream file(find_file(relative), std::ios::binary);
    if (!file) throw ContentError(relative + ": can't be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Data read_yaml(const std::string& relative) {
    return Data::parse_yaml(read_file(relative), relative);
}

std::vector<std::string> list_files(const std::string& subfolder, std::string_view ending) {
    std::set<std::string> names;
    for (const std::string& folder : folders()) {
        const fs::path top = fs::path(folder) / subfolder;
        // A missing subfolder makes the iterator an end iterator, so that folder adds no names.
        // The set sorts the rest and joins names found in several folders.
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, missing))
            if (entry.path().extension() == ending)
                names.insert(entry.path().lexically_relative(top).replace_extension());
    }
    return {names.begin(), names.end()};
}

} // namespace engine::content
