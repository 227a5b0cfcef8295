#pragma once

#include "engine/scene/reflect.h"

namespace engine {

/// An effect ("hit") or a piece ("music/title"). An empty one is silence.
class Sound {
public:
    Sound() = default;
    /// A name without a source in the content is a `ContentError`.
    static Sound named(const std::string& name);
    /// The sounds that the running scene can come to need.
    static std::vector<Sound> in_use();

    explicit operator bool() const { return entry_ != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string name() const;
    bool is_music() const;
    /// Where the build rendered it.
    std::string file() const;
    /// In seconds. It is known without a sound device.
    float length() const;
    /// How often a source has started it in this run: what tests have for ears.
    int times_played() const;

    struct Entry;

private:
    friend class AudioSource;
    friend void read_value(Sound& sound, const Data& data, const Reader& reader);

    explicit Sound(const Entry* entry) : entry_(entry) {}
    void count_play() const;

    const Entry* entry_ = nullptr;
};

void read_value(Sound& sound, const Data& data, const Reader& reader);
Data write_value(Sound sound);

} // namespace engine
