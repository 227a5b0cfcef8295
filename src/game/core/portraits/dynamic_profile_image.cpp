/*
 * Redraws a widget from the live records on creation and on every later update: the number is
 * resolved to a profile, the profile to a portrait index, and the index to picture and name.
 * `Class` is shared state between these steps, since the portrait choice and the name both read
 * it.
 */
#include "game/core/portraits/dynamic_profile_image.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/records/profiles.h"
#include "game/core/records/ring_data.h"
#include "game/core/services/profile_picture_manager.h"

DESCRIBE(DynamicProfileImage, Type, Class, UltimateLook, profileNumber, onlyShowLvMax, ProfileSpriteRenderer,
         ProfileName, ProfileImage, equipmentImages)

void DynamicProfileImage::on_after_frame() {
    // A widget of a bare class stops here, so its ring images are left as they are.
    if (Type == ProfileType::Class) return ShowPortrait(HasStrongerForm(Class) ? 1 : 0);

    const CharacterData* profile = ShownProfile();
    // Must come before `PortraitOf`, which reads the member `Class` and not the profile's own.
    // Without a profile the last class stays.
    if (profile) Class = profile->GetClass();
    ShowPortrait(profile ? std::optional(PortraitOf(*profile)) : std::nullopt);
    ShowRings(profile);
}

const CharacterData* DynamicProfileImage::ShownProfile() const {
    int slot = profileNumber;
    if (Type == ProfileType::GameManager && profileNumber >= 0) {
        const GameManager& game = *GameManager::instance;
        // A party number above 1 falls back to slot 0; a negative one skips this block and finds
        // no profile.
        slot = profileNumber == 0 ? game.selectedCharacterA : profileNumber == 1 ? game.selectedCharacterB : 0;
    }
    return onlyShowLvMax && !HasTopLevelProfile(slot) ? nullptr : ProfileIn(slot);
}

int DynamicProfileImage::PortraitOf(const CharacterData& profile) const {
    using enum characterClass;
    // These three have no stronger form, and so one portrait less.
    if (UltimateLook) return Class == Warrior || Class == Wizard || Class == Paladin ? 2 : 3;
    // Both later skills unlocked and a stronger form give 1 + 1 = 2; only one of the two gives 1,
    // neither 0.
    return int(profile.skill2Level != 0 && profile.skill3Level != 0) + int(HasStrongerForm(Class));
}

void DynamicProfileImage::ShowPortrait(std::optional<int> index) {
    const auto show = [&](const auto& graphic) {
        if (!graphic) return;
        // Without an index the graphic is only switched off and keeps its old picture.
        graphic->set_enabled(index.has_value());
        if (index) graphic->image = ProfilePictureManager::instance->GetSprite(int(Class), *index);
    };
    show(ProfileImage);
    show(ProfileSpriteRenderer);
    if (ProfileName) ProfileName->text = index ? ClassName(Class) : "";
}

void DynamicProfileImage::ShowRings(const CharacterData* profile) {
    for (int place = 0; place < equipmentImages.size(); ++place) {
        // `equipmentImages` may not be longer than `equippedRings`, as both are indexed by the
        // same place.
        const Ref<RingData> ring = profile ? profile->equippedRings[place] : nullptr;
        equipmentImages[place]->set_active(bool(ring));
        if (ring) equipmentImages[place]->image = ring->Icon->image;
    }
}
