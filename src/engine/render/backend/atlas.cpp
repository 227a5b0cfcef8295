#include "engine/render/backend/atlas.h"

#include "engine/core/loading.h"
#include "engine/render/artwork.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <future>
#include <malloc.h>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

// The smallest reduction has one texel per atlas cell, and half of that texel is margin: neighbours never bleed.
constexpr int levels = 4;
constexpr int margin = AtlasSpace::cell / 2;
static_assert(1 << (levels - 1) == AtlasSpace::cell);

constexpr int largest_shared_area = 720 * 720;
constexpr int longest_shared_side = AtlasSpace::side / 2;
// The end of the shared page is kept for small pictures, which come in crowds and would each cost a draw call.
constexpr int largest_small_area = 256 * 256;
constexpr float share_kept_for_small = 0.4f;
constexpr int smallest_patched_area = 400 * 400;
constexpr int patch_width = 64;
// Pictures as wide as the window are backdrops and whole screens, drawn at about their size: reductions would only
// take memory. A smaller picture may be shown much reduced, as a sunburst on a card is.
constexpr int shortest_unreduced_side = 1280;

// Column by column, the runs of a picture that have something in them. It is read from the smallest reduction
// and widened by a texel, so that filtering loses no fringe.
std::vector<Bounds> find_patches(const Bitmap& reduced, glm::vec2 picture_size) {
    constexpr int columns = patch_width / AtlasSpace::cell;
    const auto fraction = [&](int x, int y) {
        const glm::vec2 along = (glm::vec2(x, y) * float{AtlasSpace::cell} - float{margin}) / picture_size;
        return glm::vec2{along.x, 1 - along.y};
    };
    const auto painted = [&](int left, int row) {
        for (int y = std::max(row - 1, 0); y < std::min(row + 2, reduced.size.y); ++y)
            for (int x = std::max(left - 1, 0); x < std::min(left + columns + 1, reduced.size.x); ++x)
                if (reduced.at(x, y).a > 0) return true;
        return false;
    };

    std::vector<Bounds> patches;
    for (int left = 0; left < reduced.size.x; left += columns) {
        for (int row = 0; row < reduced.size.y; ++row) {
            const int top = row;
            while (row < reduced.size.y && painted(left, row)) ++row;
            if (row == top) continue;
            const Bounds patch{fraction(left, row), fraction(left + columns, top)};
            const auto beside = std::ranges::find_if(patches, [&](const Bounds& other) {
                return other.max.x == patch.min.x && other.min.y == patch.min.y && other.max.y == patch.max.y;
            });
            if (beside == patches.end())
                patches.push_back(patch);
            else
                beside->max.x = patch.max.x;
        }
    }
    return patches;
}

// Left to itself the allocator holds on to freed bitmaps, on a heap for each painting thread: some 100 MB. A few heaps
// shared by the painters keep another 30 MB from lying idle between loads; the limit must be set before any thread
// has made a heap of its own.
#ifdef M_MMAP_THRESHOLD
[[maybe_unused]] const bool heaps_limited = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 4);
    return true;
}();
#endif

} // namespace

struct Atlas::Page {
    explicit Page(glm::ivec2 size, int levels = engine::levels) : texture(size, levels) {}

    gl::Texture texture;
    std::optional<AtlasSpace> space;
};

struct Atlas::Prepared {
    glm::ivec2 picture_size;
    std::vector<Bitmap> reductions;
    std::vector<Bounds> patches;
};

Atlas::Atlas() {
    white_ = upload(prepare(Bitmap({AtlasSpace::cell, AtlasSpace::cell}, Pixel{255})));
    white_.uv.min = white_.uv.max = white_.uv.at({0.5f, 0.5f});
}

Atlas::~Atlas() = default;

void Atlas::load(std::span<const Artwork* const> artworks) {
    std::vector<const Artwork*> missing;
    std::vector<std::packaged_task<Prepared()>> jobs;
    std::vector<std::future<Prepared>> results;
    for (const Artwork* artwork : artworks) {
        if (holds(*artwork) || std::ranges::count(missing, artwork)) continue;
        missing.push_back(artwork);
        results.push_back(jobs.emplace_back([artwork] { return prepare(artwork->paint()); }).get_future());
    }

    // Painted pictures wait in order for their upload. The painters keep only so far ahead of it, or a scene's
    // pictures would all be in memory at once, at four bytes a pixel and a third more for the reductions: one picture
    // a core, painted or waiting, keeps them all busy, and no more than `most_bytes_ahead` of them, as a large one
    // in painting takes twice its size. Room is taken before the job, so that whatever the upload waits for holds it.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::mutex mutex;
    std::condition_variable room;
    size_t next = 0, ahead = 0, bytes_ahead = 0;
    const auto bytes_of = [&](size_t job) {
        const glm::ivec2 size = missing[job]->painted_size();
        return size_t(size.x) * size_t(size.y) * sizeof(Pixel);
    };
    const auto fits = [&] {
        return next >= jobs.size() || ahead == 0 || (ahead < cores && bytes_ahead + bytes_of(next) <= most_bytes_ahead);
    };
    const auto work = [&] {
        for (;;) {
            size_t job = 0;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, fits);
                if ((job = next++) >= jobs.size()) return room.notify_one();
                ++ahead;
                bytes_ahead += bytes_of(job);
                // One painter is woken at a time, and wakes the next if there is room for it.
                if (fits()) room.notify_one();
            }
            // Moving the job out lets its pixels go as soon as they are uploaded.
            std::exchange(jobs[job], {})();
        }
    };
    std::vector<std::jthread> workers;
    if (jobs.size() == 1)
        work();
    else
        while (workers.size() < std::min(cores, jobs.size())) workers.emplace_back(work);

    for (size_t job = 0; job < missing.size(); ++job) {
        const size_t id = missing[job]->id;
        if (id >= places_.size()) places_.resize(id + 1);
        places_[id] = upload(results[job].get());
        {
            const std::lock_guard lock(mutex);
            --ahead;
            bytes_ahead -= bytes_of(job);
        }
        room.notify_one();
    }
