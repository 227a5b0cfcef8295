/*
 * Keeps what the phases of the fight share: the pushers at the arena's edges, the background's
 * speed, the screen cover and title, and the end of the fight. Speeds work through targets: the
 * music or a caller sets them, and on_frame() eases the tweens and particles towards them.
 * GameOver() and GameClear() share the ended flag, so the first of them decides the result and the
 * other then does nothing. On defeat, GameOvering() plays the death scene and hands progress and
 * phase over before it changes the scene.
 */
#include "game/final/boss/final_boss_manager.h"

#include "engine/physics/body.h"
#include "engine/render/effects/particles.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/hand_over.h"
#include "game/core/managers.h"
#include "game/stage/allies/lasthale.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/managers.h"
#include "game/stage/objects/zones.h"
#include "game/stage/player/skill.h"

DESCRIBE(FinalBossManager, instance, Phase, FinalBosses, FinalBossMusic, SpoutTweens, BackGroundTweens, SpoutParticles,
         SpoutTweenSpeed, BackGroundTweenSpeed, SpoutParticleSpeed, AdditionalSpeed, UpPusher, DownPusher, LeftPusher,
         RightPusher, originalColor, enemyColor, HalfRecoverSound, HalfRecoverSpawnEffeect, DieEffect, DieSound,
         GameOverMusic, SetBoundariesPos, SetBoundariesForce, LockPlayer, UnlockPlayer, ChangeBubbleSpeed, BlowBubble,
         BlinkCover, ShowCover, EndCover, ShowTitle, TitleShowing, FieldClean, DefaultPhaseChangeEvent, GameOver,
         GameClear, ChangeToGameOverMusic, HalfRecover, Ended, Progress)

namespace {

/// Where each stretch of the fight's music begins, and the speed that it gives the arena.
constexpr std::pair<float, float> music_speeds[] = {{0, 0.5f},  {6, 1},     {13.5f, 1.5f}, {20, 2},
                                                    {27, 1.5f}, {43, 2.5f}, {56, 1.5f},    {70, 0.25f},
                                                    {78, 2.5f}, {94, 1.5f}, {107, 0.5f},   {114, 0.25f}};

void remove_tagged(std::string_view tag) {
    for (const Ref<Object>& object : find_tagged(tag)) object->destroy();
}

float ease_toward(float value, float target, float share) {
    return value + (target - value) * share;
}

} // namespace

// Phase counts from 1. Only the phases still to come are scaled by multiplier; the current and
// past ones count as stored. In phase 1, with bodies of 1000 (250 left) and 1000 and a multiplier
// of 1.2, left is 250 + 1200 and total 1000 + 1200, so 1450 / 2200 gives 66.
int FinalBossShareLeft(const List<PhaseHealth>& phases, int phase, float multiplier) {
    const int current = phase - 1;
    long long total = 0, left = 0;
    for (int i = 0; i < phases.size(); ++i) {
        const PhaseHealth& body = phases[i];
        if (i == current) {
            total += body.health;
            left += body.current;
        } else if (i > current) {
            const int scaled = round_to_int(float(body.health) * multiplier);
            total += scaled;
            left += scaled;
        } else {
            total += body.health;
            // A finished body can stand below zero, and must not take away from what is left.
            if (body.current >= 0) left += body.current;
        }
    }
    // No phases, or none with health, would divide by zero; the fight then counts as untouched.
    if (total <= 0) return 100;
    return round_to_int(float(left) / float(total) * 100.0f);
}

// The last entry that has begun wins, so music_speeds must stay sorted by time: at 50 seconds the
// entry for 43 gives 2.5.
float FinalBossBubbleSpeedAt(float seconds) {
    float speed = music_speeds[0].second;
    for (const auto& [from, value] : music_speeds)
        if (from <= seconds) speed = value;
    return speed;
}

void FinalBossManager::on_create() {
    instance = this;
    // The ultimate is weakened only while the last phase runs; a fight that starts again starts without it.
    Lasthale::HalfDamage = false;
}

