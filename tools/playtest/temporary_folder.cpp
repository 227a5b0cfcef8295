/*
 * Creates a uniquely named folder under the system's temporary one, and deletes it with its
 * contents on destruction.
 */
#include "playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace playtest {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quennkelmo-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so `name` must be changeable.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace playtest
