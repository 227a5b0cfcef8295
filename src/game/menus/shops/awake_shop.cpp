/*
 * Sells the awakening of one class and plays the ceremony that follows. SetAwakeShop draws the
 * page from the saved flag, either as an offer or as an awakened class. PurchaseClass takes the
 * coins, sets the flag and saves, and only then starts Awakening, which is purely for show. The
 * ceremony closes the page while it runs, and at the end redraws it and opens it again.
 */
#include "game/menus/shops/awake_shop.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/records/class_names.h"
#include "game/core/sound/music_bookmark.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/pages.h"
#include "game/menus/shops/purse.h"

DESCRIBE(AwakeShop, classToAwake, MobilePrice, ActualPrice, Info, BeforeAwakeButtons, AfterAwakeButtons, NotEnoughMoney,
         VanilaCalss, AwakenedClass, ClassesToFloat, ParticleParent, ParticleA, ParticleB, SquareLight, MagicStart,
         MagicEnd, SecretShopPoint, Staffs, SetAwakeShop, PurchaseClass)

namespace {

/// How far the ceremony rises above the page, in world units.
constexpr float camera_rise = 43.5f, figure_rise = 50;

// Cuts the leading "Classes/" off the term, so that "Classes/Knight" becomes "Knight" and can also
// be joined into "Classes/AwakenedKnight".
std::string class_key(characterClass Class) {
    return class_term(Class).substr(std::string_view("Classes/").size());
}

} // namespace

void AwakeShop::on_create() {
    ActualPrice = MobilePrice;
    // The resting heights are taken once, before a ceremony moves the staffs, in the order of
    // Staffs.
    for (const Ref<Transform>& staff : Staffs) staff_rest_.push_back(staff->position().y);
    SetAwakeShop();
}

// Points into the game data, so PurchaseClass can set the flag through it. It is null for a class
// that can't be awakened.
bool* AwakeShop::AwakenedFlag() const {
    GameData& data = GameManager::instance->gameData;
    if (classToAwake == characterClass::Knight) return &data.awakenedKnightData;
    if (classToAwake == characterClass::Archer) return &data.awakenedArcherData;
    return nullptr;
}

void AwakeShop::SetAwakeShop() {
    // Everything goes off first and one branch switches its own parts on, so this works from
    // whatever state the page was in. It also takes down the notice about missing money.
    for (Ref<Object> part : {BeforeAwakeButtons, AfterAwakeButtons, NotEnoughMoney, VanilaCalss, AwakenedClass})
        part->set_active(false);
    ParticleParent->set_active(false);
    SquareLight->set_active(false);
    const bool* awakened = AwakenedFlag();
    const std::string name = class_key(classToAwake);
    if (awakened && *awakened) {
        AfterAwakeButtons->set_active(true);
        AwakenedClass->set_active(true);
        Info->text = text::get("SecretShop/AfterAwake", {{"ClassA", text::get("Classes/" + name)},
                                                         {"ClassB", text::get("Classes/Awakened" + name)}}) +
                     "\n\n" + text::get("SecretShop/AwakeEffect");
    } else {
        BeforeAwakeButtons->set_active(true);
        VanilaCalss->set_active(true);
        Info->text = text::get("SecretShop/BeforeAwake", {{"Class", text::get("Classes/" + name)}});
    }
}

void AwakeShop::PurchaseClass() {
    if (awakening_) return;
    GameManager& game = *GameManager::instance;
    if (game.gameData.coinData < ActualPrice) {
        NotEnoughMoney->set_active(true);
        return main_menu().PlayWarningSound();
    }
    bool* awakened = AwakenedFlag();
    // Checked before paying, so no coins go for a class that can't be awakened or already is.
    if (!awakened || *awakened) return;
    if (!pay(game.gameData.coinData, ActualPrice)) return main_menu().PlayWarningSound();
    game.AdjustClassUpgradeData(classToAwake);
    *awakened = true;
    game.AdjustClasses();
    // Saved before the ceremony begins, so the purchase doesn't depend on the ceremony reaching
    // its end.
    game.SaveGameData();
    awakening_ = true;
    start(Awakening());
}

Routine AwakeShop::Awakening() {
    // Paired with unhurry() near the end. An early return added in between would skip the second
    // half of the pair.
    hurry();
    for (int staff = 0; staff < Staffs.size(); ++staff) {
        // Each staff jumps 2.5 above its rest and springs back to it within a second.
        Staffs[staff]->set_y(staff_rest_[staff] + 2.5f);
        tween::move_y(Staffs[staff], staff_rest_[staff], 1).ease(Ease::OutElastic);
    }
    BeforeAwakeButtons->set_active(false);
    Info->text.clear();
    // Nothing on the page answers until the class has come down again.
    main_menu().CurrentPage().ClosePage();
    // These two live across the waits, so that resume_music gets back what bookmark_music filled
    // in.
    Sound clip;
    float point = 0;
    bookmark_music(clip, point);
    SoundManager::instance->PlaySound(MagicStart);
    main_menu().ShakeCamera(4.5f, 1);
    SquareLight->set_active(true);
    SquareLight->color.a = 1;
    tween::fade(SquareLight, 0, 0.5f);
    ParticleParent->set_active(true);
    // The point that the camera follows climbs 43.5 units in 7.5 seconds. The faster glide keeps
    // the rig close behind it.
    main_menu().speed = 25;
    // Taken before the tweens start, since the descent has to return to these exact heights.
    const float anchor = SecretShopPoint->position().y, figure = ClassesToFloat->position().y;
    tween::move_y(SecretShopPoint, anchor + camera_rise, 7.5f);
    tween::move_y(ClassesToFloat, figure + figure_rise, 7.5f);
    tween::turn_by(ClassesToFloat, 720, 7.5f);
    tween::turn_by(ParticleParent, -2880, 7.5f);
    tween::move_local_y(ParticleA, 0, 7.5f);
    tween::move_local_y(ParticleB, 0, 7.5f);
    co_await seconds(7.5f);

    // The light is made opaque and one frame is let through before the figures are swapped, so the
    // change happens behind it.
    SquareLight->color.a = 1;
    co_await end_of_frame();
    ParticleParent->set_active(false);
    VanilaCalss->set_active(false);
    AwakenedClass->set_active(true);
    SoundManager::instance->PlaySound(MagicEnd);
    tween::scale_x(SquareLight, 0, 1);
    co_await seconds(2);

    main_menu().speed = PagedMenu::defaultCamSpeed;
    tween::move_y(ClassesToFloat, figure, 2.5f);
    tween::move_y(SecretShopPoint, anchor, 2.5f);
    // This wait and the next add up to the 2.5 seconds of the descent, so the music returns while
    // the class is still coming down.
    co_await seconds(1.5f);
    resume_music(clip, point);
    co_await seconds(1);
    unhurry();
    SquareLight->set_active(false);
    // The flag is set by now, so this shows the awakened side. It runs before OpenPage, which then
    // enables the controls and gives the focus. Purchases are let in again last.
    SetAwakeShop();
    main_menu().CurrentPage().OpenPage();
    awakening_ = false;
}
