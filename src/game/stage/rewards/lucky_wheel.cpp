/*
 * Runs a prize wheel from filling its slots to handing over what was won. `PrizeSet` draws the
 * prizes and has to run before the screen is switched on, since `SetSlots` lays out whatever
 * `randomPrizes` holds at that moment. `Rolling` starts a routine that spends a chance, moves the
 * cursor and ends in `GetPrize`, which takes the prize off the wheel and swaps this screen for the
 * accept page. Accepting leads back here, directly or by way of the ring menu, and switching the
 * screen on lays out the slots anew.
 */
#include "game/stage/rewards/lucky_wheel.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/records/ring_data.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/rewards/ring_changer.h"

DESCRIBE(LuckyWheel, instance, rollChance, Prizes, NewGamePrizes, randomPrizes, prizeGot, Slots, Cursor, bigText,
         smallText, hiddenText, rollText, RollButton, homeButton, PrizeAccept, AcceptButton, prizeInfo,
         equipmentSpecText, prizeImage, equipmentImage, RingEquipMenu, wheelSound, getSound, Rolling, ClickAcceptButton)

namespace {

constexpr int free_spins = 2, full_wheel = 5;

std::string GetNameOfPrize(const RingData& prize) {
    if (prize.Type == RingType::ActualRing)
        return fmt::format("{} {}", grade_prefix(prize.Grade), text::get("Equipments/" + prize.ItemKey));
    if (prize.Type == RingType::FreeRoll) return fmt::format("{} + {}", text::get("Prize/Free_Roll"), free_spins);
    return prize.Label();
}

// Lists just the effects that differ from neutral, which is 0 for health and 1 for the two
// factors. Each line is added with a newline in front, and `substr(1)` drops the first of these. A
// support leader isn't shown the cooldown effect, so a ring with nothing else reads as having no
// effect.
std::string GetSpec(const RingData& ring) {
    std::string lines;
    if (ring.healthBonus != 0) lines += fmt::format("\n{} +{}", text::get("Stat/Health"), ring.healthBonus);
    if (ring.powerBonus != 1)
        lines += fmt::format("\n{}{}{}%", text::get("Stat/Power"), ring.powerBonus > 1 ? " +" : "",
                             factor_percent(ring.powerBonus));
    if (ring.coolTimeDecrease != 1 && !RingChanger::LeaderIsSupport())
        lines += fmt::format("\n{} {}%", text::get("Stat/Cooltime"), factor_percent(ring.coolTimeDecrease));
    return lines.empty() ? text::get("Stat/No_Effect") : lines.substr(1);
}

/// The cursor slows down toward the end of a spin.
float pause_after(int step) {
    // Over the 75 steps of a spin the pauses add up to 50 x 0.01 + 15 x 0.05 + 7 x 0.1 + 3 x 0.2 =
    // 2.55 seconds, before `pace` is applied.
    return step <= 50 ? 0.01f : step <= 65 ? 0.05f : step <= 72 ? 0.1f : 0.2f;
}

} // namespace

void LuckyWheel::PrizeSet() {
    const bool later_cycle = GameManager::instance->gameData.newGameCount != 0;
    if (later_cycle) rollChance = 3;
    // A reference to the member list, not a copy: each draw is erased from it, so an entry can't
    // be drawn twice, and a later call would go on with what is left.
    List<Template<RingData>>& pool = later_cycle ? NewGamePrizes : Prizes;
    while (!pool.empty() && randomPrizes.size() < Slots.size()) {
        const int drawn = dice::whole(0, pool.size());
        randomPrizes.push_back(pool[drawn]);
        pool.erase(pool.begin() + drawn);
    }
}

void LuckyWheel::SetSlots() {
    bigText->text = text::get("GameUI/Lucky_Wheel");
    rollText->text = text::get(rollTime != 0 ? "GameUI/RollAgain" : "GameUI/Roll") + " !";
    Cursor->set_active(false);
    // Prizes sit in the first slots without gaps. With five slots and three prizes left, slots 0
    // to 2 show and the last two are hidden.
    for (int slot = 0; slot < Slots.size(); ++slot) {
        Slots[slot]->set_active(randomPrizes.has_index(slot));
        Slots[slot]->set_scale(0);
        tween::scale(Slots[slot], 5, 0.5f);
        if (randomPrizes.has_index(slot)) Slots[slot]->image = randomPrizes[slot]->Icon->image;
    }

    // An empty wheel counts before a lack of chances, so a player who wins the last prize with the
    // last chance is congratulated.
    const bool emptied = randomPrizes.empty(), can_roll = !emptied && rollChance > 0;
    homeButton->set_active(true);
    RollButton->set_active(can_roll);
    if (can_roll) {
        // The opening line shows while the wheel holds exactly five prizes; at other sizes the
        // remaining chances are shown instead.
        smallText->text = randomPrizes.size() == full_wheel
                              ? text::get("GameUI/Test your luck !")
                              : fmt::format("{} : {}", text::get("GameUI/RollChanceRemain"), rollChance);
        hiddenText->text.clear();
        RollButton->select();
    } else {
        smallText->text = text::get(emptied ? "GameUI/You got everything" : "GameUI/You ran out of chance");
        hiddenText->text = text::get(emptied ? "GameUI/Congratulations !" : "GameUI/Hope you got something nice");
        tween::scale(homeButton, 3, 0.5f);
        homeButton->select();
    }
}