// The flag is static and outlives this object, so it is cleared on the way out as well.
void FinalBossManager::on_destroy() {
    Lasthale::HalfDamage = false;
}

void FinalBossManager::on_frame() {
    SoundManager& music = sound();
    // While the boss music plays, this overwrites whatever speed ChangeBubbleSpeed() was given
    // elsewhere.
    if (FinalBossMusic && music.GetCurrentClip() == FinalBossMusic)
        ChangeBubbleSpeed(FinalBossBubbleSpeedAt(music.GetCurrentMusicPoint()));

    // A frame of 0.02 seconds closes 4% of the gap; the clamp keeps one longer than 0.5 from
    // overshooting.
    const float share = std::clamp(2 * timing::delta(), 0.f, 1.f);
    for (const Ref<Tweener>& spout : SpoutTweens)
        spout->time_scale = ease_toward(spout->time_scale, SpoutTweenSpeed * AdditionalSpeed, share);
    for (const Ref<Tweener>& layer : BackGroundTweens)
        layer->time_scale = ease_toward(layer->time_scale, BackGroundTweenSpeed * AdditionalSpeed, share);
    for (const Ref<Particles>& bubbles : SpoutParticles)
        bubbles->playback_speed = ease_toward(bubbles->playback_speed, SpoutParticleSpeed * AdditionalSpeed, share);
}

void FinalBossManager::SetBoundariesPos(float UpPos, float DownPos, float LeftPos, float RightPos) {
    UpPusher->set_position(vec3(0, UpPos, 0));
    DownPusher->set_position(vec3(0, DownPos, 0));
    LeftPusher->set_position(vec3(LeftPos, 0, 0));
    RightPusher->set_position(vec3(RightPos, 0, 0));
}

// The sign gives the direction: FinalBossH passes -30 for the top and 50 for the left, both
// inward.
void FinalBossManager::SetBoundariesForce(float UpForce, float DownForce, float LeftForce, float RightForce) {
    UpPusher->pushY = UpForce;
    DownPusher->pushY = DownForce;
    LeftPusher->pushX = LeftForce;
    RightPusher->pushX = RightForce;
}

void FinalBossManager::LockPlayer(float Pos_x, float Pos_y) {
    // Hidden before the check, so the HUD goes even when there is no hero to lock.
    screens().Hud->set_active(false);
    const Ref<Player> hero = StageManager::Member();
    if (!hero || ended) return;
    hero->stop = true;
    hero->RotateHead(0);
    hero->rb->velocity = vec2(0);
    hero->set_position(vec3(Pos_x, Pos_y, 0));
}

void FinalBossManager::UnlockPlayer() {
    const Ref<Player> hero = StageManager::Member();
    if (!hero || ended) return;
    hero->stop = false;
    screens().Hud->set_active(true);
}

void FinalBossManager::ChangeBubbleSpeed(float Speed) {
    SpoutTweenSpeed = BackGroundTweenSpeed = SpoutParticleSpeed = Speed;
}

// Sets the running speeds, not the targets, so the burst dies down as on_frame() eases back.
void FinalBossManager::BlowBubble(float Power) {
    for (const Ref<Tweener>& spout : SpoutTweens) spout->time_scale = Power;
    for (const Ref<Tweener>& layer : BackGroundTweens) layer->time_scale = Power;
    for (const Ref<Particles>& bubbles : SpoutParticles) bubbles->playback_speed = Power;
}

void FinalBossManager::BlinkCover(float duration) {
    const Ref<Image> cover = screens().Cover;
    // An older fade left running would keep changing the new color, and its callback could hide
    // the cover early.
    tween::kill(cover);
    cover->color = enemyColor;
    cover->set_active(true);
    tween::fade(cover, 0, duration).on_complete([this] { EndCover(); });
}

void FinalBossManager::ShowCover(float duration) {
    const Ref<Image> cover = screens().Cover;
    tween::kill(cover);
    cover->color = enemyColor;
    cover->color.a = 0;
    cover->set_active(true);
    tween::fade(cover, 1, duration);
}

