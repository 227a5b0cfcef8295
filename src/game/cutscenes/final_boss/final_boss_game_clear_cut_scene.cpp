/*
 * The last boss's death plays as a single coroutine, with each tentacle's destruction started as a
 * routine of its own. The coroutine only sets a target speed for the water; on_frame eases the
 * spouts, backdrop and bubbles toward it. Once the screen is covered, the progress is written,
 * achievements are updated, and the game mode picks the closing wait and the next scene. Body is
 * shared by the bobbing and the later shakes, so these have to follow one another.
 */
#include "game/cutscenes/final_boss/final_boss_game_clear_cut_scene.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweener.h"
#include "engine/ui/text/terms.h"
#include "game/core/motion/tentacle.h"
#include "game/core/services/achievement_manager.h"
#include "game/cutscenes/final_boss/bubbles.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/allies/lasthale.h"

using namespace story;

DESCRIBE(FinalBossGameClearCutScene, FinalBossDie, Cover, ThankYou, bubbleColor, endColor, SpoutTweens,
         BackGroundTweens, SpoutParticles, bubbleTime, FinalBossMusic, Moaning, Boom, Explosion, FinalExplosion,
         Charging, Tentacles, SmallExplosion, SquidExplosion, BigExplosion, FinalExplosionParticle, EndBubble, Body,
         FinalBody, ResetBody, TentacleDestroy)

namespace {

/// Where the death's music begins: its last, quiet stretch.
constexpr float death_music_at = 107;
constexpr int highest_difficulty = 3;

/// The class quests in the order that the clear grants them, with the class of each.
int* quest_of(GameData& progress, int Class) {
    // The pointer leads into the progress passed in, so writing through it changes the record
    // itself. A class without a quest here gives null.
    switch (characterClass(Class)) {
    case characterClass::Knight: return &progress.knightQuest;
    case characterClass::Archer: return &progress.archerQuest;
    case characterClass::Warrior: return &progress.warriorQuest;
    case characterClass::Wizard: return &progress.wizardQuest;
    case characterClass::Paladin: return &progress.paladinQuest;
    case characterClass::Magician: return &progress.magicianQuest;
    case characterClass::Healer: return &progress.healerQuest;
    case characterClass::Guardian: return &progress.guardianQuest;
    case characterClass::Summoner: return &progress.summonerQuest;
    default: return nullptr;
    }
}

void grant_quest(GameManager& game, int slot) {
    // A choice outside the slots, or an empty slot, grants nothing.
    if (!game.characterSlots.has_index(slot) || !game.characterSlots[slot]) return;
    // Only a quest still at 0 moves to 1; one further along is not set back, and two heroes of one
    // class grant it once.
    if (int* quest = quest_of(game.gameData, game.characterSlots[slot]->Class); quest && *quest == 0) *quest = 1;
}

} // namespace

bool FinalBossGameClearCutScene::KeepRecords(GameManager& game) {
    GameData& progress = game.gameData;
    // The step from 2 to 3 is also the lock: a second call finds 3 and leaves before it can pay
    // again.
    if (progress.finalLevel != 2) return false;
    progress.finalLevel = 3;
    grant_quest(game, game.selectedCharacterA);
    grant_quest(game, game.selectedCharacterB);
    if (progress.hardModeQuest == 0 && progress.Difficulty == 2) progress.hardModeQuest = 1;
    // Only a clear at the highest difficulty open so far opens another: playing 1 with 1 open
    // gives 2, while 3 stays 3.
    if (progress.Difficulty == progress.UnlockedDifficulty)
        progress.UnlockedDifficulty = std::min(progress.UnlockedDifficulty + 1, highest_difficulty);
    // Difficulties 0, 1 and 2 pay 1, 2 and 3 keys, and mode 0 adds one: difficulty 2 in mode 0
    // pays 4.
    if (progress.Difficulty >= 0 && progress.Difficulty <= 2) progress.keyData += progress.Difficulty + 1;
    if (progress.GameMode == 0) progress.keyData += 1;
    game.SaveGameData();
    return true;
}

void FinalBossGameClearCutScene::on_create() {
    Lasthale::HalfDamage = false;
    // A won fight is over: the next visit must not take the party for deserters.
    game().optionData.onFinalBossFight = false;
    game().SaveOptionData();
    game().FixGameSpeed();
    start(GameClearCutScene());
}

void FinalBossGameClearCutScene::on_frame() {
    // Runs every frame, so a jump of bubbleTime from 5 to 25 in the routine is felt as a gradual
    // rush.
    ease_bubbles(SpoutTweens, BackGroundTweens, SpoutParticles, bubbleTime);
}

void FinalBossGameClearCutScene::ResetBody() {
    Body->set_local_position(vec3(0));
}

void FinalBossGameClearCutScene::Bob(float height, int passes) {
    // An odd number of passes ends at the raised height, so the body is put back to zero on
    // completion. 65 passes last 3.25 seconds.
    tween::move_local_y(Body, Body->local_position().y + height, 0.05f)
        .loops(passes, Loop::BackAndForth)
        .on_complete([this] { ResetBody(); });
}

