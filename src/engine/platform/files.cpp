/*
 * Reads whole files and replaces them through a draft. `replace` writes the draft beside the file,
 * waits for the disk, renames it over the old file, then waits for the folder, which records the
 * new name. `OpenFile` owns the descriptor during such a step and turns failed system calls into
 * exceptions that carry the path.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : path_(std::move(path)), handle_(open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
        if (handle_ < 0) fail();
    }
    ~OpenFile() { close(handle_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void write_all(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = write(handle_, text.data(), text.size());
            // One `write` may take only a part: if 4 of 10 bytes went, the other 6 go round again.
            // A call interrupted by a signal is simply repeated.
            if (written >= 0)
                text.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                fail();
        }
    }

    // Some file systems can't be asked to, and say so with EINVAL.
    void wait_for_disk() const {
        if (fsync(handle_) != 0 && errno != EINVAL) fail();
    }

private:
    [[noreturn]] void fail() const { throw std::system_error(errno, std::generic_category(), path_.string()); }

    fs::path path_;
    int handle_;
};

} // namespace

std::optional<std::string> read(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void replace(const fs::path& file, std::string_view text) {
    // Made absolute because a bare "save.json" has an empty parent path, which could be neither
    // created nor opened.
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    const fs::path draft = fs::path(file) += ".new";
    {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.write_all(text);
        output.wait_for_disk();
    }
    // The draft must be on the disk before this, or a power cut could leave the new name on
    // incomplete text.
    fs::rename(draft, file);
    OpenFile(folder, O_RDONLY | O_DIRECTORY).wait_for_disk();
}

fs::path unused_name(const fs::path& file, std::string_view label) {
    for (int number = 1;; ++number) {
        fs::path name = file;
        name.replace_extension(fmt::format("{}-{}{}", label, number, file.extension().string()));
        if (!fs::exists(name)) return name;
    }
}

} // namespace engine::files
