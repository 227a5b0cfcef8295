#pragma once

#include "engine/render/picture.h"
#include "game/core/records/character_data.h"

/// What a widget follows: the party of the `GameManager`, one slot, or a class without a profile.
enum class ProfileType { GameManager, Fixed, Class };

/// Shows the portrait, class name and rings of a profile, always as the records have them.
class DynamicProfileImage : public Component {
public:
    ProfileType Type = ProfileType::GameManager;
    characterClass Class = characterClass::Knight;
    bool UltimateLook = false;
    /// Member A (0) or B (1) of the party, or the slot of a `Fixed` one. A negative one shows nothing.
    int profileNumber = 0;
    bool onlyShowLvMax = false;
    Maybe<Sprite> ProfileSpriteRenderer;
    Maybe<Text> ProfileName;
    Maybe<Image> ProfileImage;
    /// One for each ring place.
    List<Ref<Image>> equipmentImages;

private:
    void on_create() override { on_after_frame(); }
    void on_after_frame() override;

    const CharacterData* ShownProfile() const;
    int PortraitOf(const CharacterData& profile) const;
    void ShowPortrait(std::optional<int> index);
    void ShowRings(const CharacterData* profile);
};
