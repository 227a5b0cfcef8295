/*
 * Runs a reading scene from start to end. `ShowBook` clears the party's attacks, holds the member
 * at the goal and hides the Hud, `ClickNextPage` advances the text, and `Endbook` frees the member
 * and brings the Hud back.
 */
#include "game/stage/objects/book.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE(Book, BookGoal, BookUI, ContinueButton, Cover, Title, Texts, clickSounds, Page, Dialogues, ShowBook,
         ClickNextPage, Endbook)

void Book::ShowBook() {
    start(ShowBooking());
}

void Book::ShowWriting(bool on) {
    Title->set_active(on);
    Texts->set_active(on);
}

Routine Book::ShowBooking() {
    remove_party_attacks();
    StageManager::Member()->HoldAt(BookGoal->position());
    UIManager::instance->Hud->set_active(false);
    Dialogues = text::lines("Story/Book");
    // The page and the text are reset so that a later showing begins at the first page again.
    Page = 0;
    Texts->text.clear();
    ShowWriting(true);
    BookUI->set_active(true);
    Cover->set_active(true);
    tween::fade(Cover, 0.5f, 1);
    tween::type(Title, "?????????????????", 1);
    co_await seconds(1);
    tween::type(Texts, Dialogues[Page], 0.25f);
    co_await seconds(0.25f);
    // The button comes last, after the first page has had its time to type out.
    ContinueButton->set_active(true);
    GameManager::instance->FixGameSpeed();
}

void Book::ClickNextPage() {
    SoundManager::instance->PlaySound(dice::pick(clickSounds));
    // Page 0 is already on show before the first click. With 5 pages, four clicks show pages 1 to
    // 4 and the fifth closes the book.
    if (++Page == Dialogues.size()) {
        ContinueButton->set_active(false);
        ShowWriting(false);
        tween::fade(Cover, 0, 1);
        // The wait matches the one-second fade, so the cover is switched off once it is
        // transparent.
        after(1, [this] { Endbook(); });
        return;
    }
    // The real title replaces the question marks on the last page but one, which is `Page` 3 of 5
    // pages.
    if (Page == Dialogues.size() - 2) tween::type(Title, text::get("Story/BookTitle"), 1);
    tween::type(Texts, Dialogues[Page], 0.25f);
}

void Book::Endbook() {
    Cover->set_active(false);
    StageManager::Member()->stop = false;
    UIManager::instance->Hud->set_active(true);
}
