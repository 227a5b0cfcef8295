/*
 * Runs a fight in two stages, with Poseidon attacking from a routine of his own. on_frame steps
 * EnemyPhase: 0 starts PoseidonAI and the traitors, 1 hands over to the king once the traitors are
 * beaten, 2 waits for the king's fall and 3 starts GameClear. CurrentEnemyAI holds whichever enemy
 * routine is running, so a single stop ends it in both stages. Ended closes the phases after a
 * win, a fallen party or Poseidon's death, while Water goes on every frame regardless.
 */
#include "game/final/battles/team_fight_manager.h"

#include "engine/render/effects/particles.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/effects/particle_stabilizer.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/final/battles/poseidon.h"
#include "game/final/puppets/final_pirate_king.h"
#include "game/stage/allies/friend.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE_DERIVED(TeamFightManager, PuppetFight, FriendPoseidon, PoseidonDieEffect, WaterTweens, CollapseTweens,
                 UpParticle, BubbleParticle, ParticleSpeed, GameOvered, Collapsed, EffectTarget, FriendAttackCount,
                 PlayerGameOverEvent)

namespace {

GameManager& game() {
    return *GameManager::instance;
}

void stop_party() {
    for (const Maybe<Player>& member : StageManager::instance->spawnedPlayers)
        if (member) member->stop = true;
}

} // namespace

// Setting Ended also keeps on_frame from starting PoseidonGameOver on top of the party's own
// defeat.
void TeamFightManager::PlayerGameOverEvent() {
    Ended = true;
    ChangeTags(FriendPoseidon->friend_->object());
    FriendPoseidon->friend_->isInvincible = true;
    CurrentEnemyAI.stop();
    CurrentFriendAI.stop();
}

void TeamFightManager::on_frame() {
    // The flags close this check behind it; without them the routine would start again on every
    // frame that his health stays at 0.
    if (!GameOvered && !Ended && FriendPoseidon->friend_->health <= 0) {
        GameOvered = Ended = true;
        stop_party();
        start(PoseidonGameOver());
    }
    // Phase 3 is let through even when Ended is set, so a king found beaten on the frame before
    // still leads to GameClear.
    if (!Ended || EnemyPhase == 3) {
        switch (EnemyPhase) {
        case 0:
            UIManager::instance->revived = true;
            CurrentFriendAI = start(PoseidonAI());
            CurrentEnemyAI = start(TraitorsAI());
            EnemyPhase = 1;
            break;
        case 1:
            if (TraitorsBeaten()) {
                CurrentEnemyAI.stop();
                CurrentEnemyAI = start(PirateKingAI());
                EnemyPhase = 2;
            }
            break;
        case 2:
            if (KingBeaten()) {
                CurrentEnemyAI.stop();
                EnemyPhase = 3;
            }
            break;
        case 3:
            // Won: from here neither Poseidon's fall nor the party's can turn it into a game over.
            Ended = true;
            start(GameClear());
            EnemyPhase = -1;
            break;
        default: break;
        }
    }
    Water();
}

void TeamFightManager::Water() {
    const float a = std::clamp(timing::delta(), 0.f, 1.f);
    UpParticle->playback_speed += (ParticleSpeed - UpParticle->playback_speed) * a;
    const float up = UpParticle->playback_speed;
    // Starts from up and not from its own last value, so it stays a little ahead of the other
    // particles. With ParticleSpeed 3, a frame of 0.02 seconds takes up from 1 to 1.04, and this
    // gives 1.04 + 4.96 * 0.02, about 1.14.
    BubbleParticle->minimumPlayBackSpeed = up + (2 * ParticleSpeed - up) * a;
    UpParticle->start_size = ParticleSpeed * 5;
    for (const Ref<Tweener>& water : WaterTweens)
        water->set_speed(water->time_scale +
                         (ParticleSpeed - water->time_scale) * std::clamp(0.5f * timing::delta(), 0.f, 1.f));
    // Collapsed makes this a one-time step. The new ParticleSpeed takes effect from the next
    // frame: the speeds ease toward it, but start_size jumps straight to 15.
    if (!Collapsed && SoundManager::instance->GetCurrentMusicPoint() >= collapse_mark) {
        Collapsed = true;
        for (const Ref<Tweener>& collapse : CollapseTweens) collapse->restart();
        ParticleSpeed = 3;
    }
}

