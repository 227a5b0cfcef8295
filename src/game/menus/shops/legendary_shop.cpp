/*
 * Sells a legendary ring to a hero who wears none, and swaps the page's buttons once nine such
 * rings are worn. A purchase goes from PurchaseEquipment through the ceremony in GetEquipment to
 * the hero picker and then the ring place picker; the coins leave only in SetRing. busy_ stays set
 * along that whole path, until SetRing finishes or the player backs out of the hero picker.
 * SetLegendaryShop puts the page back to rest at both ends.
 */
#include "game/menus/shops/legendary_shop.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/helper_functions.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/core/records/profiles.h"
#include "game/core/records/ring_data.h"
#include "game/core/sound/music_bookmark.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/pages.h"
#include "game/menus/shops/purse.h"

DESCRIBE(LegendaryShop, MobilePrice, ActualPrice, Info, Price, NotEnoughMoney, Quennhale, SquareLight, QuennhaleGleam,
         EquipmentLight, MagicStart, MagicEnd, BeforeColor, AfterColor, SecretShopPoint, RestHeight, PickerHeight,
         BeforeLegendButtons, AfterLegendButtons, Spears, Heads, selectedSlotNumber, PrevClip, PrevMusicPoint,
         CharacterSelect, EquipmentSlotSelect, Characters, CharacterSelectInfo, ringButtons, sellButton, ringSlotImages,
         ringSlotTexts, QuennhaleSword, QuennhaleShield, SetLegendaryShop, PurchaseEquipment, ClickCharacterSlot,
         ClickRingSlot, CharacterSelectBack, SlotSelectBack)

namespace {

/// As many legendary rings as there can be heroes.
constexpr int complete_count = 9;

} // namespace

// The rest positions must be recorded before SetLegendaryShop runs, because it places the ring and
// the camera point from them.
void LegendaryShop::on_create() {
    ActualPrice = MobilePrice;
    rest_y_ = SecretShopPoint->position().y;
    ring_rest_ = Quennhale->local_position();
    for (const Ref<Transform>& spear : Spears) spear_rest_.push_back(spear->local_position());
    SetLegendaryShop();
}

bool LegendaryShop::WearsLegendary(int slot) const {
    const CharacterData* profile = ProfileIn(slot);
    if (!profile) return false;
    return std::ranges::any_of(profile->equippedRings, [](const MaybeTemplate<RingData>& ring) {
        return ring && ring->Grade == Grade::Legendary;
    });
}

// Counts rings, not heroes: a hero with two would add 2. Purchases here add at most one for each
// hero, since a wearer is refused.
int LegendaryShop::LegendaryCount() const {
    int count = 0;
    for (int slot = 0; slot < GameManager::slot_count; ++slot)
        if (const CharacterData* profile = ProfileIn(slot))
            for (const MaybeTemplate<RingData>& ring : profile->equippedRings)
                count += ring && ring->Grade == Grade::Legendary;
    return count;
}

// Measured from the recorded rest height, so repeated calls do not add up.
void LegendaryShop::SetSecretShopYPos(float Ypos) {
    SecretShopPoint->set_y(rest_y_ + Ypos);
}

void LegendaryShop::SetLegendaryShop() {
    Price->text = "-" + grouped(ActualPrice);
    const bool complete = LegendaryCount() == complete_count;
    set_all_active(BeforeLegendButtons, !complete);
    set_all_active(AfterLegendButtons, complete);
    Info->text = text::get(complete ? "SecretShop/LegendaryComplete" : "SecretShop/LegendaryInfo");
    Info->set_active(true);
    NotEnoughMoney->set_active(false);
    SquareLight->set_active(false);
    // GetEquipment shrinks the light's width to 0. Without this reset the next purchase would show
    // no light.
    SquareLight->set_local_scale(vec3(1, SquareLight->local_scale().y, 1));
    Quennhale->set_local_position(ring_rest_);
    Quennhale->set_local_angle(180);
    Quennhale->color = BeforeColor;
    Quennhale->set_active(true);
    QuennhaleGleam->set_scale(0);
    SetSecretShopYPos(RestHeight);
}