void LuckyWheel::Rolling() {
    if (rollChance > 0) start(WheelRolling());
}

// The cursor's slot and the prize named are separate, so that the run-up of a spin can pass over
// other slots while naming the one it is heading for.
void LuckyWheel::PointAt(int slot, int named) {
    pointedSlot = slot;
    Cursor->set_position(Slots[slot]->position());
    hiddenText->text = GetNameOfPrize(*randomPrizes[named]);
}

Routine LuckyWheel::WheelRolling() {
    // Spent before the check below, which therefore adds 1 back. With 3 chances and 5 prizes, 2 +
    // 1 is less than 5 and the wheel spins; with 3 chances and 3 prizes, slot 0 is given at once.
    // Outside the classic area slot 0 is always given.
    --rollChance;
    Cursor->set_active(true);
    // With both buttons hidden, the player can't press for a second spin or leave while this one
    // runs.
    RollButton->set_active(false);
    homeButton->set_active(false);
    bigText->text.clear();
    smallText->text = text::get("GameUI/You got ...");

    // No spin where the spins left would win everything anyway.
    if (GameManager::instance->currentArea != Area::Classic || rollChance + 1 >= randomPrizes.size())
        PointAt(0, 0);
    else
        co_await Spin(dice::whole(0, randomPrizes.size()));

    SoundManager::instance->PlaySound(getSound);
    tween::scale(Cursor, 7, 0.25f);
    co_await seconds(0.25f);
    tween::scale(Cursor, 5, 0.25f);
    co_await seconds(0.5f);
    GetPrize(pointedSlot);
}

// Moves from slot 0 up to `first`, then 75 steps on, wrapping round. The spin ends on (`first` +
// 75) modulo the number of prizes: with 5 that is `first` itself, with 4 and a `first` of 1 it is
// slot 0.
Routine LuckyWheel::Spin(int first) {
    const GameData& progress = GameManager::instance->gameData;
    const bool seasoned = progress.newGameCount != 0 || progress.maxLevelProfileCountData != 0;
    const float pace = seasoned ? 0.5f : 1;
    // Counts real spins alone, so the button doesn't offer to roll "again" after a prize given
    // without one.
    ++rollTime;
    if (seasoned)
        SoundManager::instance->PlaySoundFast(wheelSound);
    else
        SoundManager::instance->PlaySound(wheelSound);

    for (int slot = 0; slot < first; ++slot) {
        PointAt(slot, first);
        co_await seconds(0.01f * pace);
    }
    for (int step = 1; step <= 75; ++step) {
        const int slot = (first + step) % randomPrizes.size();
        PointAt(slot, slot);
        co_await seconds(pause_after(step) * pace);
    }
    co_await seconds(0.25f * pace);
}

void LuckyWheel::GetPrize(int idx) {
    // Taken out before the erase, after which `idx` stands for the next prize or for none.
    prizeGot = randomPrizes[idx];
    randomPrizes.erase(randomPrizes.begin() + idx);

    const bool ring = prizeGot->Type == RingType::ActualRing;
    prizeImage->set_active(!ring);
    equipmentImage->set_active(ring);
    (ring ? equipmentImage : prizeImage)->image = prizeGot->Icon->image;
    if (ring) equipmentSpecText->text = GetSpec(*prizeGot);
    prizeInfo->text =
        text::get("GameUI/You got ...") + " " +
        (prizeGot->Type == RingType::Sellable ? fmt::format("{} {}", SellValue(), text::get("0Essentials/Coins"))
                                              : GetNameOfPrize(*prizeGot));

    // This is the last step of `WheelRolling`, so the routine has nothing left to do when its
    // screen goes off.
    set_active(false);
    PrizeAccept->set_active(true);
    AcceptButton->interactable = true;
}

int LuckyWheel::SellValue() const {
    // Difficulty counts up to 2, so the price is multiplied by 1, 2 or 3: at difficulty 4, a price
    // of 100 pays (2 + 1) x 100 = 300. Needs a `prizeGot`.
    return (std::min(GameManager::instance->gameData.Difficulty, 2) + 1) * prizeGot->Price;
}

void LuckyWheel::PayOut() const {
    GameManager::instance->gameData.AddCoins(SellValue());
    GameManager::instance->SaveGameData();
}

void LuckyWheel::ClickAcceptButton() {
    PrizeAccept->set_active(false);
    // The wheel stays off here; the ring menu switches it back on when it closes.
    if (prizeGot->Type == RingType::ActualRing) return RingEquipMenu->set_active(true);
    // The spin that won this cost one chance, so the player comes out one ahead.
    if (prizeGot->Type == RingType::FreeRoll) rollChance += free_spins;
    if (prizeGot->Type == RingType::Sellable) {
        PayOut();
        SoundManager::instance->PlaySound(RingEquipMenu->sellSound);
    }
    set_active(true);
}
