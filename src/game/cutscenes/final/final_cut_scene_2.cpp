/*
 * Plays the end of the first episode in two halves. on_create starts ShowUI, which locks the hero,
 * types the game over screen and ends by showing the continue button. ShowScene takes the hero
 * from revival through the talks, the barrage behind the dark cover and the enemies' flight, and
 * ends by starting GameClear, which brings up the closing screen; GoHome leaves it.
 * isMagicianOrHealer is set in ShowUI and read by the shakes of ShowScene, so ShowUI has to come
 * first.
 */
#include "game/cutscenes/final/final_cut_scene_2.h"

#include "engine/ui/text/terms.h"
#include "game/core/records/character_data.h"
#include "game/cutscenes/final/episode_clear.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/objects/chain.h"
#include "game/stage/player/player.h"

using namespace story;

DESCRIBE(FinalCutScene2, GameOverMenu, gameOverCover, gameOverText, gameOverContinueText, gameOverContinueButton,
         gameOverHaHa, Die, Laugh, Warp, Dash, Bullet, Stomp, ShieldBreak, Impact, BossA, BossB, isMagicianOrHealer,
         AlliesAnimator, EnemyDialogueText, EnemyDialogueTriangle, reviveEffect, PirateLine, TraitorsLine, AlliesLine,
         camTarget, Head, HeadBullet, Poseidon, PoseidonShield, FriendDialogueText, FriendDialogueTriangle,
         PoseidonLineA, PoseidonLineB, PoseidonEyes, ShieldBreakEffect, PoseidonName, Chains, TraitorsStun,
         TraitorsExcited, PirateKingStun, PirateKingExcited, PirateAppearParticle, TraitorsExcitedSprites,
         episodeClearUI, episodeClearCover, episodeClearText, episodeResultText, episodeClearButton, LockPlayer,
         ClickContinue, PlayerShakeIfMagicianOrHealer, ClickHome)

void FinalCutScene2::on_create() {
    game().FixGameSpeed();
    start(ShowUI());
}

// Without a member in play it returns at once and the HUD stays on. With one, the head is left at
// -30 until ShowScene turns it.
void FinalCutScene2::LockPlayer(vec2 Place) {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return;
    hero->HoldAt(Place);
    hero->RotateHead(-30);
    screens().Hud->set_active(false);
}

// Reads the flag set in ShowUI. A Count of 5 gives 100 repeats of the 0.05 second move; other
// classes and a missing hero are passed over.
void FinalCutScene2::PlayerShakeIfMagicianOrHealer(int Count) {
    const Ref<Player> hero = StageManager::Member();
    if (!isMagicianOrHealer || !hero) return;
    for (const auto& sprite : hero->sr)
        if (sprite)
            tween::move_local_x(sprite, sprite->local_position().x + 0.2f, 0.05f).loops(20 * Count, Loop::BackAndForth);
}

Routine FinalCutScene2::ShowUI() {
    sound().ChangeMusic(BossB);
    sound().Loop = false;
    // The shared hold waits for the member to be in play before it takes it.
    co_await hold_member();
    // The class is read from the member, so this has to follow the hold above, as does LockPlayer,
    // which would do nothing without a hero.
    isMagicianOrHealer = member_is(characterClass::Magician, characterClass::Healer);
    LockPlayer({0, -11.5f});
    sound().PlaySound(Die);
    sound().PlaySound(Die);
    sound().PlaySound(Laugh);
    co_await seconds(0.5f);
    tween::type(gameOverText, text::get("GameUI/GMOV"), 1, tween::Scramble::Printable);
    co_await seconds(0.5f);
    tween::type(gameOverContinueText, text::get("GameUI/Continue") + " ?", 1, tween::Scramble::Printable);
    co_await seconds(2);
    gameOverContinueButton->set_active(true);
    gameOverHaHa->set_active(true);
}

// Each child of the shield is a slot, and only a slot that still holds something bursts. The
// sounds play once for them all, and not at all if every slot is empty; the shield goes in either
// case.
void FinalCutScene2::BreakShield() {
    if (!PoseidonShield) return;
    bool burst = false;
    for (Object* slot : PoseidonShield->children()) {
        if (slot->children().empty()) continue;
        clone(ShieldBreakEffect, slot->children().front()->position());
        burst = true;
    }
    if (burst) {
        sound().PlaySound(ShieldBreak);
        sound().PlaySoundSlow(ShieldBreak);
    }
    PoseidonShield->destroy();
}