Routine TeamFightManager::PoseidonAI() {
    co_await seconds(3);
    Poseidon& ally = *FriendPoseidon;
    for (;;) {
        while (!ally.DetectEnemy()) co_await next_frame();
        float cool = 1;
        // One round is smash, smash, lazer, smash, smash, lazer, squids, as the count goes from 0
        // to 6 and back to 0. A lazer is followed by 3 seconds of rest, the others by 1.
        switch (FriendAttackCount) {
        case 2:
        case 5:
            ally.LazerAttack();
            cool = 3;
            break;
        case 6: ally.SquidSpawn(); break;
        default: ally.SmashAttack(); break;
        }
        co_await until([&ally] { return !ally.OnPatternUse; });
        co_await seconds(cool);
        FriendAttackCount = FriendAttackCount >= 6 ? 0 : FriendAttackCount + 1;
    }
}

Routine TeamFightManager::TraitorsAI() {
    co_await seconds(3);
    co_await TraitorsInTurn(true);
}

Routine TeamFightManager::PirateKingAI() {
    FinalPirateKing& king = *EnemyPirateKing;
    int count = 0;
    for (;;) {
        // An angry king skips the middle step, so his round is 0 and 2 instead of 0, 1 and 2.
        if (king.Angry && count == 1) count = 2;
        if (count == 0) {
            // The chop is given the opposite of EnemyAttackLeft, while the head attack after it
            // takes its place from the flag as it stands.
            king.MeteorChoppingAttack(!EnemyAttackLeft);
            co_await WaitWhileBusy();
            king.Xpos = EnemyAttackLeft ? -30.f : 30.f;
            king.HeadAttack();
            co_await WaitWhileBusy();
            co_await seconds(0.5f);
        } else if (count == 1) {
            king.Appear();
            co_await seconds(2);
            king.Sleep(2);
            co_await WaitWhileBusy();
            co_await seconds(0.5f);
        } else {
            king.Appear();
            co_await seconds(2);
            king.HeadAttack();
            co_await WaitWhileBusy();
            if (king.Angry) {
                king.Sleep(1);
                co_await WaitWhileBusy();
            }
            co_await seconds(0.5f);
        }
        ++count;
        if (!king.Angry && king.enemy->obscuredHealth <= king.enemy->health * 0.5f) {
            king.GotAngry();
            co_await WaitWhileBusy();
            king.UnderWaterAttack();
            co_await WaitWhileBusy();
            king.Sleep(1);
            co_await WaitWhileBusy();
            // The round starts over from the chop once the angry sequence is done.
            count = 0;
        } else if (count > 2) {
            count = 0;
        }
        EnemyAttackLeft = !EnemyAttackLeft;
        king.Disapper();
        co_await seconds(1);
        king.Xpos = EnemyAttackLeft ? -30.f : 30.f;
        co_await seconds(2);
    }
}

Routine TeamFightManager::GameClear() {
    StageManager::instance->Clear = true;
    FriendPoseidon->friend_->isInvincible = true;
    co_await seconds(5);
    CameraManager::instance->target = FriendPoseidon->object();
    SlowForTheClear();
    co_await seconds(1);
    const Ref<Image> cover = UIManager::instance->Cover;
    cover->set_active(true);
    tween::fade(cover, 1, 1);
    co_await seconds(1);
    game().FixGameSpeed();
    game().ChangeSceneBy(1);
}

Routine TeamFightManager::PoseidonGameOver() {
    UIManager& screens = *UIManager::instance;
    // The tip is swapped first so that it is in place when GameOverEvent runs below.
    if (!screens.GameOverTipKeys.empty()) screens.GameOverTipKeys[0] = "GameOverTeamPoseidon";
    ChangeTags(FriendPoseidon->friend_->object());
    CurrentEnemyAI.stop();
    CurrentFriendAI.stop();
    remove_party_attacks();
    co_await next_frame();

    StageManager::instance->GameOverEvent();
    game().gameSpeed = 0.5f;
    const Ref<Object> burst = clone(PoseidonDieEffect, FriendPoseidon->position());
    // Poseidon is switched off just below, so the camera gets an object of its own to follow at
    // the place of the burst.
    EffectTarget = make_object("EffectTarget");
    EffectTarget->set_position(burst->position());
    FriendPoseidon->set_active(false);
    co_await next_frame();

    SoundManager::instance->ChangeMusic({});
    SoundManager::instance->soundLock = true;
    start(LockCam());
    co_await seconds(1.5f);
    game().FixGameSpeed();
    SoundManager::instance->soundLock = false;
}

Routine TeamFightManager::LockCam() {
    // Repeats the settings on every frame, so a change made elsewhere in between does not last.
    // The loop has no exit of its own.
    for (;;) {
        CameraManager& cam = *CameraManager::instance;
        cam.target = EffectTarget;
        cam.addY = 0;
        cam.zoom = 20;
        co_await next_frame();
    }
}