void LegendaryShop::PurchaseEquipment() {
    if (busy_) return;
    if (GameManager::instance->gameData.coinData < ActualPrice) {
        NotEnoughMoney->set_active(true);
        return main_menu().PlayWarningSound();
    }
    busy_ = true;
    start(GetEquipment());
}

// Plays the ceremony in three steps of one second, then opens the hero picker with nothing paid
// yet. The page closed at the start is enabled again at the end, and hurry is matched by unhurry,
// so any new early exit has to undo both.
Routine LegendaryShop::GetEquipment() {
    hurry();
    // Nothing on the page answers while the ring rises.
    main_menu().CurrentPage().ClosePage();
    // Dividing by the ring's world scale turns the distances below into local ones: at a scale of
    // 0.5, a rise of 10 becomes 20 local units.
    const float world = Quennhale->world_scale().y;
    for (int spear = 0; spear < Spears.size(); ++spear) {
        // A spear with negative x moves right and any other moves left, so they close in on the
        // middle.
        const float side = spear_rest_[spear].x < 0 ? 1 : -1;
        tween::move_local(Spears[spear], spear_rest_[spear] + vec3(side * 1.5f / world, 0, 0), 1);
        // This is three full turns and 115 degrees, so from the -70 set at the end of this routine
        // a spear stops at 45.
        tween::turn_by(Spears[spear], 1195, 1);
    }
    set_all_active(BeforeLegendButtons, false);
    Info->set_active(false);
    SoundManager::instance->PlaySound(MagicStart);
    // The exchange returns the old flag, so a bookmark that still waits to be resumed is not
    // overwritten.
    if (!std::exchange(music_kept_, true)) bookmark_music(PrevClip, PrevMusicPoint);
    main_menu().ShakeCamera(3, 0.25f);
    tween::move_local_y(Quennhale, ring_rest_.y + 10 / world, 0.5f);
    tween::color(Quennhale, AfterColor, 1);
    tween::turn_by(Quennhale, 180 * dice::sign(), 1);
    tween::scale(QuennhaleGleam, 10, 1);
    co_await seconds(1);

    tween::move_local_y(Quennhale, ring_rest_.y + 2.5f / world, 1);
    for (int spear = 0; spear < Spears.size(); ++spear)
        tween::move_local_y(Spears[spear], spear_rest_[spear].y - 0.5f / world, 1);
    for (const Ref<Transform>& head : Heads) tween::turn_by(head, -15, 1);
    tween::scale(QuennhaleGleam, 2.5f, 1);
    co_await seconds(1);
    Quennhale->set_active(false);

    SoundManager::instance->PlaySound(MagicEnd);
    SquareLight->set_active(true);
    tween::scale_x(SquareLight, 0, 1);
    tween::move_local_y(Quennhale, ring_rest_.y + 100 / world, 1);
    for (int spear = 0; spear < Spears.size(); ++spear)
        tween::move_local_y(Spears[spear], spear_rest_[spear].y + 2.5f / world, 0.5f).ease(Ease::OutBounce);
    for (const Ref<Transform>& head : Heads) tween::turn_by(head, 15, 0.5f).ease(Ease::OutBounce);
    co_await seconds(1);

    CharacterSelectInfo->text = text::get("SecretShop/SelectCharacter");
    CharacterSelect->set_active(false);
    CharacterSelect->set_active(true);
    // The dimming is only a hint; ClickCharacterSlot does the refusing.
    for (int slot = 0; slot < Characters.size(); ++slot)
        HelperFunctions::SetAlpha(Characters[slot]->object(), !ProfileIn(slot) || WearsLegendary(slot) ? 0.25f : 1);
    EquipmentSlotSelect->set_active(false);
    for (int spear = 0; spear < Spears.size(); ++spear) {
        Spears[spear]->set_local_angle(-70);
        Spears[spear]->set_local_position(spear_rest_[spear]);
    }
    SetSecretShopYPos(PickerHeight);
    main_menu().CurrentPage().EnablePage();
    unhurry();
}

