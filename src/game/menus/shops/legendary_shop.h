#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class DynamicProfileImage;
class RingData;

/// Sells the legendary ring: a ceremony raises it, then the player picks a hero and a ring place for it.
/// The coins go only once the ring is in place.
class LegendaryShop : public Component {
public:
    int MobilePrice = 0;
    int ActualPrice = 0;
    Ref<Text> Info, Price;
    Ref<Object> NotEnoughMoney;
    /// The floating ring, its light pillar and its gleam.
    Ref<Image> Quennhale, SquareLight;
    Ref<Transform> QuennhaleGleam;
    /// Shines on the ring place that receives the ring.
    Template<Object> EquipmentLight;
    Sound MagicStart, MagicEnd;
    Color BeforeColor = Color::hex(0x9a94c0), AfterColor = Color::hex(0xffe066);
    /// The point that the camera follows on this page.
    Ref<Transform> SecretShopPoint;
    /// Its height at rest and over the pickers, above where it rests.
    float RestHeight = 0, PickerHeight = 40.4f;
    List<Ref<Object>> BeforeLegendButtons, AfterLegendButtons;
    List<Ref<Transform>> Spears, Heads;
    int selectedSlotNumber = -1;
    Sound PrevClip;
    float PrevMusicPoint = 0;
    Ref<Object> CharacterSelect, EquipmentSlotSelect;
    /// A portrait for each profile slot, in slot order.
    List<Ref<DynamicProfileImage>> Characters;
    Ref<Text> CharacterSelectInfo;
    List<Ref<Button>> ringButtons;
    Ref<Button> sellButton;
    List<Ref<Image>> ringSlotImages;
    List<Ref<Text>> ringSlotTexts;
    Template<RingData> QuennhaleSword, QuennhaleShield;

    void SetLegendaryShop();
    void PurchaseEquipment();
    void ClickCharacterSlot(int i);
    void ClickRingSlot(int i);
    void CharacterSelectBack();
    void SlotSelectBack();

private:
    void on_create() override;
    void SetSecretShopYPos(float Ypos);
    void SetRingSlots();
    Routine GetEquipment();
    Routine SetRing(int i);
    bool WearsLegendary(int slot) const;
    int LegendaryCount() const;

    float rest_y_ = 0;
    vec3 ring_rest_{0};
    List<vec3> spear_rest_;
    /// From the ceremony until the ring is in place or the pickers are left: every other press is ignored.
    bool busy_ = false;
    bool music_kept_ = false;
};
