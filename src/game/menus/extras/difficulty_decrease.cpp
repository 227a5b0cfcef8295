/*
 * Offers to lower the saved difficulty by one step and carries it out behind a cover.
 * SetDifficulty prepares the page whenever it is enabled, ClickYes collects the confirmation, and
 * ChangeDifficulty closes the page, fades the cover in, saves, and brings page and music back.
 * Sure holds the confirmation between clicks, and changing_ spans the whole routine.
 */
#include "game/menus/extras/difficulty_decrease.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/navigation/selected_button_changer.h"
#include "game/core/sound/music_bookmark.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/extras/extra_menu_manager.h"
#include "game/menus/managers.h"
#include "game/menus/new_game/new_game_manager.h"
#include "game/menus/pages.h"
#include "game/menus/shops/purse.h"

DESCRIBE(DifficultyDecrease, Info, ShopPage, Buttons, ButtonsBack, Changer, PrevClip, PrevMusicPoint, SureText, Sure,
         SetDifficulty, ClickYes)

namespace {

std::string difficulty_text(int difficulty) {
    return text::get(NewGameManager::DifficultyTerm(difficulty));
}

} // namespace

void DifficultyDecrease::SetDifficulty() {
    SureText->set_active(false);
    // An earlier half-given confirmation does not survive reopening the page.
    Sure = false;
    const bool lower = GameManager::instance->gameData.Difficulty > 0;
    Info->text = lower ? text::get("Extras/DifficultyPenalty")
                       : text::get("Extras/DifficultyNone", {{"Difficulty", difficulty_text(0)}});
    Buttons->set_active(lower);
    ButtonsBack->set_active(!lower);
    // At difficulty 0 the yes and no buttons are hidden, so the selection has to move to one that
    // is shown.
    if (!lower) Changer->ChangeSelected();
}

void DifficultyDecrease::ClickYes() {
    // The routine takes about 5 s; without changing_, further clicks in that time could start it
    // again and lower the difficulty twice.
    if (changing_ || GameManager::instance->gameData.Difficulty <= 0) return;
    const auto ask = [this] {
        SureText->set_active(true);
        extra_menu().PlayWarningSound();
    };
    if (!confirmed(Sure, ask)) return;
    changing_ = true;
    start(ChangeDifficulty());
    extra_menu().PlayRandomButtonSound();
}

Routine DifficultyDecrease::ChangeDifficulty() {
    ExtraMenuManager& menu = *ExtraMenuManager::instance;
    SoundManager& sound = *SoundManager::instance;
    ShopPage->ClosePage();
    Buttons->set_active(false);
    ButtonsBack->set_active(true);
    sound.changeSpeed = 1.25f;
    bookmark_music(PrevClip, PrevMusicPoint);
    menu.FadeCoverIn(2);
    menu.PlayRandomButtonSound();
    co_await seconds(2.5f);

    GameManager& game = *GameManager::instance;
    // Happens after 2.5 s, when the 2 s fade of the cover is over. Going from 2 to 1, the text set
    // below names difficulty 1.
    game.gameData.Difficulty = std::max(0, game.gameData.Difficulty - 1);
    game.SaveGameData();
    co_await seconds(0.5f);

    SureText->set_active(false);
    Info->text = text::get("Extras/DifficultyComplete", {{"Difficulty", difficulty_text(game.gameData.Difficulty)}});
    tween::fade(menu.Cover, 0, 2);
    co_await seconds(2);
    menu.DisableCover();
    resume_music(PrevClip, PrevMusicPoint);
    ShopPage->EnablePage();
    Changer->ChangeSelected();
    changing_ = false;
}