#ifdef M_MMAP_THRESHOLD
    // What the painters freed lies in holes all over the heaps, where the top's trimming never reaches: give it back
    // after a scene's load, before the scene starts to allocate for itself.
    if (missing.size() > 1) malloc_trim(0);
#endif
}

void Atlas::keep_only(std::span<const Artwork* const> artworks) {
    std::vector<Place> kept(places_.size());
    for (const Artwork* artwork : artworks)
        if (holds(*artwork)) kept[artwork->id] = std::exchange(places_[artwork->id], {});
    for (const Place& place : std::exchange(places_, std::move(kept)))
        if (place.page && place.page->space) place.page->space->give_back(place.corner, place.size);
    std::erase_if(shared_pages_, [](const auto& page) { return page.use_count() == 1; });
}

const Atlas::Place& Atlas::place_of(const Artwork& artwork) {
    if (!holds(artwork)) load(std::array{&artwork});
    return places_[artwork.id];
}

bool Atlas::holds(const Artwork& artwork) const {
    return artwork.id < places_.size() && places_[artwork.id].texture != 0;
}

Atlas::Prepared Atlas::prepare(const Bitmap& bitmap) {
    const glm::ivec2 padded = (bitmap.size + 2 * margin + AtlasSpace::cell - 1) / AtlasSpace::cell * AtlasSpace::cell;
    Prepared prepared{bitmap.size, {}, {}};
    prepared.reductions.push_back(extruded(bitmap, margin, padded));
    while (prepared.reductions.size() < levels) prepared.reductions.push_back(halved(prepared.reductions.back()));
    if (bitmap.size.x * bitmap.size.y >= smallest_patched_area)
        prepared.patches = find_patches(prepared.reductions.back(), bitmap.size);
    // The patches are read from the smallest reduction; a picture that will have a page without reductions to itself
    // need not keep them while it waits for its upload.
    if (std::max(padded.x, padded.y) >= shortest_unreduced_side &&
        (padded.x * padded.y > largest_shared_area || std::max(padded.x, padded.y) > longest_shared_side))
        prepared.reductions.resize(1);
    return prepared;
}

Atlas::Place Atlas::upload(Prepared prepared) {
    loading::count(loading::Work::PictureUpload);
    Place place;
    place.size = prepared.reductions.front().size;
    find_room(place);
    gl::Texture& texture = place.page->texture;
    for (int level = 0; level < texture.levels(); ++level)
        texture.write(level, place.corner / (1 << level), prepared.reductions[level]);

    const glm::vec2 first = glm::vec2(place.corner + margin) / glm::vec2(texture.size());
    const glm::vec2 last = glm::vec2(place.corner + margin + prepared.picture_size) / glm::vec2(texture.size());
    place.texture = texture.id();
    place.uv = {{first.x, last.y}, {last.x, first.y}};
    place.patches = std::move(prepared.patches);
    return place;
}

void Atlas::find_room(Place& place) {
    const glm::ivec2 size = place.size;
    const bool crowded = !shared_pages_.empty() && shared_pages_[0]->space->free_share() < share_kept_for_small;
    if (size.x * size.y > (crowded ? largest_small_area : largest_shared_area) ||
        std::max(size.x, size.y) > longest_shared_side) {
        place.page = std::make_shared<Page>(size, std::max(size.x, size.y) >= shortest_unreduced_side ? 1 : levels);
        return;
    }
    for (size_t index = 0; !place.page; ++index) {
        // The pages after the first take what didn't fit on it, mostly small pictures: a full page would cost 90 MB.
        const int side = index == 0 ? AtlasSpace::side : AtlasSpace::side / 2;
        if (index == shared_pages_.size())
            shared_pages_.emplace_back(std::make_shared<Page>(glm::ivec2{side}))->space.emplace(side);
        if (const auto corner = shared_pages_[index]->space->take(size)) {
            place.page = shared_pages_[index];
            place.corner = *corner;
        } else if (index + 1 == shared_pages_.size() && shared_pages_[index]->space->free_share() == 1) {
            // Too large for an empty page of the smaller kind.
            place.page = std::make_shared<Page>(size);
        }
    }
}

} // namespace engine
