/*
 * Lets the player pick a hero, choose one of three ring sets and pay to have it put on. The page
 * has two states, the hero picker and the set changer, and switching between them also moves the
 * point that the camera follows. A set is chosen with SelectEquipment, which shows what it would
 * change, and then confirmed, which asks about the price before ChangeEquipment pays and saves.
 * While that routine runs, changing_ turns the click handlers away. Legendary rings are kept
 * through it all, in the pictures, the comparison and the change itself.
 */
#include "game/menus/shops/equipment_shop.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "game/core/game_manager.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/core/records/profiles.h"
#include "game/core/records/ring_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/visibility/blink.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/pages.h"
#include "game/menus/shops/purse.h"

DESCRIBE(EquipmentShop, SecretShopPoint, CharacterImage, LeftRightButtons, CharacterEquipments, CharacterSelector,
         EquipmentChanger, EquipmentButtons, HealthSetImages, PowerSetImages, CooldownSetImages, equipmentSelector,
         equipmentSelectorInitPoint, equipmentSelectorTarget, Magic, selectedSet, selectedCharacterSlotNumber,
         selectComplete, QuennhaleSword, QuennhaleShield, HealthSet, CooldownSet, PowerSet, Price, badColor,
         EquipmentSure, EquipmentLights, CharacterHeight, SetHeight, SetChairShop, ClickChangeCharacter,
         ClickSelectThisCharacterButton, SelectEquipment, ClickEquipmentChangerConfirm, ClickEquipmentChangerBack,
         GetCharacterCount)

namespace {

// An empty place doesn't count as legendary, so a set may fill it.
bool is_legendary(const MaybeTemplate<RingData>& ring) {
    return ring && ring->Grade == Grade::Legendary;
}

// Adds an entry for each place, empty or not, so that positions still match the profile.
List<Ref<RingData>> worn(const CharacterData& profile) {
    List<Ref<RingData>> rings;
    for (const MaybeTemplate<RingData>& ring : profile.equippedRings) rings.push_back(ring);
    return rings;
}

} // namespace

void EquipmentShop::on_frame() {
    // The marker closes a share of the gap to its target each frame: with a delta of 0.02 that is
    // 15 * 0.02 = 0.3, or 30%. The clamp stops it at the target on a long frame.
    const vec3 from = equipmentSelector->position(), to = equipmentSelectorTarget->position();
    equipmentSelector->set_position(glm::mix(from, to, std::clamp(15 * timing::delta(), 0.f, 1.f)));
}

const List<Template<RingData>>& EquipmentShop::Set(int number) const {
    // Any number other than 0 and 1 gives the cooldown set, even the -1 that stands for no choice.
    // Callers have to rule that out first.
    return number == 0 ? HealthSet : number == 1 ? PowerSet : CooldownSet;
}

int EquipmentShop::GetCharacterCount() const {
    int count = 0;
    for (int slot = 0; slot < GameManager::slot_count; ++slot) count += ProfileIn(slot) != nullptr;
    return count;
}

void EquipmentShop::on_create() {
    rest_y_ = SecretShopPoint->position().y;
}

void EquipmentShop::SetSecretShopYPos(float Ypos) {
    // Measured from the resting height and not from the present one, so going back and forth
    // between the two states doesn't add up.
    SecretShopPoint->set_y(rest_y_ + Ypos);
}

void EquipmentShop::SetChairShop() {
    // ChangeEquipment reads the selected slot after its waits, so the slot must not be reset while
    // it runs.
    if (changing_) return;
    selectedCharacterSlotNumber = -1;
    EnableCharacterSelector();
}

void EquipmentShop::EnableCharacterSelector() {
    SetSecretShopYPos(CharacterHeight);
    CharacterSelector->set_active(true);
    EquipmentChanger->set_active(false);
    set_all_active(EquipmentButtons, false);
    equipmentSelector->set_active(false);
    LeftRightButtons->set_active(true);
    SetCharacterSelector();
    // Comes after the picker's parts are switched on again, so the focus returns to a page that is
    // ready for it.
    main_menu().CurrentPage().ChangeSelected();
}

void EquipmentShop::SetCharacterSelector() {
    const bool none = GetCharacterCount() == 0;
    CharacterSelector->text = text::get(none ? "SecretShop/YouHaveNoCharacters" : "SecretShop/PleaseSelectCharacter");
    // Slot -1, or a slot without a profile, counts as nobody picked and hides the portrait and the
    // rings.
    const bool picked = ProfileIn(selectedCharacterSlotNumber) != nullptr;
    CharacterImage->profileNumber = picked ? selectedCharacterSlotNumber : -1;
    CharacterImage->set_active(picked);
    CharacterEquipments->set_active(picked);
}

