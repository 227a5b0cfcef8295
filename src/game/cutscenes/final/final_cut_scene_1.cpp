/*
 * Plays the trap scene from one long routine and offers small steps for holding the hero, clearing
 * the field and covering the screen. on_create only sets the music; SceneStart holds the hero and
 * starts ShowScene, which runs through to the change of scene. FriendsDestroy and Trying run
 * beside it without being awaited. ShowScene first reads the hero's class into isMagicianOrHealer,
 * and Head and PlayerShake depend on it: a magician or healer shivers where the others move their
 * head. ShowCover, BlinkCover, EndCover and GameOver all work on the one shared cover.
 */
#include "game/cutscenes/final/final_cut_scene_1.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text/terms.h"
#include "game/core/records/character_data.h"
#include "game/core/visibility/tilemap_color_tween.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/objects/chain.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"

using namespace story;

DESCRIBE(FinalCutScene1, Chains, Ambient, BossMusic, Warp, Dash, Laugh, Impact, enemyColor, originalColor, camTarget,
         PlayerBang, TrapDialogue, Traitors, PirateKing, TraitorLine, PirateLine, isMagicianOrHealer, CutSceneAnimator,
         EnemyDialogueText, EnemyDialogueTriangle, FinalTraitorName, FinalPirateKingName, Waters, BoilParticle,
         BoilSound, PirateAppearParticle, FriendsDieSmall, FriendsDieBig, Friends, SmallDie, BigDie, SceneStart,
         LockPlayer, UnlockPlayer, FieldClean, GameOver, ShowCover, BlinkCover, EndCover, PlayerShake)

void FinalCutScene1::on_create() {
    sound().ChangePitchInstantly(0.5f);
    sound().ChangeMusic(Ambient);
}

void FinalCutScene1::SceneStart() {
    LockPlayer({0, -11.5f});
    start(ShowScene());
}

// Without a member in play nothing happens at all, and the HUD stays as it was.
void FinalCutScene1::LockPlayer(vec2 Place) {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return;
    hero->HoldAt(Place);
    hero->RotateHead(0);
    screens().Hud->set_active(false);
}

// The HUD comes back even when there is no hero to release.
void FinalCutScene1::UnlockPlayer() {
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = false;
    screens().Hud->set_active(true);
}

void FinalCutScene1::FieldClean() {
    game().FixGameSpeed();
    clean_field();
    remove_enemy_attacks();
    screens().Hud->set_active(false);
    // The list of skills can hold empty entries, so each one is checked before it is cancelled.
    if (const Ref<Player> hero = StageManager::Member())
        for (const Ref<Skill>& skill : hero->spawnedSkills)
            if (skill) skill->CancelSkill();
}

void FinalCutScene1::GameOver() {
    screens().Cover->color = enemyColor;
    screens().Cover->set_active(true);
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = true;
    screens().Hud->set_active(false);
    game().ChangeSceneBy(1);
}

void FinalCutScene1::ShowCover(float Time) {
    const Ref<Image> cover = screens().Cover;
    cover->color = enemyColor;
    // Assigning the colour also sets its alpha, so the alpha is cleared after it and the fade
    // starts from nothing. The cover then stays on in enemyColor, as no EndCover follows.
    cover->color.a = 0;
    cover->set_active(true);
    tween::fade(cover, 1, Time);
}

void FinalCutScene1::BlinkCover(float Time) {
    const Ref<Image> cover = screens().Cover;
    cover->color = enemyColor;
    cover->set_active(true);
    // EndCover waits for the end of the fade, since it switches the cover off and restores
    // originalColor. The callback holds this, so the component has to live until then.
    tween::fade(cover, 0, Time).on_complete([this] { EndCover(); });
}

void FinalCutScene1::EndCover() {
    screens().Cover->set_active(false);
    screens().Cover->color = originalColor;
}

// Does nothing for other classes, nor before ShowScene has set the flag. A Count of 3 gives 60
// repeats of a 0.05 second move of 0.2 to the side, on each sprite the hero has.
void FinalCutScene1::PlayerShake(int Count) {
    const Ref<Player> hero = StageManager::Member();
    if (!isMagicianOrHealer || !hero) return;
    for (const auto& sprite : hero->sr)
        if (sprite)
            tween::move_local_x(sprite, sprite->local_position().x + 0.2f, 0.05f).loops(20 * Count, Loop::BackAndForth);
}

