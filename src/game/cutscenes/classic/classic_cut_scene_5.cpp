/*
 * ChestSpawning runs when the level ends and decides between the fake chest and the stage's own.
 * CutSceneShowing runs when ShowCutScene is called, and times the camera, the sounds and the
 * armour's speech. It starts Boiling and PirateKingBulletSound beside itself, so their effects run
 * on under its own steps, and it ends by saving and clearing the level.
 */
#include "game/cutscenes/classic/classic_cut_scene_5.h"

#include "engine/tween/tweener.h"
#include "game/core/effects/particle_stabilizer.h"
#include "game/cutscenes/classic/first_clear.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(ClassicCutScene5, EndPlatform, chestEffect, fakeChest, ContinueText, Warning, BoilParticle, Laugh, Bullet,
         Impact, Growling, Roaring, Explosion, BackGroundBubble, DialogueText, DialogueTriangle, Dialogues, PlayerColor,
         MainA, ShowCutScene, ChangeMusic, BubbleBlowX, BubbleBlowY)

namespace {

/// The first profile has reached the top, in the first cycle, and few others have yet.
bool earned_reward(const GameManager& game) {
    // The slot may be empty, so it is tested before its Level is read.
    const Nullable<CharacterData>& first = game.characterSlots[game.selectedCharacterA];
    return first && first->Level == 10 && game.gameData.newGameCount == 0 &&
           game.gameData.maxLevelProfileCountData <= 5;
}

} // namespace

Routine ClassicCutScene5::ChestSpawning() {
    // Set before the platform is switched on, because that is what starts its move.
    EndPlatform->physics_step = true;
    EndPlatform->set_active(true);
    if (game().gameData.maxLevelProfileCountData == 0) co_await seconds(2.5f);

    // The call also sets the flag and queues the message, so it must run once per clear. The first
    // clear returns early and gets neither the reward message nor the stage's chest.
    if (first_clear(game().optionData.ClassicCutscene5Showed, "Classic5")) {
        ContinueText->text = text::get("GameUI/Ending") + "...?";
        co_await seconds(2.5f);
        co_await show_fake_chest(fakeChest, chestEffect);
        co_return;
    }
    ContinueText->text = text::get("GameUI/Continue");
    if (earned_reward(game())) MessageManager::MessageKey = "Reward";
    stage().SpawnChest();
}

Routine ClassicCutScene5::CutSceneShowing() {
    camera().speed = 0.05f;
    co_await seconds(2.5f);
    camera().TickleCamera(5.5f, 0.35f);
    co_await seconds(2.5f);
    // Boiling places its bursts about 1.25 seconds apart, so the third comes about 2.5 seconds in,
    // just before the warning.
    start(Boiling());
    co_await seconds(3);

    Warning->set_active(true);
    turn_head(-35);
    sound().PlaySound(Impact);
    camera().ShakeCamera(0.5f, 2.5f);
    co_await seconds(1.25f);
    sound().PlaySound(Impact);
    camera().ShakeCamera(0.5f, 2.5f);
    co_await seconds(1);

    Warning->set_active(false);
    camera().TickleCamera(5, 0.5f);
    camera().zoom = 10;
    camera().addY = -3.5f;
    // The shots last 6.5 seconds: 1.4 for the first four gaps and 51 times 0.1 for the rest. The
    // roar comes after 5, so they run on beneath it.
    start(PirateKingBulletSound());
    co_await seconds(2.5f);
    sound().PlaySound(Growling);
    co_await seconds(2.5f);

    camera().zoom = 30;
    camera().addY = 5;
    camera().speed = 0.2f;
    turn_head(0);
    sound().PlaySound(Roaring);
    sound().PlaySoundHalf(Explosion);
    camera().ShakeCamera(3.5f, 7.5f);
    BubbleBlowY(15);
    co_await seconds(4.5f);
    camera().TickleCamera(2.5f, 0.35f);
    sound().PlaySound(Laugh);
    co_await seconds(4.25f);

    Dialogues = text::lines("Story/PoseidonArmor");
    const Voice armour(DialogueText, DialogueTriangle, {.hold = 3.5f});
    co_await armour.tell(Dialogues, [this](Line& line) {
        // Nothing resets these, so the size holds from the second line on and the colour from the
        // third.
        if (line.number >= 1) DialogueText->size = 40;
        if (line.number == 2) DialogueText->color = PlayerColor;
    });
    game().SaveOptionData();
    screens().GameClear();
}

Routine ClassicCutScene5::Boiling() {
    for (const float x : {0.f, -20.f, 20.f}) {
        clone(BoilParticle, vec3(x, -50, 15), 0);
        co_await next_frame();
        sound().PlaySoundFast(Explosion);
        co_await seconds(1.25f);
    }
}

Routine ClassicCutScene5::PirateKingBulletSound() {
    constexpr float first_gaps[] = {0.5f, 0.4f, 0.3f, 0.2f};
    for (int shot = 0; shot < 55; ++shot) {
        sound().PlaySound(Bullet);
        // The gaps shrink from 0.5 to 0.2 over the first four shots, then stay at 0.1.
        co_await seconds(shot < 4 ? first_gaps[shot] : 0.1f);
    }
}

void ClassicCutScene5::ChangeMusic() {
    sound().ChangeMusicCertainTime(MainA, 28.5f);
}

// The object's own x scale is a factor, so a mirrored object blows the other way: a scale of -1
// and a power of 15 give -15.
void ClassicCutScene5::BubbleBlowX(float power) {
    BackGroundBubble->Particle->velocity_multiplier.x = local_scale().x * power;
}

// Takes the power as it is, since mirroring along x doesn't change up and down.
void ClassicCutScene5::BubbleBlowY(float power) {
    BackGroundBubble->Particle->velocity_multiplier.y = power;
}
