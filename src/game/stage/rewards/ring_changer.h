#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class LuckyWheel;

/// Where a ring won on the wheel is put on, or sold.
class RingChanger : public Component {
public:
    Ref<LuckyWheel> wheelMenu;
    Ref<Text> Announcement, sellText;
    Ref<Button> sellButton;
    List<Ref<Button>> ringButtons;
    List<Ref<Image>> ringImages;
    List<Ref<Text>> ringTexts;
    /// The won ring and its effect, to compare with the worn ones.
    Ref<Image> wonImage;
    Ref<Text> wonText;
    Sound ringSound, sellSound, errorSound;
    List<Sound> absorbSounds;

    void ClickRingSlot(int i);
    void Sell();

    /// The texts and the warning go by the party's first member, even where the second gets the ring.
    static bool LeaderIsSupport();
    /// The ring a profile wears in a slot, with its grade, or the word for an empty slot.
    static std::string GetEquipmentName(int selctedChar, int slotIndex);

private:
    void on_enable() override;
    void SetRingSlots();
    void ShowSlot(int i);
    void Refuse(std::string_view term);
    Routine SetRing(int i);
    void BackToWheel();

    bool areYouSure = false;
};