// The shiver counts only for a magician or healer; the others just turn to their own angle.
void FinalCutScene1::Head(float mage_angle, int shiver, float other_angle) {
    if (isMagicianOrHealer) {
        turn_head(mage_angle);
        PlayerShake(shiver);
    } else {
        turn_head(other_angle);
    }
}

Routine FinalCutScene1::ShowScene() {
    // Has to come before the first Head or PlayerShake, which read it.
    isMagicianOrHealer = member_is(characterClass::Magician, characterClass::Healer);
    camera().ShakeCamera(1, 2.5f);
    PlayerBang->set_active(true);
    sound().PlaySound(Dash);
    sound().ChangeMusic({});
    co_await seconds(1);

    camera().target = camTarget[0];
    camera().speed = 0.2f;
    tween::move_local_x(camTarget[0], 125, 8.5f).ease(Ease::Linear);
    sound().ChangePitchInstantly(0.8f);
    sound().ChangeMusic(BossMusic);
    co_await seconds(2);
    // Runs beside the camera's pass over the allies, which began 2 seconds earlier; the 8 seconds
    // after it are the time the allies have to fall.
    start(FriendsDestroy());
    co_await seconds(8);

    camera().target = member().object();
    camera().speed = 0.5f;
    BlinkCover(0.5f);
    sound().PlaySound(Dash);
    camera().ShakeCamera(2.5f, 5);
    sound().PlaySound(Laugh);
    for (const Ref<Chain>& chain : Chains) chain->Bind();
    co_await seconds(1.5f);
    PlayerBang->set_active(false);
    TrapDialogue->set_active(true);
    co_await seconds(1.5f);
    // Eight tugs of 0.2 seconds, so the hero pulls at the chains for 1.6 seconds, whatever the
    // class.
    for (int tug = 0; tug < 8; ++tug) {
        turn_head(10);
        co_await seconds(0.1f);
        turn_head(-10);
        co_await seconds(0.1f);
    }

    turn_head(-20);
    TrapDialogue->set_active(false);
    CutSceneAnimator->cross_fade("TraitorsAppear", 0.1f);
    frame(camTarget[1]);
    FinalTraitorName->set_active(true);
    set_all_active(Traitors, true);
    sound().PlaySound(Warp);
    co_await seconds(1);
    CutSceneAnimator->cross_fade("TraitorsIdle", 0.5f);
    co_await seconds(2);

    TraitorLine = text::lines("Story/Final1Traitors", {{"AreaName", text::get("Place/BottomOfTheKelmo")}});
    // One voice serves the traitors and the king. The pause before each prompt is set by the case:
    // 3.5 seconds for most, 1.5 + 3.5 = 5 for the third line, and none for a line after the
    // fourth.
    const Voice enemies(EnemyDialogueText, EnemyDialogueTriangle, {.hold = 0});
    for (int number = 0; number < TraitorLine.size(); ++number) {
        enemies.show(TraitorLine[number]);
        switch (number) {
        case 0:
            Head(0, 1, 10);
            CutSceneAnimator->cross_fade("TraitorsJump", 0.5f);
            sound().PlaySound(Laugh);
            co_await seconds(3.5f);
            break;
        case 1:
            Head(-15, 2, 20);
            CutSceneAnimator->cross_fade("TraitorsShake", 0.5f);
            co_await seconds(3.5f);
            break;
        case 2:
            Head(-70, 3, 30);
            // The line is already set but kept out of sight while the camera moves in, and appears
            // 1.5 seconds later.
            EnemyDialogueText->set_enabled(false);
            CutSceneAnimator->cross_fade("TraitorsGaze", 0.5f);
            sound().PlaySound(Dash);
            sound().PlaySound(Warp);
            frame(camTarget[2]);
            co_await seconds(1.5f);
            EnemyDialogueText->set_enabled(true);
            camTarget[2]->set_local_x(3.5f);
            co_await seconds(3.5f);
            break;
        case 3:
            CutSceneAnimator->cross_fade("TraitorsGazeShake", 0.1f);
            sound().PlaySoundSlow(Laugh);
            PlayerShake(3);
            co_await seconds(3.5f);
            break;
        default: break;
        }
        co_await enemies.prompt();
    }

    PlayerShake(10);
    EnemyDialogueText->set_active(false);
    EnemyDialogueTriangle->set_active(false);
    camera().TickleCamera(3, 0.25f);
    for (const Ref<TilemapColorTween>& water : Waters) water->Fade();
    BoilSound->set_active(true);
    // Rises from the present volume to three quarters of the player's sound setting, so a setting
    // of 0 keeps it silent.
    tween::field(BoilSound, BoilSound->volume, game().optionData.SoundVolume * 0.75f, 1);
    BoilParticle->set_active(true);
    FinalPirateKingName->set_active(true);
    frame(camTarget[3]);
    co_await seconds(1);
    if (!isMagicianOrHealer) turn_head(-30);
    CutSceneAnimator->cross_fade("PirateKingAppear", 0.5f);
    co_await seconds(3);

    tween::field(BoilSound, BoilSound->volume, 0.f, 1);
    // Only the emission stops. The object is still needed, as its position places the burst here
    // and again when the enemies leave.
    BoilParticle->emitting = false;
    clone(PirateAppearParticle, BoilParticle->position());
    sound().PlaySound(Impact);
    camera().ShakeCamera(2.5f, 5);
    co_await seconds(0.25f);
    camera().target = PirateKing;
    camera().zoom = 25;
    camera().addY = -5;
    co_await seconds(5.75f);

    CutSceneAnimator->cross_fade("PirateKingIdle", 0.05f);
    if (!isMagicianOrHealer) turn_head(0);
    PirateLine = text::lines("Story/Final1Pirate");
    for (int number = 0; number < PirateLine.size(); ++number) {
        enemies.show(PirateLine[number]);
        if (number == 1) {
            CutSceneAnimator->cross_fade("PirateKingSays", 0.05f);
            sound().PlaySound(Warp);
        }
        if (number < 2) co_await seconds(3.5f);
        co_await enemies.prompt();
    }

    // Trying never ends, so it is started and not awaited; the routine would otherwise stop here
    // for good.
    if (isMagicianOrHealer)
        PlayerShake(10);
    else
        start(Trying());
    enemies.hide();
    CutSceneAnimator->cross_fade("TraitorsPirateDisappear", 0.1f);
    clone(PirateAppearParticle, BoilParticle->position());
    sound().PlaySound(Impact);
    sound().PlaySound(Warp);
    camera().ShakeCamera(2.5f, 5);
    camera().target = member().object();
    camera().addY = 0;
    camera().zoom = 25;
    co_await seconds(3);
    // The cover is full after 2.5 seconds and stands for 1 more before the scene changes.
    ShowCover(2.5f);
    co_await seconds(3.5f);
    game().ChangeSceneBy(1);
}

// The last three allies are the big ones, so in a list of three or fewer all are. A small one
// takes 0.15 + 0.2 = 0.35 seconds and a big one 1.5, so ten small and three big take 3.5 + 4.5 = 8
// seconds, the wait in ShowScene.
Routine FinalCutScene1::FriendsDestroy() {
    const int count = Friends.size();
    for (int i = 0; i < count; ++i) {
        const Ref<Object> ally = Friends[i];
        const bool big = i >= count - 3;
        tween::move_local_y(ally, ally->local_position().y + (big ? 2.5f : 1.5f), big ? 0.1f : 0.05f)
            .loops(Tween::forever);
        co_await seconds(big ? 1.f : 0.15f);
        ally->set_active(false);
        clone(big ? FriendsDieBig : FriendsDieSmall, ally->position());
        sound().PlaySound(big ? BigDie : SmallDie);
        co_await seconds(big ? 0.5f : 0.2f);
    }
}

Routine FinalCutScene1::Trying() {
    for (;;) {
        turn_head(10);
        co_await seconds(0.1f);
        turn_head(-10);
        co_await seconds(0.1f);
    }
}