void EquipmentShop::ClickChangeCharacter(int changeValue) {
    if (changing_) return;
    // Also what lets the loop below end: it searches until it meets a filled slot, so there must
    // be at least one.
    if (GetCharacterCount() == 0) return main_menu().PlayWarningSound();
    const int slots = GameManager::slot_count;
    int slot = selectedCharacterSlotNumber;
    // With nobody picked, the search starts one step outside the range, so going forward tries
    // slot 0 first and going back tries the last slot.
    if (slot < 0) slot = changeValue > 0 ? -1 : slots;
    // Skips empty slots and wraps at both ends. With only slots 0 and 4 filled, a step forward
    // from 4 runs to the end and comes round to 0. A lone profile leads back to itself.
    do {
        slot += changeValue > 0 ? 1 : -1;
        if (slot >= slots) slot = 0;
        if (slot < 0) slot = slots - 1;
    } while (!ProfileIn(slot));
    selectedCharacterSlotNumber = slot;
    SetCharacterSelector();
    main_menu().PlayRandomButtonSound();
}

void EquipmentShop::ClickSelectThisCharacterButton() {
    if (changing_) return;
    if (!ProfileIn(selectedCharacterSlotNumber)) {
        start(BlinkCharacterSelectorText());
        return main_menu().PlayWarningSound();
    }
    CharacterSelector->set_active(false);
    ClickEquipmentChanger();
    main_menu().PlayRandomButtonSound();
}

Routine EquipmentShop::BlinkCharacterSelectorText() {
    co_await blink([this] { CharacterSelector->set_active(!CharacterSelector->object().active_self()); }, 5, 0.05f);
    // The blinking flips the text on and off, so it is switched on here whichever way the last
    // flip left it.
    CharacterSelector->set_active(true);
}

void EquipmentShop::ClickEquipmentChanger() {
    const CharacterData* profile = ProfileIn(selectedCharacterSlotNumber);
    if (!profile) return;
    SetSecretShopYPos(SetHeight);
    // The marker and its target both go to the starting point, so the marker doesn't glide in from
    // the last choice. It stays transparent until SelectEquipment fades it in.
    equipmentSelectorTarget->set_position(equipmentSelectorInitPoint->position());
    equipmentSelector->set_position(equipmentSelectorInitPoint->position());
    selectedSet = -1;
    selectComplete = false;
    EquipmentSure = false;
    equipmentSelector->set_active(true);
    equipmentSelector->get<Image>()->color.a = 0;
    LeftRightButtons->set_active(false);
    set_all_active(EquipmentButtons, true);

    // Support classes have the shield as their legendary piece and the others the sword. Its
    // picture stands in all three sets wherever the hero wears a legendary ring, because no set
    // would replace that ring.
    const Picture legendary = (is_support(profile->GetClass()) ? QuennhaleShield : QuennhaleSword)->Icon->image;
    // The order must match the numbers that Set() takes: health, power, cooldown.
    const List<const List<Ref<Image>>*> pictures{&HealthSetImages, &PowerSetImages, &CooldownSetImages};
    for (int set = 0; set < 3; ++set)
        for (int place = 0; place < StoredProfile::ring_places; ++place)
            (*pictures[set])[place]->image =
                is_legendary(profile->equippedRings[place]) ? legendary : Set(set)[place]->Icon->image;
    EquipmentChanger->set_active(true);
    EquipmentChanger->text = text::get("SecretShop/SelectEquipment");
    // The hero picker has gone out of sight, and the focus with it.
    focus::set(EquipmentButtons[0]->get<Button>());
}

// Lists what the hero would wear with the chosen set, for the comparison. It keeps legendary
// places just as ChangeEquipment does, so a change to the rule in one belongs in the other too.
// selectedSet must be chosen before the call.
List<Ref<RingData>> EquipmentShop::NewRings(const CharacterData& profile) const {
    List<Ref<RingData>> rings;
    const Ref<RingData> legendary = is_support(profile.GetClass()) ? QuennhaleShield : QuennhaleSword;
    for (int place = 0; place < StoredProfile::ring_places; ++place)
        rings.push_back(is_legendary(profile.equippedRings[place]) ? legendary
                                                                   : Ref<RingData>(Set(selectedSet)[place]));
    return rings;
}

void EquipmentShop::SelectEquipment(int equipmentNumber) {
    const CharacterData* profile = ProfileIn(selectedCharacterSlotNumber);
    if (changing_ || !profile || !EquipmentButtons.has_index(equipmentNumber)) return;
    // A new choice withdraws an earlier yes, so the price is asked about again for this set.
    EquipmentSure = false;
    selectedSet = equipmentNumber;
    selectComplete = true;
    tween::fade(equipmentSelector->get<Image>(), 1, 0.75f);
    equipmentSelectorTarget->set_position(EquipmentButtons[equipmentNumber]->position());
    EquipmentChanger->text = CompareEqipment(worn(*profile), NewRings(*profile), is_support(profile->GetClass()));
    main_menu().PlayRandomButtonSound();
}