// The slot is stored before it is checked, so selectedSlotNumber can name an empty slot or a hero
// who already wears a legendary ring. ClickRingSlot therefore checks both again.
void LegendaryShop::ClickCharacterSlot(int i) {
    selectedSlotNumber = i;
    if (!ProfileIn(i)) return;
    if (WearsLegendary(i)) {
        CharacterSelectInfo->text = text::get("SecretShop/AlreadyEquiped");
        return main_menu().PlayWarningSound();
    }
    SetRingSlots();
    CharacterSelect->set_active(false);
    EquipmentSlotSelect->set_active(true);
    main_menu().PlayRandomButtonSound();
}

void LegendaryShop::SetRingSlots() {
    const CharacterData* profile = ProfileIn(selectedSlotNumber);
    if (!profile) return;
    sellButton->interactable = true;
    for (int place = 0; place < ringButtons.size(); ++place) {
        ringButtons[place]->interactable = true;
        const MaybeTemplate<RingData>& ring = profile->equippedRings[place];
        ringSlotImages[place]->set_active(bool(ring));
        if (ring) ringSlotImages[place]->image = ring->Icon->image;
        ringSlotTexts[place]->text = ring ? ring->Label() : text::get("GameUI/Empty");
    }
}

void LegendaryShop::ClickRingSlot(int i) {
    if (!ProfileIn(selectedSlotNumber) || WearsLegendary(selectedSlotNumber) || !ringButtons.has_index(i)) return;
    if (!ringButtons[i]->interactable) return;
    start(SetRing(i));
}

// Pays and overwrites whatever ring is in place i. The profile is dereferenced untested because
// ClickRingSlot has already checked it. Paid or not, the same ending runs: the music resumes, the
// page is reset and reopened, and busy_ is cleared.
Routine LegendaryShop::SetRing(int i) {
    GameManager& game = *GameManager::instance;
    hurry();
    main_menu().CurrentPage().ClosePage();
    sellButton->interactable = false;
    for (const Ref<Button>& button : ringButtons) button->interactable = false;
    CharacterData& profile = *ProfileIn(selectedSlotNumber);
    // The balance is looked at again here, where the coins go.
    if (pay(game.gameData.coinData, ActualPrice)) {
        // Coins and rings have separate save calls, so each change needs its own.
        game.SaveGameData();
        profile.equippedRings[i] = is_support(profile.GetClass()) ? QuennhaleShield : QuennhaleSword;
        game.SaveCharacterData(selectedSlotNumber);
        SetRingSlots();
        // SetRingSlots has just switched the buttons on while showing the new ring, so they are
        // switched off again for the closing wait.
        for (const Ref<Button>& button : ringButtons) button->interactable = false;
        sellButton->interactable = false;
        clone(EquipmentLight, ringSlotImages[i]->position());
        main_menu().PlayRandomButtonSound();
        SoundManager::instance->PlaySound(MagicEnd);
    } else {
        main_menu().PlayWarningSound();
    }
    co_await seconds(1.5f);
    resume_music(PrevClip, PrevMusicPoint);
    music_kept_ = false;
    co_await seconds(1);
    EquipmentSlotSelect->set_active(false);
    SetLegendaryShop();
    main_menu().CurrentPage().OpenPage();
    unhurry();
    busy_ = false;
}

// Leaves before any coins are taken, so there is nothing to give back. Clearing music_kept_ lets
// the next purchase take a fresh bookmark.
void LegendaryShop::CharacterSelectBack() {
    main_menu().PlayRandomButtonSound();
    if (music_kept_) resume_music(PrevClip, PrevMusicPoint);
    music_kept_ = false;
    CharacterSelect->set_active(false);
    SetLegendaryShop();
    main_menu().CurrentPage().ChangeSelected();
    busy_ = false;
}

// Goes back one picker only, so busy_ and the music bookmark stay as they are. The text is set
// again because an earlier click may have left the already-equipped notice there.
void LegendaryShop::SlotSelectBack() {
    CharacterSelectInfo->text = text::get("SecretShop/SelectCharacter");
    CharacterSelect->set_active(true);
    EquipmentSlotSelect->set_active(false);
    main_menu().PlayRandomButtonSound();
}
