#pragma once

#include <cstdint>

namespace engine::loading {

/// Work that holds a frame up while it waits for the disk, the painter or the font. A scene's load does it all, so that
/// the play after it never stalls; these counts show whether it did.
enum class Work { FileRead, PictureUpload, GlyphMade, Count };

/// Safe on any thread.
void count(Work work);
/// How often it was done since the program began.
std::int64_t done(Work work);

} // namespace engine::loading
