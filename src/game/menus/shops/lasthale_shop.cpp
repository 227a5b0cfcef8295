/*
 * Runs a shop page whose stage is lastHale in the game data: 0 shows the locked panel, 1 lets the
 * player try, 2 shows the attack as bought. Trying either opens the buy and stop buttons or ends
 * in Reseting, and from those buttons Purchasing or Stoping goes on. A click sets busy_ before it
 * starts one of these routines, and further clicks on try, buy, stop and back are turned away
 * until it is cleared. Response loops beside them until Stoping or Purchasing stops it.
 */
#include "game/menus/shops/lasthale_shop.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/records/profiles.h"
#include "game/core/records/ring_data.h"
#include "game/core/sheets.h"
#include "game/core/sound/music_bookmark.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/shops/purse.h"

DESCRIBE(LasthaleShop, PrevClip, PrevMusicPoint, Info, Price, Locked, Unlocked, Activated, ButtonsA, ButtonsB,
         Characters, NotEnoughMoney, Swords, CharacterDialogues, Warp, MagicStart, Warning, ExplosionSound,
         TombstoneSprites, TombstoneExplosion, TombstoneExplosionBig, TombstoneDestroyParticle, CharacterDashEffect,
         PlayerColor, SqureLight, LazerSounds, DashNumber, InfoNumber, SkillInfo, HaleMelee, SetShop, ClickBack,
         ClickTry, ClickPurchase, ClickStop, ClickInfo)

namespace {

/// In canvas units: where a sword hangs out of sight above its figure, and the heights of the dialogue marks.
constexpr float sword_high = 17.5f / 0.0374f, dialogue_low = 7 / 0.0374f, dialogue_up = 10 / 0.0374f,
                dialogue_high = 15 / 0.0374f;

GameData& progress() {
    return GameManager::instance->gameData;
}

// Gives the first legendary ring in place order, or null for an empty slot, a hero of level 10 or
// lower, or a hero without such a ring. Since null has several causes, Trying asks top_level first
// to tell who deserves a question mark.
const RingData* legendary_of(int slot) {
    const CharacterData* profile = ProfileIn(slot);
    if (!profile || profile->Level <= 10) return nullptr;
    for (const MaybeTemplate<RingData>& ring : profile->equippedRings)
        if (ring && ring->Grade == Grade::Legendary) return ring.get();
    return nullptr;
}

bool top_level(int slot) {
    const CharacterData* profile = ProfileIn(slot);
    return profile && profile->Level > 10;
}

// Fades the words in for one second and out for the next, so a line lasts two seconds. The
// starting height is not set here, so the caller must have the dialogue low beforehand. The
// callback checks its reference because the text may be gone by then.
void say(Text& dialogue, const char* words, float rise_to) {
    dialogue.text = words;
    dialogue.color.a = 0;
    tween::fade(Ref<Text>(&dialogue), 1, 1).on_complete([line = Ref<Text>(&dialogue)] {
        if (line) tween::fade(line, 0, 1);
    });
    tween::move_local_y(Ref<Text>(&dialogue), rise_to, 1);
}

} // namespace

// The sword and dialogue lists are rebuilt from the children of each figure, so one index names
// the figure, its sword, its dialogue and its profile slot. Both must be filled before
// ResetAllCharacters, which indexes them.
void LasthaleShop::on_create() {
    Swords.clear();
    CharacterDialogues.clear();
    for (const Ref<Object>& figure : Characters) {
        const Ref<Image> sword = figure->children().at(1)->children().at(0)->get<Image>();
        sword->set_local_position(vec3(0, sword_high, 0));
        Swords.push_back(sword);
        CharacterDialogues.push_back(figure->children().at(2)->get<Text>());
    }
    const int state = progress().lastHale;
    TombstoneSprites[0]->set_active(state != 2);
    TombstoneSprites[1]->set_active(state == 1);
    Locked->set_active(state == 0);
    Unlocked->set_active(state == 1);
    Activated->set_active(state == 2);
    SetSkillInfo();
    Price->text = grouped(price);
    ResetAllCharacters();
}

void LasthaleShop::SetSkillInfo() {
    const std::string key = InfoNumber == 0 ? "Treasure/LasthaleInfo" : "Treasure/LasthaleExtraInfo";
    SkillInfo->text = text::get(key, {{"DamageAmount", grouped(sheet_of<BlowSheet>(HaleMelee).extra_power())},
                                      {"EquipmentName", text::get("Equipments/Quennhale")}});
}

void LasthaleShop::ClickInfo() {
    InfoNumber = 1 - InfoNumber;
    SetSkillInfo();
    main_menu().PlayRandomButtonSound();
}

void LasthaleShop::SetShop() {
    Info->text = text::get("SecretShop/LasthaleTryInfo");
    SoundManager::instance->changeSpeed = 1.25f;
    // ClickBack hands the same two fields to resume_music, so entering and leaving belong
    // together.
    bookmark_music(PrevClip, PrevMusicPoint);
    main_menu().zoom = 5;
}