std::string EquipmentShop::CompareEqipment(const List<Ref<RingData>>& before, const List<Ref<RingData>>& after,
                                           bool isSupportClass) const {
    // The totals are worked out for one class of each kind, the Healer for support and the Knight
    // for the rest, not for the hero's own class.
    const characterClass wearer = isSupportClass ? characterClass::Healer : characterClass::Knight;
    const RingTotals a(before, wearer), b(after, wearer);
    const int health = b.health - a.health;
    const int power = factor_percent(b.power) - factor_percent(a.power);
    // Subtracted the other way round from power, because a lower cooldown is the gain: from 100
    // percent to 90 gives 10 and reads as "- 10%". For support classes it is held at 0, which
    // leaves the line out.
    const int cooldown = isSupportClass ? 0 : factor_percent(a.cooldown) - factor_percent(b.cooldown);
    List<std::string> lines;
    if (health > 0) lines.push_back(fmt::format("{} + {}", text::get("Stat/Health"), health));
    // The value is negated because the minus is already in the text: a health change of -20 reads
    // "- 20". Losses are painted in badColor, gains are left plain.
    if (health < 0) lines.push_back(painted(fmt::format("{} - {}", text::get("Stat/Health"), -health), badColor));
    if (power > 0) lines.push_back(fmt::format("{} + {}%", text::get("Stat/Power"), power));
    if (power < 0) lines.push_back(painted(fmt::format("{} - {}%", text::get("Stat/Power"), -power), badColor));
    if (cooldown > 0) lines.push_back(fmt::format("{} - {}%", text::get("Stat/Cooltime"), cooldown));
    if (cooldown < 0)
        lines.push_back(painted(fmt::format("{} + {}%", text::get("Stat/Cooltime"), -cooldown), badColor));
    // Covers a set that changes nothing, and also guarantees that lines[0] exists below.
    if (lines.empty()) return painted(text::get("Stat/No_Effect"), badColor);
    std::string joined = lines[0];
    for (int line = 1; line < lines.size(); ++line) joined += " , " + lines[line];
    return joined;
}

void EquipmentShop::ClickEquipmentChangerConfirm() {
    if (changing_) return;
    if (!selectComplete || selectedSet < 0) {
        EquipmentChanger->text = text::get("SecretShop/PleaseSelectEquipment");
        return main_menu().PlayWarningSound();
    }
    const auto ask = [this] {
        EquipmentChanger->text = fmt::format("{} ( -{} {} )", text::get("SecretShop/EquipmentSure"), grouped(Price),
                                             text::get("0Essentials/Coins"));
        main_menu().PlayRandomButtonSound();
    };
    // A press that isn't confirmed yet ends here, with the price on show. The coins are looked at
    // only after that.
    if (!confirmed(EquipmentSure, ask)) return;
    if (GameManager::instance->gameData.coinData < Price) {
        EquipmentChanger->text = text::get("0Essentials/NotEnoughMoney");
        return main_menu().PlayWarningSound();
    }
    // Set before the routine starts, so that no click can change the hero or the set during its
    // waits.
    changing_ = true;
    start(ChangeEquipment());
}

Routine EquipmentShop::ChangeEquipment() {
    GameManager& game = *GameManager::instance;
    EquipmentChanger->set_active(false);
    main_menu().PlayApplySound();
    co_await seconds(0.25f);
    tween::scale_y(EquipmentLights, 1.5f, 0.25f);
    SoundManager::instance->PlaySoundHalf(Magic);
    co_await seconds(0.25f);

    // Looked up after the waits, so no pointer is held across them. The condition below tests the
    // profile before it calls pay, so no coins are taken without someone to wear the rings.
    CharacterData* profile = ProfileIn(selectedCharacterSlotNumber);
    // Checked again where the coins go: nothing is put on that can't be paid for.
    if (profile && pay(game.gameData.coinData, Price)) {
        for (int place = 0; place < StoredProfile::ring_places; ++place)
            if (!is_legendary(profile->equippedRings[place])) profile->equippedRings[place] = Set(selectedSet)[place];
        // The rings belong to the profile and the coins to the game data, so both have to be
        // saved.
        game.SaveCharacterData(selectedCharacterSlotNumber);
        game.SaveGameData();
    }
    tween::scale_y(EquipmentLights, 0, 0.25f);
    co_await seconds(0.25f);
    co_await seconds(0.5f);
    changing_ = false;
    // The slot is still selected, unlike after SetChairShop, so the picker returns with the hero
    // who has just been changed.
    EnableCharacterSelector();
}

void EquipmentShop::ClickEquipmentChangerBack() {
    if (changing_) return;
    EquipmentChanger->set_active(false);
    // Drops the choice of set but not the hero, who is still shown when the picker returns.
    selectComplete = false;
    EnableCharacterSelector();
    main_menu().PlayRandomButtonSound();
}
