#pragma once

#include "game/core/portraits/dynamic_profile_image.h"

/// Shows the icon of one skill of a profile, at the level that the profile has. Before it is learned, at level 1.
class DynamicWeaponImage : public Component {
public:
    /// `GameManager` follows member A of the party; any other type shows `characterSlotNumber`.
    ProfileType Type = ProfileType::GameManager;
    int characterSlotNumber = 0;
    /// 0 to 2.
    int WeaponNumber = 0;
    Maybe<Image> WeaponImage;
    Maybe<Sprite> WeaponSpriteRenderer;

private:
    void on_create() override { on_after_frame(); }
    void on_after_frame() override;
    Picture IconOf(const CharacterData& profile) const;
};