Routine FinalBossGameClearCutScene::TentacleDestroy(int index) {
    const Ref<Tentacle> tentacle = Tentacles[index];
    const List<Ref<Transform>> parts = tentacle->TentacleParts;
    for (const Ref<Transform>& part : parts) {
        sound().PlaySoundHalf(Boom);
        sound().PlaySoundSlowHalf(Boom);
        // The blast appears at the part's first child, or at the part itself if it has none.
        const Ref<Object> tip = part->children().empty() ? Ref<Object>(part->object()) : part->children().front();
        clone(SmallExplosion, tip->position(), 0);
        part->set_active(false);
        co_await seconds(0.1f);
    }
    // A tentacle without parts skips the larger blast but still gets the closing sound and shake.
    // The last part is already hidden; only its position is used.
    if (!parts.empty()) {
        const Ref<Transform>& last = parts.back();
        const Ref<Object> tip = last->children().empty() ? Ref<Object>(last->object()) : last->children().front();
        clone(SquidExplosion, tip->position(), 0);
    }
    sound().PlaySound(Explosion);
    camera().ShakeCamera(0.5f, 2.5f);
    sound().Vibrate(1, 1);
}

Routine FinalBossGameClearCutScene::GameClearCutScene() {
    SoundManager& audio = sound();
    CameraManager& view = camera();
    audio.Vibrate(1, 1);
    tween::fade(Cover, 0, 1).delay(0.5f);
    FinalBossDie->cross_fade("Explosion", 0.1f);
    view.ShakeCamera(1, 2.5f);
    audio.ChangeMusic({});
    audio.Loop = false;
    audio.ChangeMusicCertainTime(FinalBossMusic, death_music_at);
    view.TickleCamera(10, 0.1f);
    Bob(0.5f, 65);
    bubbleTime = 1;
    view.zoom = 25;

    // Six steps of 0.85 seconds pass however many tentacles exist, so the timing holds. The 5.1
    // seconds also outlast both bobs, and the shakes below find the body at rest.
    for (int t = 0; t < 6; ++t) {
        if (Tentacles.has_index(t)) start(TentacleDestroy(t));
        if (t == 3) Bob(0.25f, 25);
        co_await seconds(0.85f);
    }

    FinalBossDie->cross_fade("Die", 0.1f);
    view.addY = -4;
    audio.PlaySound(Moaning);
    bubbleTime = 5;

    for (const float strength : {3.f, 3.f, 3.f, 2.f, 2.f, 2.f, 1.f, 1.f, 1.f}) {
        // Two passes of strength * 0.125 fill the wait of strength * 0.25 exactly: at 3, twice
        // 0.375 is 0.75 seconds. Each shake thus ends as the next begins, and all nine take 4.5
        // seconds.
        tween::shake_position(Body, {.strength = vec3(1.5f, 1.5f, 0)}, strength * 0.125f)
            .loops(2, Loop::BackAndForth)
            .ease(Ease::Linear);
        const Ref<Object> burst = clone(BigExplosion, Body->position(), 0);
        burst->set_scale(strength * 5);
        view.ShakeCamera(strength * 0.5f, strength);
        audio.PlaySound(Explosion);
        audio.PlaySoundSlow(Explosion);
        audio.Vibrate(1, 1);
        co_await seconds(strength * 0.25f);
    }
    co_await seconds(2);

    for (const Ref<Sprite>& sprite : FinalBody) tween::color(sprite, bubbleColor, 5);
    view.speed = 0.01f;
    view.zoom = 10;
    FinalExplosionParticle->set_active(true);
    audio.PlaySound(Charging);
    view.TickleCamera(4.5f, 0.25f);
    co_await seconds(5);

    audio.PlaySound(FinalExplosion);
    audio.PlaySound(FinalExplosion);
    view.ShakeCamera(2.5f, 25);
    bubbleTime = 25;
    view.zoom = 150;
    FinalExplosionParticle->set_enabled(false);
    audio.Vibrate(1, 1);
    co_await seconds(1);

    audio.Vibrate(1, 1);
    Cover->color = endColor;
    EndBubble->set_active(true);
    // A hundred steps of 0.03 seconds grow the bubble's particles by 100 in about three seconds,
    // before the cover closes over them.
    for (int step = 0; step < 100; ++step) {
        EndBubble->start_size += 1;
        co_await seconds(0.03f);
    }
    tween::fade(Cover, 1, 5);
    co_await seconds(5);

    // The records come first, so the achievement update runs on the new progress. The result is
    // ignored because a repeated clear plays the same ending.
    KeepRecords(game());
    AchievementManager::instance->UpdateAcievements();

    const int mode = game().gameData.GameMode;
    if (mode == 0) {
        co_await seconds(5);
    } else if (mode == 1) {
        // Mode 1 spends its wait on a message: 2.5 seconds of pause, 3.5 with the text, and half a
        // second to fade it out.
        co_await seconds(2.5f);
        ThankYou->text = text::get("Story/FastEnding");
        ThankYou->set_active(true);
        ThankYou->color.a = 0;
        tween::fade(ThankYou, 1, 0.5f);
        co_await seconds(3.5f);
        tween::fade(ThankYou, 0, 0.5f);
        co_await seconds(0.5f);
    } else {
        co_await seconds(5);
    }
    exit_to(NextScene(mode));
}
