/*
 * Lets the player put a won ring into one of a character's slots or sell it, then returns to the
 * wheel. Opening reads the prize and its effect text from `wheelMenu`, so the wheel must have set
 * both first. A click on a slot passes two checks before `SetRing` stores and saves the ring;
 * selling pays through the wheel. Both ways end in `BackToWheel`.
 */
#include "game/stage/rewards/ring_changer.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/records/ring_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/rewards/lucky_wheel.h"

DESCRIBE(RingChanger, wheelMenu, Announcement, sellText, sellButton, ringButtons, ringImages, ringTexts, wonImage,
         wonText, ringSound, sellSound, errorSound, absorbSounds, ClickRingSlot, Sell)

namespace {

int receiving_slot() {
    // In the extra area the second chosen character gets the ring, elsewhere the first.
    const GameManager& game = *GameManager::instance;
    return game.currentArea == Area::Extra ? game.selectedCharacterB : game.selectedCharacterA;
}

CharacterData& receiver() {
    return *GameManager::instance->characterSlots[receiving_slot()];
}

bool is_legendary(const Ref<RingData>& ring) {
    return ring && ring->Grade == Grade::Legendary;
}

} // namespace

bool RingChanger::LeaderIsSupport() {
    const GameManager& game = *GameManager::instance;
    return is_support(game.characterSlots[game.selectedCharacterA]->GetClass());
}

void RingChanger::on_enable() {
    // The warning is due again each time the menu opens, as the prize may be another one.
    areYouSure = false;
    Announcement->set_active(false);
    SetRingSlots();
}

void RingChanger::SetRingSlots() {
    wonImage->image = wheelMenu->prizeGot->Icon->image;
    wonText->text = wheelMenu->equipmentSpecText->text;
    // Undoes the locks that `ClickRingSlot` and `SetRing` left behind the last time.
    sellButton->interactable = true;
    sellText->text = fmt::format("{} ( {} )", text::get("GameUI/Sell"), wheelMenu->SellValue());
    for (int i = 0; i < ringButtons.size(); ++i) {
        ringButtons[i]->interactable = true;
        ShowSlot(i);
    }
}

void RingChanger::ShowSlot(int i) {
    const Ref<RingData> ring = receiver().equippedRings[i];
    ringImages[i]->set_active(bool(ring));
    if (ring) ringImages[i]->image = ring->Icon->image;
    ringTexts[i]->text = GetEquipmentName(receiving_slot(), i);
}

std::string RingChanger::GetEquipmentName(int selctedChar, int slotIndex) {
    const Ref<RingData> ring = GameManager::instance->characterSlots[selctedChar]->equippedRings[slotIndex];
    return ring ? ring->Label() : text::get("GameUI/Empty");
}

void RingChanger::Refuse(std::string_view term) {
    Announcement->text = text::get(term);
    Announcement->set_active(true);
    SoundManager::instance->PlaySound(errorSound);
}

void RingChanger::ClickRingSlot(int i) {
    // A worn legendary ring can't be replaced, whatever the prize is.
    if (is_legendary(receiver().equippedRings[i])) return Refuse("GameUI/LegendaryCant");
    // `std::exchange` runs last, so the flag is set just when the warning applies. The first click
    // is refused and the next one goes through, even on a different slot.
    if (LeaderIsSupport() && wheelMenu->prizeGot->coolTimeDecrease != 1 && !std::exchange(areYouSure, true))
        return Refuse("GameUI/SupportClassSure");
    // Locked together with the ring buttons in `SetRing`, so that during the one-second wait the
    // prize can't also be sold or put into a second slot.
    sellButton->interactable = false;
    start(SetRing(i));
}

Routine RingChanger::SetRing(int i) {
    GameManager& game = *GameManager::instance;
    for (const Ref<Button>& button : ringButtons) button->interactable = false;
    const Ref<RingData> prize = wheelMenu->prizeGot;
    // A legendary prize isn't worn as drawn: the receiver gets the legendary ring for its class.
    receiver().equippedRings[i] = is_legendary(prize) ? game.LegendaryRingFor(receiver().GetClass()) : prize;
    game.SaveCharacterData(receiving_slot());
    ShowSlot(i);
    // Two loops, out and back, leave the image at the scale it had.
    tween::scale(ringImages[i], 1.3f, 0.25f).loops(2, Loop::BackAndForth);
    SoundManager::instance->PlaySound(ringSound);
    co_await seconds(1);
    BackToWheel();
}

void RingChanger::Sell() {
    wheelMenu->PayOut();
    if (is_legendary(wheelMenu->prizeGot)) {
        for (const Sound& sound : absorbSounds) SoundManager::instance->PlaySound(sound);
        CameraManager::instance->ShakeCamera(0.5f, 1.5f);
    } else {
        SoundManager::instance->PlaySound(sellSound);
    }
    BackToWheel();
}

void RingChanger::BackToWheel() {
    set_active(false);
    // Switching the wheel on makes it lay out its slots again, now without this prize.
    wheelMenu->set_active(true);
}
