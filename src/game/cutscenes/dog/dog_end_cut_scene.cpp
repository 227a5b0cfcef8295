/*
 * Plays the ending after the two dog heads fall, as a chain of routines. ExplosionCutScene opens
 * it and then branches on challenge5EndStoryShowed: SkipCutScene if the story has been told,
 * EndCutScene if not. EndCutScene stops at a question, and Answer takes the chain up again in
 * AfterAnswerCutScene, which leads to the reward screen. There it rests until ShowFinalCutScene is
 * called, whose routine marks the story as told and spawns the chest. The secret's two methods
 * stand apart from this chain.
 */
#include "game/cutscenes/dog/dog_end_cut_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/tile_map.h"
#include "engine/ui/rect.h"
#include "game/bosses/dog/dog_animaton_events.h"
#include "game/core/hand_over.h"
#include "game/core/motion/flower_rotate.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/player/player.h"
#include "game/stage/rewards/challenge_reward.h"

using namespace story;

DESCRIBE(DogEndCutScene, LeftDogAnimator, RightDogAnimator, SmallExplosionParticle, ExplosionParticle, originalColor,
         enemyColor, playerColor, objectColor, GrowlSound, ExplosionSound, ImpactSound, AbsorbSound, LeftDogHeadTween,
         RightDogHeadTween, DogSprites, FloorDown, FloorUp, CelingDown, CelingUp, BlockingColliders, Gleams,
         SquareLights, RewardScreen, chestEffect, fakeChest, Statues, Boxes, SecretGrounds, SecretTitle, CutSceneMusic,
         BrightMusic, DialogueText, DialogueTriangle, Dialogues1, Dialogues2, Dialogues3, Dialogues4, Question,
         SquidsLeft, SquidsRight, EndProps, GuardianStatue, SummonerStatue, SummonerSolider, GuardianSolider, GiveMedal,
         ShowFinalCutScene, ShowSecret, ShowSecretTitle, ClickYes, ClickNo)

namespace {

// Kills each piece's running tween first, since a live one would go on moving the piece away from
// the height set here.
void jump_to(const List<Ref<Transform>>& pieces, float y) {
    for (const Ref<Transform>& piece : pieces) {
        tween::kill(piece);
        piece->set_local_y(y);
    }
}

// Acts on the left head, then on the right, within one frame. Callers dereference both references,
// so both heads must be set.
void both(DogAnimatonEvents& left, DogAnimatonEvents& right, const std::function<void(DogAnimatonEvents&)>& act) {
    act(left);
    act(right);
}

/// A statue's squash: up to 3.5 times its height and back, ten passes, its width a little later.
void squash(Ref<Transform> statue, float y_delay, float x_delay) {
    // Ten passes of 0.2 seconds take 2 seconds, and as the number is even the statue ends at the
    // height it began with.
    tween::scale_y(statue, 3.5f, 0.2f).loops(10, Loop::BackAndForth).delay(y_delay);
    tween::scale_x(statue, 3.5f, 0.2f).loops(10, Loop::BackAndForth).delay(x_delay);
}

} // namespace

void DogEndCutScene::on_start() {
    stage().Clear = true;
    // first_time stands first because it also sets its flag. Behind the other two tests it would
    // be skipped whenever one of them failed.
    if (first_time(game().gameData.clearChallenge5) && game().gameData.clearChallenge4 &&
        game().gameData.GameMode == 0) {
        ExtraModesHandOver::PageNumber = 2;
        MessageManager::MessageKey = "DemonKingPoseidon";
    }
    start(ExplosionCutScene());
}

// Turns both heads to the same angle. Without an ease the tween keeps its default one.
void DogEndCutScene::Tilt(float angle, float time, std::optional<Ease> ease) {
    for (const Ref<Transform>& pivot : {LeftDogHeadTween, RightDogHeadTween}) {
        const Tween turn = tween::rotate_local(pivot, angle, time);
        if (ease) turn.ease(*ease);
    }
}

void DogEndCutScene::DogTalk() {
    both(*LeftDogAnimator, *RightDogAnimator, [](DogAnimatonEvents& head) { head.Talk(0.05f, 0.04f, 30); });
}

