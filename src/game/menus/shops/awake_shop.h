#pragma once

#include "engine/audio/sound.h"
#include "game/core/records/character_data.h"

/// Coins awaken the Knight or the Archer for good, with a long ceremony that rises far above the page and back.
class AwakeShop : public Component {
public:
    /// Only the Knight and the Archer can be awakened.
    characterClass classToAwake = characterClass::Knight;
    int MobilePrice = 0;
    int ActualPrice = 0;
    Ref<Text> Info;
    Ref<Object> BeforeAwakeButtons, AfterAwakeButtons, NotEnoughMoney;
    /// The class before and after.
    Ref<Object> VanilaCalss, AwakenedClass;
    /// What rises and spins during the ceremony.
    Ref<Transform> ClassesToFloat;
    Ref<Transform> ParticleParent, ParticleA, ParticleB;
    Ref<Image> SquareLight;
    Sound MagicStart, MagicEnd;
    /// The point that the camera follows on this page.
    Ref<Transform> SecretShopPoint;
    List<Ref<Transform>> Staffs;

    void SetAwakeShop();
    void PurchaseClass();

private:
    void on_create() override;
    Routine Awakening();
    bool* AwakenedFlag() const;

    List<float> staff_rest_;
    bool awakening_ = false;
};
