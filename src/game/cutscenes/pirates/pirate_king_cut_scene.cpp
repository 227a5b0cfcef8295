/*
 * Takes the field over from a finished fight, plays the king's farewell in a long or a short form
 * and gives control back with the chest. Both FullStory and ShortStory begin with TakeOver, which
 * holds the hero, and end by starting BonusTime, which releases him and marks the story as told. A
 * first telling broken off before BonusTime therefore plays in full again. The king's face is a
 * set of objects switched on and off, each change building on those before.
 */
#include "game/cutscenes/pirates/pirate_king_cut_scene.h"

#include "game/core/events/tween_event.h"
#include "game/core/hand_over.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(PirateKingCutScene, ObjectsToDisable, playerTransform, originalColor, enemyColor, cutSceneMusic, Explosion,
         BiggerExplosion, ShakeTween, EyeBall, Smile, EvilEyeRid, HalfEye, DeathEyeRid, DialogueText, DownTriangle,
         Dialogues, DialNumber, DamageSound, DieSound, Storm, hitSound, SquidTween, NoTween, ClickNo, StartBonusTime)

namespace {

constexpr float held_head = 15;
constexpr float sink_depth = 50, sink_time = 7.5f;

} // namespace

void PirateKingCutScene::on_start() {
    set_all_active(ObjectsToDisable, false);
    stage().Clear = true;
    game().FixGameSpeed();
    GameData& progress = game().gameData;
    // first_time stands first so that it is called whatever the mode; behind the GameMode test it
    // would be skipped outside mode 0.
    if (first_time(progress.clearChallenge1) && progress.GameMode == 0) {
        ExtraModesHandOver::PageNumber = 1;
        MessageManager::MessageKey = "Acrobats";
    }
    start(game().optionData.challenge1StoryShowed ? ShortStory() : FullStory());
}

void PirateKingCutScene::Burst(const Template<Object>& blast) const {
    clone(blast, position(), 0.f);
}

Routine PirateKingCutScene::TakeOver(float music_start) {
    clean_field();
    sound().Loop = false;
    sound().ChangeMusicCertainTime(cutSceneMusic, music_start);
    screens().Hud->set_active(false);
    screens().Cover->set_active(true);
    screens().Cover->color = enemyColor;
    camera().addY = 7.5f;
    camera().zoom = 25;
    camera().addX = 3;
    // The hero may have just fallen: the hold waits for the next one.
    co_await hold_member(playerTransform);
    // Has to follow hold_member, as there may be no hero to turn until that returns.
    turn_head(held_head);
    Storm->rate = 5;
    Storm->playback_speed = 10;
}

Routine PirateKingCutScene::FullStory() {
    camera().mainCam->set_local_position(vec3(0));
    co_await TakeOver(full_music_start);
    co_await seconds(0.5f);

    Burst(Explosion);
    tween::fade(screens().Cover, 0, 1.5f);
    co_await seconds(4.5f);

    DialogueText->set_active(true);
    EvilEyeRid->set_active(false);
    HalfEye->set_active(true);
    Dialogues = text::lines("Story/PirateKing");
    const Voice king(DialogueText, DownTriangle, {.entrance = Entrance::Typed, .hold = 2.5f});
    for (DialNumber = 0; DialNumber < Dialogues.size();) {
        king.show(Dialogues[DialNumber]);
        co_await seconds(king.delivery.hold);
        co_await king.prompt();
        const int left = DialNumber;
        LeaveLine(left);
        ++DialNumber;
        // The tenth line, index 9, gets no blast of its own; the sinking and the bigger explosion
        // follow it.
        if (left != 9) {
            Burst(Explosion);
            sound().PlaySound(DamageSound);
        }
    }

    EyeBall->set_active(false);
    Smile->set_active(false);
    DeathEyeRid->set_active(true);
    king.hide();
    tween::move_y(*this, position().y - sink_depth, sink_time).ease(Ease::InSine);
    co_await seconds(2.5f);

    if (!member_is(characterClass::Magician, characterClass::Healer)) turn_head(0);
    co_await seconds(2.5f);

    // After 5 of the 7.5 seconds InSine has covered 1 - cos(60 degrees), half the way, so this
    // blast goes off about 25 below where he stood, with the sinking still under way.
    Burst(BiggerExplosion);
    flash(enemyColor, 1.5f);
    camera().ShakeCamera(5, 5);
    sound().PlaySound(DieSound);
    ShakeTween->destroy();
    co_await seconds(1.5f);

    restore_cover(originalColor);
    co_await seconds(5.5f);
    frame(35, 0, 5);
    co_await seconds(1);
    start(BonusTime());
}

void PirateKingCutScene::LeaveLine(int number) {
    switch (number) {
    case 0: EvilEyeRid->set_active(true); break;
    case 1: HalfEye->set_active(false); break;
    case 2: HalfEye->set_active(true); break;
    case 3: EvilEyeRid->set_active(false); break;
    case 4: Smile->set_active(true); break;
    case 5: HalfEye->set_active(false); break;
    case 7: EvilEyeRid->set_active(true); break;
    case 8:
        EvilEyeRid->set_active(false);
        EyeBall->set_active(true);
        // Ends the looping; the tween itself is destroyed at the bigger explosion.
        ShakeTween->repeat = false;
        break;
    default: break;
    }
}

Routine PirateKingCutScene::ShortStory() {
    co_await TakeOver(short_music_start);
    co_await seconds(0.5f);

    Burst(Explosion);
    tween::fade(screens().Cover, 0, 1);
    HalfEye->set_active(false);
    EvilEyeRid->set_active(false);
    EyeBall->set_active(true);
    Smile->set_active(true);
    co_await seconds(1.5f);

    Dialogues = text::lines("Story/PirateKing");
    std::string outcry = Dialogues.empty() ? std::string() : Dialogues[0];
    // Drops the full stops before the shout is added: "No... no." becomes "No no!!!", and an empty
    // term leaves just "!!!".
    std::erase(outcry, '.');
    const Voice king(DialogueText, DownTriangle, {.entrance = Entrance::Typed, .entrance_time = 1});
    king.show(outcry + "!!!");
    DownTriangle->set_active(false);
    co_await seconds(3.5f);
    co_await any_key();

    king.hide();
    ShakeTween->destroy();
    Burst(BiggerExplosion);
    flash(enemyColor, 1.5f);
    camera().ShakeCamera(5, 5);
    sound().PlaySound(DieSound);
    co_await seconds(1.5f);

    restore_cover(originalColor);
    co_await seconds(4.5f);
    turn_head(0);
    co_await seconds(1);
    frame(35, 0, 5);
    co_await seconds(1);
    start(BonusTime());
}

void PirateKingCutScene::StartBonusTime() {
    start(BonusTime());
}

Routine PirateKingCutScene::BonusTime() {
    game().ApplyGameSpeed();
    screens().coinText->set_active(true);
    co_await seconds(1);
    release_member();
    mark_told(game().optionData.challenge1StoryShowed);
    stage().SpawnChest();
    // Kept last, since it switches off the object this routine belongs to.
    set_active(false);
}

void PirateKingCutScene::ClickNo() {
    start(Refusing());
}

Routine PirateKingCutScene::Refusing() {
    screens().PlayWarningSound();
    SquidTween->Move();
    NoTween->Move();
    // Lets the tweens run for a quarter of a second before the hit is heard.
    co_await seconds(0.25f);
    sound().PlaySound(hitSound);
}