void LasthaleShop::ClickBack() {
    if (busy_) return;
    SoundManager& sound = *SoundManager::instance;
    sound.changeSpeed = 2.5f;
    main_menu().zoom = 0;
    main_menu().ChangePageNumber(menu_page::lobby);
    main_menu().ClickBackToLobbyButton();
    sound.ChangePitchInstantly(1);
    resume_music(PrevClip, PrevMusicPoint);
}

void LasthaleShop::ShowLine(const std::string& line, float size) {
    Info->size = size;
    Info->text = line;
}

void LasthaleShop::ClickTry() {
    if (busy_ || progress().lastHale != 1) return;
    busy_ = true;
    start(Trying());
}

// Tests the slots a quarter second apart and counts heroes above level 10 who wear a legendary
// ring. The count must equal profile_slots, so a single empty slot or missing ring leads to the
// failure text. On success busy_ is cleared here, once the buy and stop buttons are shown; on
// failure Reseting clears it.
Routine LasthaleShop::Trying() {
    ButtonsA->set_active(false);
    Info->text.clear();
    int count = 0;
    for (int slot = 0; slot < Characters.size(); ++slot) {
        if (top_level(slot)) {
            Object& figure = *Characters[slot];
            const Ref<Object> holder = figure.children().at(1);
            if (const RingData* ring = legendary_of(slot)) {
                Swords[slot]->image = ring->Icon->image;
                ++count;
                const float tilt = 45 * dice::sign();
                tween::rotate_local(Characters[slot], tilt, 0.25f).on_complete([figure = Characters[slot]] {
                    if (figure) tween::rotate_local(figure, 0, 0.25f);
                });
                tween::turn_by(Swords[slot], 360 * dice::sign(), 1);
                // The holder starts at 180 degrees, so half a turn either way ends at 0 or 360,
                // which look the same. The sword's full turn likewise ends where it began.
                tween::turn_by(holder, 180 * dice::sign(), 1);
                tween::move_local_y(Swords[slot], 0, 1);
                tween::fade(Swords[slot], 1, 1);
                SoundManager::instance->PlaySound(Warp);
            } else {
                say(*CharacterDialogues[slot], "?", dialogue_up);
            }
        }
        co_await seconds(0.25f);
    }
    co_await seconds(1);
    ShowLine("", 150);
    for (int dot = 0; dot < 5; ++dot) {
        Info->text += ".";
        co_await seconds(0.5f);
    }
    co_await seconds(1.5f);

    if (count == GameManager::profile_slots) {
        ShowLine("!!!", 150);
        // The handle is kept because this routine never ends on its own.
        Response = start(TombstoneResponsing());
        co_await seconds(3);
        const List<float> sizes{60, 45, 75};
        for (int line = 0; line < 3; ++line) {
            ShowLine(text::get(fmt::format("SecretShop/LasthalePowerInfo{}", line + 1)), sizes[line]);
            co_await seconds(2.5f);
        }
        ButtonsB->set_active(true);
        busy_ = false;
    } else {
        SoundManager::instance->PlaySound(Warning);
        ShowLine(text::get("SecretShop/LasthaleFailed"), 45);
        co_await seconds(2.5f);
        co_await Reseting();
    }
}

// Each pass pops the stone and then shakes the camera 20 times, 0.2 seconds apart, about four
// seconds in all. The frame waited after setting the small scale lets it take effect before the
// tween grows it back.
Routine LasthaleShop::TombstoneResponsing() {
    while (true) {
        const Ref<Image> stone = TombstoneSprites[0];
        stone->set_scale(2.5f / 3);
        co_await next_frame();
        tween::scale(stone, 1, 1).ease(Ease::OutBounce);
        clone(TombstoneExplosion, TombstoneSprites[1]->position());
        SoundManager::instance->PlaySoundHalf(MagicStart);
        for (int tickle = 0; tickle < 20; ++tickle) {
            main_menu().ShakeCamera(0.2f, 0.15f);
            co_await seconds(0.2f);
        }
    }
}

void LasthaleShop::ClickStop() {
    if (busy_) return;
    busy_ = true;
    start(Stoping());
}

Routine LasthaleShop::Stoping() {
    Response.stop();
    SoundManager::instance->PlaySound(Warning);
    ButtonsB->set_active(false);
    ShowLine("...", 150);
    co_await seconds(1.5f);
    ShowLine(text::get("SecretShop/LasthaleStop"), 45);
    co_await seconds(2.5f);
    co_await Reseting();
}

// Common end of a failed try and a stopped one: the swords leave, the page returns to its first
// text and busy_ is cleared last.
Routine LasthaleShop::Reseting() {
    for (int slot = 0; slot < Characters.size(); ++slot) {
        if (!top_level(slot)) continue;
        // A question mark from the try is still up at dialogue_up, so the text goes back down
        // before say lifts it again.
        CharacterDialogues[slot]->set_local_y(dialogue_low);
        tween::move_local_y(Swords[slot], sword_high, 0.25f);
        tween::fade(Swords[slot], 0, 0.25f);
        SoundManager::instance->PlaySoundFast(Warp);
        co_await seconds(0.1f);
        say(*CharacterDialogues[slot], "...", dialogue_high);
    }
    // The last dialogue needs one second to fade in and one to fade out, so it is gone before the
    // texts are cleared.
    co_await seconds(2);
    ResetAllCharacters();
    ShowLine(text::get("SecretShop/LasthaleTryInfo"), 45);
    ButtonsA->set_active(true);
    busy_ = false;
}

