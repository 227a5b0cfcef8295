#pragma once

#include "engine/core/data.h"

#include <filesystem>

/// What the device remembers: records and whole numbers by key, in `save.json`. The changes of a frame are written
/// together at its end. Until it is opened, the store lives in memory only.
namespace engine::store {

std::filesystem::path default_folder();

/// Reads the store of a folder (empty: the default one). An unreadable file, or one far bigger than a save, is set
/// aside and its backup is used. A `GameError` when another copy of the game has the folder open.
void open(const std::filesystem::path& folder);
/// Makes a last attempt at what is still unwritten, and forgets everything.
void close();
bool is_open();

bool has(const std::string& key);
/// Null when the key is missing.
Data get(const std::string& key);
void set(const std::string& key, Data value);
void erase(const std::string& key);

/// Gives `fallback` for a key that is missing or holds something else.
int get_int(const std::string& key, int fallback = 0);
void set_int(const std::string& key, int value);

/// What the last good copy of the file (the backup, as it was when opened) holds under a key; null for nothing.
Data last_good(const std::string& key);

/// Has the file copied, as it was when opened, before anything is written over it. For those who find it damaged.
void keep_copy();

/// How the last `open` found the save. A folder without one is `AsSaved`: there was nothing to lose.
enum class Found { AsSaved, FromBackup, Lost };
Found found();

/// Writes the changes now, and answers whether all of them are on the disk.
bool flush();

} // namespace engine::store