void DogEndCutScene::QuickTalk(float time) {
    both(*LeftDogAnimator, *RightDogAnimator, [time](DogAnimatonEvents& head) { head.Talk(0.1f, time, 50); });
}

void DogEndCutScene::End(int pose, float time) {
    both(*LeftDogAnimator, *RightDogAnimator, [&](DogAnimatonEvents& head) { head.End(pose, time); });
}

Routine DogEndCutScene::ExplosionCutScene() {
    // Paired with ApplyGameSpeed in GiveBack, which both branches of the story reach in the end.
    game().FixGameSpeed();
    remove_party_attacks();
    jump_to(FloorDown, -2);
    jump_to(FloorUp, 2);
    jump_to(CelingDown, 10);
    jump_to(CelingUp, 14);
    screens().Hud->set_active(false);
    screens().Cover->set_active(true);
    // The cover starts as a flash in the enemy's colour and fades out over a second.
    screens().Cover->color = enemyColor;
    tween::fade(screens().Cover, 0, 1);
    // There may be no member to place. One that is there is halted before it is moved, so that it
    // doesn't drift off, and keeps its own depth.
    if (const Ref<Player> hero = StageManager::Member()) {
        hero->RotateHead(-20);
        hero->rb->halt();
        hero->set_position(vec3(0, 0, hero->position().z));
    }
    for (DogAnimatonEvents* head : {&*LeftDogAnimator, &*RightDogAnimator}) {
        head->set_active(true);
        head->Hurt();
        head->ShakeHead(0.1f, 80);
        clone(ExplosionParticle, head->position());
    }
    sound().ChangeMusic({});
    sound().PlaySound(ExplosionSound);
    sound().PlaySoundFast(GrowlSound);
    camera().zoom = 35;
    camera().addX = 0;
    camera().addY = 5;
    camera().speed = 1;
    co_await seconds(2);

    // The one-second fade is over by now, so switching the cover off can't be seen. Its colour is
    // put back for its next use.
    screens().Cover->set_active(false);
    screens().Cover->color = originalColor;
    camera().TickleCamera(2.5f, 0.25f);
    Tilt(20, 3);
    camera().addY = 7.5f;
    camera().speed = 0.025f;
    LeftDogAnimator->SpikeDestroy();
    co_await seconds(0.015f);

    RightDogAnimator->SpikeDestroy();
    co_await seconds(2.5f);

    Tilt(35, 1);
    // Four blasts half a second apart: left, right, left, right. The bigger one after them strikes
    // both heads at once.
    for (int round = 0; round < 2; ++round)
        for (DogAnimatonEvents* head : {&*LeftDogAnimator, &*RightDogAnimator}) {
            sound().PlaySound(ExplosionSound);
            clone(SmallExplosionParticle, head->position());
            head->DieShake();
            camera().ShakeCamera(0.5f, 3);
            co_await seconds(0.5f);
        }

    Tilt(45, 0.5f);
    sound().PlaySound(ExplosionSound);
    both(*LeftDogAnimator, *RightDogAnimator, [this](DogAnimatonEvents& head) {
        clone(ExplosionParticle, head.position());
        head.DieShake();
    });
    camera().ShakeCamera(1, 5);
    co_await seconds(2.5f);

    both(*LeftDogAnimator, *RightDogAnimator, [](DogAnimatonEvents& head) { head.Sleep(); });
    // OutBounce first touches its goal after about 0.36 of its time. The wait of 0.35 seconds
    // below therefore puts the slam, its sound and the shake at the moment the heads first hit the
    // ground.
    Tilt(0, 1, Ease::OutBounce);
    LeftDogAnimator->set_local_position(vec3(-30, 6, 0));
    RightDogAnimator->set_local_position(vec3(30, 6, 0));
    camera().speed = 0.5f;
    co_await seconds(0.35f);

    camera().zoom = 25;
    sound().PlaySound(ImpactSound);
    camera().ShakeCamera(1, 3.5f);
    both(*LeftDogAnimator, *RightDogAnimator, [](DogAnimatonEvents& head) { head.LastSlam(); });
    turn_head(0);
    co_await seconds(2.5f);

    // The flag is set only at the end of FinalCutScene, so the long version plays until it has
    // been seen through.
    start(game().optionData.challenge5EndStoryShowed ? SkipCutScene() : EndCutScene());
}