// Restores the pose that Trying starts from. The turns there are relative, so without the fixed
// angles set here a second try would end with holders upside down.
void LasthaleShop::ResetAllCharacters() {
    NotEnoughMoney->set_active(false);
    for (int slot = 0; slot < Characters.size(); ++slot) {
        Text& dialogue = *CharacterDialogues[slot];
        dialogue.text.clear();
        dialogue.set_local_y(dialogue_low);
        dialogue.color.a = 0;
        Characters[slot]->children().at(1)->set_local_angle(180);
        Swords[slot]->set_local_angle(0);
        Swords[slot]->set_local_position(vec3(0, sword_high, 0));
        Swords[slot]->color.a = 0;
    }
}

void LasthaleShop::ClickPurchase() {
    if (busy_) return;
    // Exactly 5,000,000 coins are enough. This is a first look only; nothing is taken until
    // Purchasing calls pay.
    if (progress().coinData < price) {
        NotEnoughMoney->set_active(true);
        return SoundManager::instance->PlaySound(Warning);
    }
    busy_ = true;
    start(Purchasing());
}

// Plays the ceremony first and takes the coins near its end, once the cover is up. The panels are
// then set from lastHale, so they follow whether the payment went through.
Routine LasthaleShop::Purchasing() {
    SoundManager& sound = *SoundManager::instance;
    Info->text.clear();
    NotEnoughMoney->set_active(false);
    Response.stop();
    ButtonsB->set_active(false);
    // Six seconds match the three blasts below, which each wait 0.5 and then 1.5 seconds.
    for (const Ref<Image>& stone : TombstoneSprites) tween::color(stone, PlayerColor, 6);
    const Ref<Image> stone = TombstoneSprites[0];
    for (int blast = 0; blast < 3; ++blast) {
        stone->set_scale(0.5f / 3);
        co_await next_frame();
        tween::scale(stone, 1, 1).ease(Ease::OutElastic);
        main_menu().ShakeCamera(2, 0.5f);
        for (int echo = 0; echo < 2; ++echo) {
            clone(TombstoneExplosionBig, TombstoneSprites[1]->position());
            sound.PlaySoundFast(MagicStart);
            sound.PlaySoundFast(ExplosionSound);
            co_await seconds(echo == 0 ? 0.5f : 1.5f);
        }
    }
    for (const Ref<Image>& sword : Swords) sword->set_active(false);
    SqureLight->set_active(true);
    tween::scale_x(SqureLight, 0, 1);
    sound.PlaySoundSlow(MagicStart);
    sound.PlaySound(ExplosionSound);
    main_menu().ShakeCamera(2, 2.5f);
    clone(TombstoneDestroyParticle, TombstoneSprites[1]->position());
    for (const Ref<Image>& part : TombstoneSprites) part->set_active(false);
    co_await seconds(2);

    // The figures start in slot order, a quarter second apart, and each rises for one second.
    // Their callbacks therefore arrive in that order, and a counter starting at 0 is enough to
    // name the figure that is due.
    DashNumber = 0;
    for (const Ref<Object>& figure : Characters) {
        tween::move_y(figure, figure->position().y + 5, 1).on_complete([this] { CharacterDash(); });
        tween::rotate_local(figure, 45 * dice::sign(), 1);
        sound.PlaySoundFastHalf(Warp);
        co_await seconds(0.25f);
    }
    co_await seconds(0.5f);

    sound.PlaySoundSlow(MagicStart);
    sound.PlaySoundSlow(ExplosionSound);
    main_menu().Cover->color = PlayerColor;
    main_menu().Cover->set_active(true);
    co_await next_frame();

    // Looked at again here, where the coins go.
    if (pay(progress().coinData, price)) {
        // Set before the save, so that one call covers both the lower balance and the purchase.
        progress().lastHale = 2;
        GameManager::instance->SaveGameData();
    }
    co_await seconds(2);
    // The fade outlives this routine, so the callback looks the manager up again and does nothing
    // if it is gone.
    tween::fade(main_menu().Cover, 0, 3).on_complete([] {
        if (MainMenuManager::instance) MainMenuManager::instance->DisableCover();
    });
    Unlocked->set_active(progress().lastHale != 2);
    Activated->set_active(progress().lastHale == 2);
    SetSkillInfo();
    busy_ = false;
}

void LasthaleShop::CharacterDash() {
    if (!Characters.has_index(DashNumber)) return;
    main_menu().ShakeCamera(0.2f, 1);
    Object& figure = *Characters[DashNumber];
    figure.children().at(1)->set_active(false);
    figure.set_active(false);
    clone(CharacterDashEffect, figure.position());
    for (const Sound& clip : LazerSounds) SoundManager::instance->PlaySoundHalf(clip);
    ++DashNumber;
}