// One routine from the revival to the closing screen. The camera, the animators and the voices
// keep what an earlier step set, so moving a step also changes what the later ones start from.
Routine FinalCutScene2::ShowScene() {
    clone(reviveEffect, member().position());
    screens().PlayRewardSound();
    GameOverMenu->set_active(false);
    tween::fade(gameOverCover, 0, 1.5f);
    camera().addY = 0;
    PlayerShakeIfMagicianOrHealer(3);
    co_await seconds(1.5f);
    PirateLine = text::lines("Story/Final2PirateKing");
    co_await seconds(1.5f);
    camera().zoom = 35;
    camera().addY = 5;
    AlliesAnimator->cross_fade("AlliesApproaching", 0.5f);
    sound().PlaySound(Warp);
    co_await seconds(1.5f);
    camera().addY = 10;
    co_await seconds(2);
    sound().PlaySound(Laugh);
    PlayerShakeIfMagicianOrHealer(1);
    co_await seconds(2);
    AlliesAnimator->cross_fade("PirateKingSays1", 0.01f);
    co_await seconds(0.5f);

    camera().addY = 0;
    const Voice enemies(EnemyDialogueText, EnemyDialogueTriangle, {.hold = 0});
    for (int number = 0; number < PirateLine.size(); ++number) {
        enemies.show(PirateLine[number]);
        if (number == 0) frame(camTarget[0]);
        if (number == 1) AlliesAnimator->cross_fade("PirateKingSays2", 0.1f);
        if (number == 2) AlliesAnimator->cross_fade("PirateKingSays3", 0.1f);
        // The first line gets 6 seconds, the next two 4.5 each, and later ones go straight to the
        // prompt.
        if (number < 3) co_await seconds(number == 0 ? 6.f : 4.5f);
        co_await enemies.prompt();
    }

    TraitorsLine = text::lines("Story/Final2Traitors");
    AlliesAnimator->cross_fade("TraitorSays1", 0.01f);
    // Needs at least one line in the list. It is up for the half second of the camera's turn,
    // before the loop shows it as number 0.
    enemies.show(TraitorsLine[0]);
    frame(camTarget[1]);
    co_await seconds(0.5f);
    for (int number = 0; number < TraitorsLine.size(); ++number) {
        enemies.show(TraitorsLine[number]);
        if (number == 1) AlliesAnimator->cross_fade("TraitorSays2", 0.1f);
        if (number == 2) AlliesAnimator->cross_fade("TraitorSays3", 0.1f);
        if (number == 3) {
            AlliesAnimator->cross_fade("TraitorSays4", 0.1f);
            sound().PlaySound(Laugh);
            sound().PlaySoundSlow(Laugh);
            camera().ShakeCamera(1.5f, 0.5f);
        }
        if (number < 4) co_await seconds(number == 3 ? 6.f : 4.5f);
        co_await enemies.prompt();
    }

    AlliesLine = text::lines("Story/Final2Allies");
    AlliesAnimator->cross_fade("AlliesSays1", 0.9f);
    // The target framed for the traitors is moved here, and a new one is framed only with the
    // second line.
    camTarget[1]->set_position({0, 5, 0});
    for (int number = 0; number < AlliesLine.size(); ++number) {
        enemies.show(AlliesLine[number]);
        if (number == 1) {
            frame(camTarget[2]);
            // The size is never set back, so the later lines of this text, the cry included, have
            // it too.
            EnemyDialogueText->size = 48;
            AlliesAnimator->cross_fade("AlliesSays2", 0.5f);
        }
        if (number < 2) co_await seconds(5);
        co_await enemies.prompt();
    }

    enemies.hide();
    AlliesAnimator->cross_fade("AlliesAttack", 0.25f);
    turn_head(30);
    PlayerShakeIfMagicianOrHealer(5);
    co_await seconds(4);
    fade_cover(1, 1);
    // Waits for the cover to be full, so that the change of set below happens out of sight.
    co_await seconds(1);

    // The parent is switched on before the animator is asked to play.
    Poseidon->parent()->set_active(true);
    Poseidon->cross_fade("Blocking", 0.1f);
    AlliesAnimator->cross_fade("AlliesIdle", 0.1f);
    PoseidonShield->set_active(true);
    TraitorsStun->set_active(true);
    PirateKingStun->set_active(true);
    camera().zoom = 45;
    co_await seconds(1);

    // The second before this lets the 0.1 second blend to AlliesIdle finish, so the allies stop in
    // that pose.
    AlliesAnimator->set_enabled(false);
    sound().PlaySound(Dash);
    sound().PlaySound(Stomp);
    // The angle is added to the head's own, so the whole pattern turns with the head.
    const auto shot = [this](float angle) {
        clone(HeadBullet, Head->position(), Head->angle() + angle);
        sound().PlaySound(Bullet);
        sound().PlaySound(Bullet);
    };
    // Five shots at 0, -60, -120, -180 and -240 degrees, with waits shrinking from 0.5 to 0.1
    // seconds, so the fire gathers speed over 1.5 seconds.
    for (int i = 5; i >= 1; --i) {
        shot(60.f * float(i) - 300);
        co_await seconds(float(i) * 0.1f);
    }
    // Then 31 shots, 40 degrees apart, from -200 to 1000: three and a third turns in 3.1 seconds.
    for (int i = 0; i <= 30; ++i) {
        shot(40.f * float(i) - 200);
        co_await seconds(0.1f);
    }
    // Four last beats with the sound of shots but no bullets; the first also starts lifting the
    // cover.
    for (int beat = 0; beat < 4; ++beat) {
        sound().PlaySound(Bullet);
        sound().PlaySound(Bullet);
        if (beat == 0) {
            tween::fade(screens().Cover, 0, 0.5f);
            for (int dash = 0; dash < 3; ++dash) sound().PlaySoundSlow(Dash);
        }
        co_await seconds(0.1f);
    }
    screens().Cover->set_active(false);
    co_await seconds(2.5f);
    set_all_active(PoseidonEyes, true);
    co_await seconds(1.5f);

    PoseidonLineA = text::lines("Story/Final3Poseidon");
    const Voice poseidon(FriendDialogueText, FriendDialogueTriangle, {.hold = 0});
    // Read once, before any line changes it. Each line starts at twice this size and shrinks to
    // it, or to 1.3 times for the first; read inside the loop, the changed sizes would build on
    // one another.
    const float base = FriendDialogueText->local_scale().x;
    for (int number = 0; number < PoseidonLineA.size(); ++number) {
        poseidon.show(PoseidonLineA[number]);
        FriendDialogueText->set_scale(base * 2);
        tween::scale(FriendDialogueText, base * (number == 0 ? 1.3f : 1.f), 0.5f);
        if (number == 0) {
            // The shield breaks with the first line and the chains with the third, so the order of
            // the lines is tied to what is seen.
            BreakShield();
            set_all_active(PoseidonEyes, true);
            Poseidon->cross_fade("Idle", 0.1f);
            camera().addY = -5;
            camera().zoom = 35;
        } else if (number == 1) {
            sound().PlaySoundSlow(Dash);
            camera().zoom = 27.5f;
            camera().addY = -10;
            Poseidon->cross_fade("Struggle", 0.2f);
            camera().TickleCamera(6, 0.05f);
        } else if (number == 2) {
            Poseidon->cross_fade("ChainBreak", 0.2f);
            for (const Ref<Chain>& chain : Chains) chain->Release();
            camera().ShakeCamera(1, 1);
        }
        if (number < 3) co_await seconds(5);
        co_await poseidon.prompt();
    }
    poseidon.hide();
    camera().addY = 0;
    Poseidon->cross_fade("Idle", 0.2f);
    turn_head(0);
    PoseidonName->set_active(true);
    co_await seconds(7);

    camera().speed = 0.25f;
    sound().ChangeMusic(BossA);
    // Undoes the switch made in ShowUI.
    sound().Loop = true;
    frame(camTarget[3]);
    // From here the cuts follow marks in the music, 3, 6.25, 9.5 and 12.75, which lie 3.25 apart;
    // another track or order would need other marks.
    co_await music_passes(3);
    frame(camTarget[4]);
    co_await music_passes(6.25f);
    TraitorsStun->set_active(false);
    TraitorsExcited->set_active(true);
    frame(camTarget[3]);
    co_await music_passes(9.5f);
    PirateKingStun->set_active(false);
    PirateKingExcited->set_active(true);
    frame(camTarget[4]);
    co_await music_passes(12.75f);
    frame(camTarget[5]);
    tween::move_x(TraitorsExcited, TraitorsExcited->position().x + 10, 1.5f);
    tween::turn_by(TraitorsExcited, -20, 1.5f);
    tween::move_x(PirateKingExcited, PirateKingExcited->position().x - 10, 1.5f);
    sound().PlaySound(Laugh);
    sound().PlaySound(Laugh);
    camera().ShakeCamera(1, 2.5f);
    // The cry comes whole and bursts in a little larger; it keeps the subtitles' place, which fits both its lines,
    // and any larger it would run off the screen's sides.
    enemies.show(text::get("Story/Final4Allies"));
    const float cry = EnemyDialogueText->local_scale().x;
    EnemyDialogueText->set_scale(cry * 1.1f);
    tween::scale(EnemyDialogueText, cry, 1);
    co_await seconds(5);
    co_await enemies.prompt();

    enemies.hide();
    // Only x and y change; z is read back from the target so that its depth stays.
    camTarget[5]->set_position({0, 0, camTarget[5]->position().z});
    tween::move_y(PirateKingExcited, PirateKingExcited->position().y + 100, 1);
    tween::move_x(TraitorsExcited, TraitorsExcited->position().x - 15, 1);
    tween::fade(TraitorsExcitedSprites, 0, 2);
    // Cloned in the same step as the king's flight begins, so it appears 30 above the place he
    // leaves.
    clone(PirateAppearParticle, PirateKingExcited->position() + vec3(0, 30, 0));
    sound().PlaySound(Impact);
    sound().PlaySound(Warp);
    camera().ShakeCamera(2.5f, 5);
    // Outlasts the flight of 1 second and the traitors' fade of 2, so the king is already away
    // when he is switched off below.
    co_await seconds(3);

    camTarget[5]->set_position({-15, -3, camTarget[5]->position().z});
    camera().zoom = 20;
    PirateKingExcited->set_active(false);
    PoseidonLineB = text::lines("Story/Final5Poseidon");
    for (const std::string& line : PoseidonLineB) {
        poseidon.show(line);
        // Uses the size read before the first talk, so these lines settle at the same size as the
        // later ones there.
        FriendDialogueText->set_scale(base * 2.5f);
        tween::scale(FriendDialogueText, base, 0.5f);
        sound().PlaySoundSlow(Dash);
        Poseidon->cross_fade("Talk", 0.05f);
        // One second of talking and three of standing idle, so each line holds for 4 seconds
        // before the prompt.
        co_await seconds(1);
        Poseidon->cross_fade("Idle", 0.2f);
        co_await seconds(3);
        co_await poseidon.prompt();
    }
    camTarget[5]->set_position({0, -4, camTarget[5]->position().z});
    poseidon.hide();
    start(GameClear());
}

Routine FinalCutScene2::GameClear() {
    // The stage counts as cleared before the screen comes in, not when the player leaves it.
    stage().Clear = true;
    // The five values fill the fields in the order they are declared. show works on this temporary
    // through its pauses, so it has to be awaited in the same expression; kept for later, the
    // routine would outlive the object it reads.
    co_await EpisodeClear{episodeClearUI, episodeClearCover, episodeClearText, episodeResultText, episodeClearButton}
        .show("GameUI/NextEpisode");
}

// Leaves as episode 1, so the progress is raised only from 0 and a replay keeps what is stored.
Routine FinalCutScene2::GoHome() {
    co_await EpisodeClear{episodeClearUI, episodeClearCover, episodeClearText, episodeResultText, episodeClearButton}
        .leave(1);
}
