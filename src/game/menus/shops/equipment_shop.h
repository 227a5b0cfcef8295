#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class DynamicProfileImage;
class RingData;
struct CharacterData;

/// Puts a whole set of three rings on one hero for a price. A legendary ring the hero wears stays where it is.
class EquipmentShop : public Component {
public:
    /// The point that the camera follows on this page: low for the hero, high for the sets.
    Ref<Transform> SecretShopPoint;
    Ref<DynamicProfileImage> CharacterImage;
    Ref<Object> LeftRightButtons, CharacterEquipments;
    Ref<Text> CharacterSelector, EquipmentChanger;
    /// Health, power and cooldown, in that order.
    List<Ref<Object>> EquipmentButtons;
    List<Ref<Image>> HealthSetImages, PowerSetImages, CooldownSetImages;
    Ref<Transform> equipmentSelector;
    Ref<Transform> equipmentSelectorInitPoint, equipmentSelectorTarget;
    Sound Magic;
    int selectedSet = -1;
    int selectedCharacterSlotNumber = -1;
    bool selectComplete = false;
    Template<RingData> QuennhaleSword, QuennhaleShield;
    List<Template<RingData>> HealthSet, CooldownSet, PowerSet;
    int Price = 0;
    Color badColor = Color::hex(0xff5a7a);
    bool EquipmentSure = false;
    Ref<Transform> EquipmentLights;
    /// The heights of the camera point for the hero and for the sets, above where it rests.
    float CharacterHeight = -1.5f, SetHeight = 6;

    void SetChairShop();
    void ClickChangeCharacter(int changeValue);
    void ClickSelectThisCharacterButton();
    void SelectEquipment(int equipmentNumber);
    void ClickEquipmentChangerConfirm();
    void ClickEquipmentChangerBack();
    int GetCharacterCount() const;
    /// What putting on `after` in place of `before` does, as a line of the set picker.
    std::string CompareEqipment(const List<Ref<RingData>>& before, const List<Ref<RingData>>& after,
                                bool isSupportClass) const;

private:
    void on_create() override;
    void on_frame() override;
    void EnableCharacterSelector();
    void SetCharacterSelector();
    void SetSecretShopYPos(float Ypos);
    void ClickEquipmentChanger();
    Routine BlinkCharacterSelectorText();
    Routine ChangeEquipment();
    const List<Template<RingData>>& Set(int number) const;
    /// The picked set as it would be worn: the hero's legendary rings stay.
    List<Ref<RingData>> NewRings(const CharacterData& profile) const;

    bool changing_ = false;
    float rest_y_ = 0;
};
