#pragma once

#include "engine/render/picture.h"
#include "game/core/records/character_data.h"

/// The portraits of one class.
struct ProfilePictures {
    characterClass Class = characterClass::Knight;
    List<Picture> Sprites;
};

class ProfilePictureManager : public Component {
public:
    static inline Ref<ProfilePictureManager> instance;

    /// In the order of the classes: an entry's place counts, not its `Class`.
    List<ProfilePictures> Profiles;

    Picture GetSprite(int Class, int index) const { return Profiles[Class].Sprites[index]; }

private:
    void on_create() override { instance = this; }
};