// The shared vanishing of the heads. The gleams go out in the same frame as the dogs, and the
// square lights take their place, narrowing to nothing within a second.
void DogEndCutScene::Dissolve() {
    camera().ShakeCamera(2, 2);
    sound().PlaySound(AbsorbSound);
    for (const Ref<Transform>& gleam : Gleams) gleam->set_active(false);
    LeftDogAnimator->set_active(false);
    RightDogAnimator->set_active(false);
    for (const Ref<Transform>& light : SquareLights) {
        light->set_active(true);
        tween::scale_x(light, 0, 1);
    }
}

void DogEndCutScene::GiveBack() {
    game().ApplyGameSpeed();
    screens().coinText->set_active(true);
    screens().Cover->color = originalColor;
}

Routine DogEndCutScene::SkipCutScene() {
    sound().Loop = true;
    // InQuad grows slowly at first. Dissolve comes 2 seconds into the 2.5, when 0.8 squared, or 64
    // percent, of the growth is done.
    for (const Ref<Transform>& gleam : Gleams) tween::scale(gleam, 100, 2.5f).ease(Ease::InQuad);
    co_await seconds(0.5f);

    for (const Ref<Sprite>& sprite : DogSprites) tween::color(sprite, playerColor, 1);
    co_await seconds(1.5f);

    Dissolve();
    GiveBack();
    co_await seconds(1);

    // The colliders go before the member is released, so that they don't hold it back.
    set_all_active(BlockingColliders, false);
    release_member();
    co_await seconds(2.5f);

    co_await offer_treasure(game().gameData.demonRaceMedal != 0, fakeChest, chestEffect);
}

Routine DogEndCutScene::EndCutScene() {
    co_await seconds(2.5f);

    tween::move_local(LeftDogAnimator, vec3(-30, 4, 0), 2.5f);
    tween::move_local(RightDogAnimator, vec3(30, 4, 0), 2.5f);
    End(1, 2.5f);
    co_await seconds(2.5f);

    sound().Loop = false;
    camera().speed = 0.2f;
    co_await seconds(2.5f);

    Dialogues1 = text::lines("Story/Kerberos2");
    const Voice heads(DialogueText, DialogueTriangle, {.hold = 3});
    // The lambda gets each line with its number, counted from 0. The cues are tied to these
    // numbers, so a line added to or taken from the text shifts every pose after it.
    co_await heads.tell(Dialogues1, [this](Line& line) {
        DogTalk();
        switch (line.number) {
        case 0:
            sound().ChangeMusicCertainTime(CutSceneMusic, 12);
            turn_head(5);
            // Replaces the voice's hold of 3 seconds for this line alone.
            line.hold = 1.5f;
            break;
        case 1: turn_head(0); break;
        case 4:
        case 10: Tilt(-10, 1, Ease::OutBounce); break;
        case 5: Tilt(0, 2, Ease::OutBounce); break;
        case 9: End(3, 0.2f); break;
        case 12:
            Tilt(0, 2, Ease::OutBounce);
            End(1, 1);
            break;
        case 14: End(2, 0.3f); break;
        case 16:
            End(1, 0.5f);
            Tilt(5, 1, Ease::OutBounce);
            break;
        default: break;
        }
    });
    DialogueText->set_active(false);
    // The routine ends here, and the story stays at the question until Answer is called.
    Question->set_active(true);
}

void DogEndCutScene::Answer() {
    // exchange gives back the old value while it sets the new one. The first call gets false and
    // goes on; a later one gets true and leaves, so the next part starts only once.
    if (std::exchange(answered, true)) return;
    start(AfterAnswerCutScene());
}