void FinalBossManager::EndCover() {
    const Ref<Image> cover = screens().Cover;
    cover->set_active(false);
    cover->color = originalColor;
}

Routine FinalBossManager::TitleShowing(int Round) {
    const Ref<Text> title = screens().titleText;
    tween::kill(title);
    title->size = 250;
    title->text.clear();
    title->set_active(true);
    tween::type(title, Round == 3 ? std::string("Final Round") : fmt::format("Round {}", Round), 1,
                tween::Scramble::Printable);
    tween::fade(title, 1, 0.5f);
    co_await seconds(2);
    tween::fade(title, 0, 1);
    co_await seconds(1);
    title->set_active(false);
}

void FinalBossManager::FieldClean() {
    game().FixGameSpeed();
    remove_tagged("PlayerAttack");
    remove_tagged("Friend");
    remove_tagged("EnemyAttack");
    screens().Hud->set_active(false);
    if (const Ref<Player> hero = StageManager::Member())
        for (const Maybe<Skill>& skill : hero->spawnedSkills)
            if (skill) skill->CancelSkill();
}

void FinalBossManager::DefaultPhaseChangeEvent() {
    // Once the fight has ended, a late phase change must not replace the cover or the music of the
    // ending.
    if (ended) return;
    FieldClean();
    BlinkCover(1);
    sound().ChangeMusic({});
}

void FinalBossManager::GameOver() {
    // exchange() returns the old value, so only the first call gets past, even if the hero and the
    // boss fall in the same frame.
    if (std::exchange(ended, true)) return;
    start(GameOvering());
}

void FinalBossManager::GameClear() {
    if (std::exchange(ended, true)) return;
    game().ChangeSceneBy(2);
}

void FinalBossManager::ChangeToGameOverMusic() {
    sound().ChangeMusic(GameOverMusic);
}

int FinalBossManager::Progress() const {
    List<PhaseHealth> phases;
    for (const Ref<Enemy>& body : FinalBosses) phases.push_back({body->health, body->obscuredHealth});
    return FinalBossShareLeft(phases, Phase, stage().actualHealthMultiplier);
}

Routine FinalBossManager::GameOvering() {
    SoundManager& audio = sound();
    game().gameSpeed = 0.2f;
    remove_tagged("PlayerAttack");
    remove_tagged("Friend");
    if (DieSound.has_index(0)) {
        audio.PlaySound(DieSound[0]);
        audio.PlaySoundSlow(DieSound[0]);
    }
    if (DieSound.has_index(1)) audio.PlaySound(DieSound[1]);
    audio.changeSpeed = 10;
    audio.ChangeMusic(GameOverMusic);
    audio.soundLock = true;

    // The camera needs a target that lasts, because the players are destroyed before it is aimed;
    // without a hero the marker stays at the manager's position.
    const Ref<Object> marker = make_object("Fallen");
    marker->set_position(position());
    if (const Ref<Player> hero = StageManager::Member())
        for (const Template<Object>& effect : DieEffect) {
            clone(effect, hero->position(), 0);
            marker->set_position(hero->position());
        }
    for (const Maybe<Player>& member : stage().spawnedPlayers)
        if (member) member->destroy();
    co_await next_frame();

    CameraManager& view = camera();
    view.target = marker;
    view.zoom = 20;
    view.speed = 2;
    co_await seconds(0.25f);
    view.zoom = 35;
    view.speed = 0.5f;
    co_await seconds(0.5f);

    game().gameSpeed = 1;
    ShowCover(0.5f);
    audio.changeSpeed = 2.5f;
    // Twice the cover's 0.5 second fade, so the scene changes behind a full cover.
    co_await seconds(1);

    // Read while the bosses of this scene still exist; the static fields carry it into the next
    // one.
    FinalBossGameOverHandOver::Progress = Progress();
    FinalBossGameOverHandOver::Phase = Phase;
    game().FixGameSpeed();
    audio.soundLock = false;
    game().ChangeSceneBy(1);
}
