#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Melee;

/// The ultimate attack's shop. Its key wakes a tombstone that answers only nine top-level heroes who each wear a
/// legendary ring; then the attack can be bought, for a fortune, with a long ceremony.
class LasthaleShop : public Component {
public:
    static constexpr int price = 5'000'000;

    Sound PrevClip;
    float PrevMusicPoint = 0;
    Ref<Text> Info, Price;
    /// Shown while the key is missing, once it is found, and once the attack is bought.
    Ref<Object> Locked, Unlocked, Activated;
    /// The try buttons, and the buy and stop buttons of a try that worked.
    Ref<Object> ButtonsA, ButtonsB;
    /// A figure for each profile slot: child 1 holds its sword in child 0, child 2 is its dialogue.
    List<Ref<Object>> Characters;
    Ref<Object> NotEnoughMoney;
    List<Ref<Image>> Swords;
    List<Ref<Text>> CharacterDialogues;
    Sound Warp, MagicStart, Warning, ExplosionSound;
    /// The tombstone, and the mark on it while the key is found.
    List<Ref<Image>> TombstoneSprites;
    Template<Object> TombstoneExplosion, TombstoneExplosionBig, TombstoneDestroyParticle, CharacterDashEffect;
    Color PlayerColor = Color::hex(0x7ff3ff);
    Ref<Image> SqureLight;
    List<Sound> LazerSounds;
    int DashNumber = 0;
    /// 0 or 1: which description the attack's text shows.
    int InfoNumber = 0;
    Ref<Text> SkillInfo;
    Template<Melee> HaleMelee;

    static int GetPrice() { return price; }
    void SetShop();
    void ClickBack();
    void ClickTry();
    void ClickPurchase();
    void ClickStop();
    void ClickInfo();

private:
    void on_create() override;
    void SetSkillInfo();
    void ResetAllCharacters();
    void CharacterDash();
    Routine Trying();
    Routine TombstoneResponsing();
    Routine Purchasing();
    Routine Stoping();
    Routine Reseting();
    void ShowLine(const std::string& line, float size);

    RoutineHandle Response;
    List<float> dialogue_rest_;
    bool busy_ = false;
};
