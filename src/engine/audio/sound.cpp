/*
 * Resolves sound names to shared entries, and reads lengths from the rendered files when first
 * asked. A `Sound` is just a pointer to its entry, so copies compare equal and share one length
 * and one play count. `Sound::named` and `read_value` both look names up with `find_entry`, while
 * the systems measure music after a scene has loaded and clear the play counts on a reset.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sound_file.h"
#include "engine/content/library.h"
#include "engine/core/loading.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <map>

namespace engine {

struct Sound::Entry : Asset {
    // Mutable, since a `Sound` holds its entry as const, yet caches the length and counts plays
    // through it.
    mutable std::optional<float> length;
    mutable int plays = 0;
};

namespace {

// A map never moves its nodes, so the pointers inside sounds stay good while entries are added;
// none is erased.
std::map<std::string, Sound::Entry>& entries() {
    static std::map<std::string, Sound::Entry> entries;
    return entries;
}

bool names_music(const std::string& name) {
    return name.starts_with("music/");
}

const Sound::Entry* find_entry(const std::string& name) {
    if (const auto known = entries().find(name); known != entries().end()) return &known->second;
    // "hit" is looked for as sounds/hit.sox or .abc, "music/title" under its own name. A name
    // without a source leaves no entry, so it is looked for afresh next time.
    const std::string source = names_music(name) ? name : "sounds/" + name;
    if (content::find_file(source + ".sox").empty() && content::find_file(source + ".abc").empty()) return nullptr;
    Sound::Entry& entry = entries()[name];
    entry.name = name;
    return &entry;
}

std::string no_such_sound(const std::string& name) {
    return fmt::format("there is no sound '{}'", name);
}

// Where a piece of music is depends on its length, with or without a device: it is read with the scene.
const world::System measure_music(world::Phase::SceneLoaded, [] {
    for (const Sound sound : Sound::in_use()) {
        try {
            if (sound.is_music()) sound.length();
        } catch (const ContentError& error) {
            report_error(error.what());
        }
    }
});

const world::System forget_plays(world::Phase::Reset, [] {
    for (auto& [name, entry] : entries()) entry.plays = 0;
});

} // namespace

Sound Sound::named(const std::string& name) {
    const Entry* entry = find_entry(name);
    if (!entry) throw ContentError(no_such_sound(name));
    return Sound(entry);
}

std::vector<Sound> Sound::in_use() {
    std::vector<Sound> sounds;
    for (const Asset* asset : content::assets_in_use())
        if (const auto* entry = dynamic_cast<const Entry*>(asset)) sounds.push_back(Sound(entry));
    return sounds;
}

std::string Sound::name() const {
    return entry_ ? entry_->name : std::string();
}

bool Sound::is_music() const {
    return entry_ && names_music(entry_->name);
}

std::string Sound::file() const {
    return fmt::format("{}/{}.{}", content::audio_folder(), name(), is_music() ? "ogg" : "wav");
}

float Sound::length() const {
    if (!entry_) return 0;
    if (!entry_->length) {
        loading::count(loading::Work::FileRead);
        // When the file can't be read, this throws before the length is set, and the next call
        // tries again.
        entry_->length = float(SoundFile(file()).length());
    }
    return *entry_->length;
}

int Sound::times_played() const {
    return entry_ ? entry_->plays : 0;
}

// The sound must not be empty; `AudioSource` checks that before it calls.
void Sound::count_play() const {
    ++entry_->plays;
}

void read_value(Sound& sound, const Data& data, const Reader& reader) {
    sound = {};
    if (data.is_null() || data.as_text().empty()) return;
    sound.entry_ = find_entry(data.text);
    if (!sound) data.fail(no_such_sound(data.text));
    reader.use(*sound.entry_);
}

Data write_value(Sound sound) {
    return sound ? Data::quoted(sound.name()) : Data();
}

} // namespace engine