Routine DogEndCutScene::AfterAnswerCutScene() {
    DialogueText->set_active(true);
    Dialogues2 = text::lines("Story/Kerberos3");
    const Voice heads(DialogueText, DialogueTriangle, {.hold = 3});
    co_await heads.tell(Dialogues2, [this](Line& line) {
        const Ease bounce = Ease::OutBounce;
        switch (line.number) {
        case 0:
            DogTalk();
            Tilt(-10, 1, bounce);
            break;
        case 1:
            QuickTalk(0.02f);
            Tilt(-15, 1, bounce);
            break;
        case 2:
            QuickTalk(0.02f);
            Tilt(-20, 1, bounce);
            break;
        case 3:
            DialogueText->size = 50;
            camera().speed = 0.2f;
            camera().zoom = 30;
            clone(ExplosionParticle, LeftDogAnimator->position());
            clone(ExplosionParticle, RightDogAnimator->position());
            Tilt(30, 0.5f, Ease::Linear);
            both(*LeftDogAnimator, *RightDogAnimator, [](DogAnimatonEvents& head) {
                head.Scream(0.025f);
                head.ShakeHead(0.15f, 30);
            });
            sound().PlaySoundHalf(GrowlSound);
            break;
        case 4:
            QuickTalk(0.05f);
            DialogueText->size = 40;
            camera().speed = 0.1f;
            camera().zoom = 25;
            Tilt(20, 1, bounce);
            break;
        case 5:
            QuickTalk(0.05f);
            Tilt(10, 1, bounce);
            break;
        case 6:
            QuickTalk(0.05f);
            Tilt(0, 1, bounce);
            End(3, 0.3f);
            break;
        case 7:
            DogTalk();
            Tilt(-30, 1, bounce);
            break;
        case 8:
            DogTalk();
            Tilt(-15, 1, bounce);
            break;
        case 9:
            DogTalk();
            End(2, 0.3f);
            Tilt(0, 1, bounce);
            break;
        // This line has no head movement at all, and is held for just 1 second.
        case 10:
            DialogueText->size = 100;
            line.hold = 1;
            break;
        case 11:
            DogTalk();
            DialogueText->size = 40;
            End(1, 0.3f);
            break;
        case 13:
            DogTalk();
            End(2, 0.5f);
            break;
        default: DogTalk(); break;
        }
    });
    DialogueText->text.clear();
    DialogueText->set_active(false);
    sound().ChangeMusic({});
    sound().ChangeMusicCertainTime(CutSceneMusic, 131);
    for (const Ref<Sprite>& sprite : DogSprites) tween::color(sprite, objectColor, 5);
    both(*LeftDogAnimator, *RightDogAnimator, [](DogAnimatonEvents& head) { head.SleepAlter(); });
    tween::move_local(LeftDogAnimator, vec3(-30, 6, 0), 5);
    tween::move_local(RightDogAnimator, vec3(30, 6, 0), 5);
    // The recolouring and the rise take 5 seconds, which leaves 5 more of stillness.
    co_await seconds(10);

    sound().ChangeMusicCertainTime(BrightMusic, 59);
    sound().Loop = true;
    // Slower than in SkipCutScene: Dissolve comes 3.5 seconds into the 5, with 0.7 squared, or 49
    // percent, of the growth done.
    for (const Ref<Transform>& gleam : Gleams) tween::scale(gleam, 100, 5).ease(Ease::InQuad);
    co_await seconds(1);

    for (const Ref<Sprite>& sprite : DogSprites) tween::color(sprite, playerColor, 3);
    co_await seconds(2.5f);

    Dissolve();
    EndProps->set_active(true);
    // Each group makes two full turns in 5 seconds, the two in opposite directions. The wait of
    // 2.5 seconds ends after one turn, and only then do they get their new speed and distance.
    tween::turn_by(SquidsLeft, -720, 5).ease(Ease::Linear);
    tween::turn_by(SquidsRight, 720, 5).ease(Ease::Linear);
    co_await seconds(2.5f);

    for (FlowerRotate* squids : {&*SquidsLeft, &*SquidsRight}) {
        squids->MoveSpeed = 0.5f;
        squids->Distance = 100;
    }
    co_await seconds(1.5f);

    camera().zoom = 17.5f;
    camera().addY = 4;
    // This colour, text size and box serve both statue talks, since FinalCutScene sets none of its
    // own.
    DialogueText->color = playerColor;
    DialogueText->size = 30;
    DialogueText->get<Rect>()->size = {400, 600};
    co_await next_frame();

    co_await StatueLines(text::lines("Story/Kerberos4"), 4);
    SquidsLeft->set_active(false);
    SquidsRight->set_active(false);
    turn_head(0);
    GiveMedal();
}

