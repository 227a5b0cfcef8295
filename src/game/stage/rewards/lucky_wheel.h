#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class RingChanger;
class RingData;

/// The prize wheel after a won stage. Each spin takes one prize off it.
class LuckyWheel : public Component {
public:
    static inline Ref<LuckyWheel> instance;

    int rollChance = 3;
    /// The slots are filled from the first list; in a later cycle they take all of the second.
    List<Template<RingData>> Prizes, NewGamePrizes;
    /// What is on the wheel, slot by slot.
    List<Template<RingData>> randomPrizes;
    MaybeTemplate<RingData> prizeGot;

    List<Ref<Image>> Slots;
    Ref<Object> Cursor;
    Ref<Text> bigText, smallText, hiddenText, rollText;
    Ref<Button> RollButton, homeButton;

    Ref<Object> PrizeAccept;
    Ref<Button> AcceptButton;
    Ref<Text> prizeInfo, equipmentSpecText;
    Ref<Image> prizeImage, equipmentImage;

    Ref<RingChanger> RingEquipMenu;
    Sound wheelSound, getSound;

    void PrizeSet();
    void Rolling();
    void ClickAcceptButton();

    /// What the won prize is worth in coins.
    int SellValue() const;
    void PayOut() const;

private:
    void on_create() override { instance = this; }
    void on_enable() override { SetSlots(); }

    void SetSlots();
    void PointAt(int slot, int named);
    Routine WheelRolling();
    /// Runs the cursor round from a slot, and leaves it on `pointedSlot`.
    Routine Spin(int first);
    void GetPrize(int idx);

    int rollTime = 0, pointedSlot = 0;
};