// Serves both talks: kerberos chooses the field that keeps the lines as well as the set of cues. 4
// means Dialogues3 and the first set; any other value means Dialogues4 and the second.
Routine DogEndCutScene::StatueLines(List<std::string> lines, int kerberos) {
    (kerberos == 4 ? Dialogues3 : Dialogues4) = lines;
    const Voice statues(DialogueText, DialogueTriangle,
                        {.entrance = Entrance::Faded, .hold = 2.5f, .fade_out = 0.5f, .pause = 0.5f});
    co_await statues.tell(lines, [this, kerberos](Line& line) {
        const int n = line.number;
        if (kerberos == 4) {
            if (n == 0) {
                // The delays set the two statues slightly apart when both move: heights start at 0
                // and 0.05 seconds, widths at 0.1 and 0.15.
                squash(SummonerStatue, 0, 0.1f);
                squash(GuardianStatue, 0.05f, 0.15f);
                turn_head(10);
            }
            if (n == 1) turn_head(-10);
            if (n >= 1 && n <= 4) squash(SummonerStatue, 0, 0.1f);
            if (n == 5 || n == 6) squash(GuardianStatue, 0.05f, 0.15f);
            // Keeps the first talk from running on into the cues of the second, which use the same
            // line numbers.
            return;
        }
        if (n == 0 || n == 1) squash(GuardianStatue, 0.05f, 0.15f);
        if (n == 2 || n == 3) squash(SummonerStatue, 0, 0.1f);
        if (n >= 4 && n <= 7) {
            squash(SummonerStatue, 0, 0.1f);
            squash(GuardianStatue, 0.05f, 0.15f);
        }
    });
}

void DogEndCutScene::GiveMedal() {
    RewardScreen->set_active(true);
}

void DogEndCutScene::ShowFinalCutScene() {
    // When the story has been told before, the level is cleared at once, without the statues'
    // second talk.
    if (game().optionData.challenge5EndStoryShowed) {
        screens().GameClear();
        return;
    }
    start(FinalCutScene());
}

Routine DogEndCutScene::FinalCutScene() {
    co_await StatueLines(text::lines("Story/Kerberos5"), 5);
    co_await seconds(1);

    camera().zoom = 25;
    camera().addY = 7.5f;
    for (const Ref<Transform>& light : SquareLights) {
        light->set_active(true);
        // Dissolve has narrowed these lights to zero width, so they are opened to 10 again before
        // they can close a second time. Height and depth stay as they are.
        light->set_local_scale(vec3(10, light->local_scale().y, light->local_scale().z));
        tween::scale_x(light, 0, 1);
    }
    camera().ShakeCamera(1, 2);
    sound().PlaySound(AbsorbSound);
    GuardianStatue->set_active(false);
    SummonerStatue->set_active(false);
    // The soldiers take the place of the statues in the same frame, and are thrown upwards as they
    // appear.
    for (FalseGoalCharacter* soldier : {&*SummonerSolider, &*GuardianSolider}) {
        soldier->set_active(true);
        soldier->rb->velocity = vec2(0, 7.5f);
    }
    co_await seconds(2.5f);

    GiveBack();
    co_await seconds(1);

    set_all_active(BlockingColliders, false);
    release_member();
    // Holds the ending until both soldier references are empty. While one soldier remains, the
    // story isn't marked and no chest comes.
    co_await until([this] { return !SummonerSolider && !GuardianSolider; });

    // Marked after everything else has played, so a story broken off earlier counts as untold and
    // starts over next time.
    mark_told(game().optionData.challenge5EndStoryShowed);
    stage().SpawnChest();
}

Routine DogEndCutScene::SecretShowing() {
    set_all_active(Boxes, true);
    set_all_active(Statues, true);
    SecretGrounds->set_active(true);
    // The boxes and statues are there at once, while the ground fades in over 100 steps, its alpha
    // going from 0 to 0.99 in about a second.
    for (int step = 0; step < 100; ++step) {
        SecretGrounds->color.a = float(step) / 100;
        co_await seconds(0.01f);
    }
}

void DogEndCutScene::ShowSecretTitle() {
    SecretTitle->set_active(true);
    camera().addY = 4;
    sound().ChangeMusic({});
    // The track AfterAnswerCutScene plays, here with 74 in place of 59.
    sound().ChangeMusicCertainTime(BrightMusic, 74);
}
