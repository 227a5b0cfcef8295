/*
 * Plays a scripted awakening and, beside it, two effects started by keys. Sequence walks the lines
 * and awaits Cue for each, which stages the line before the marker appears; Bob, Drop and Punch
 * are the moves that cues share. The cues depend on their order, because pitch, eye speed,
 * visibility and positions set by one line stay in force until a later one changes them. Attack
 * and FriendsDestroy run as separate routines and do not hold Sequence up.
 */
#include "game/cutscenes/endings/final_cut_scene.h"

#include "engine/input/input.h"
#include "engine/tween/tweener.h"
#include "game/core/effects/particle_stabilizer.h"
#include "game/cutscenes/endings/curtain.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(FinalCutScene, Cover, PoseidonFace, PoseidonFaceB, PoseidonDestroyed, Stage, AwakeningA, DashSound, SmallDie,
         BigDie, ImpactSound, NormalDialogues, DialogueText, DialogueTriangle, MapTitle, PoseidonEye, PoseidonTear,
         FriendsDieSmall, FriendsDieBig, Friends, Particles, TweenAnimations, DestroyEffects)

void FinalCutScene::on_start() {
    // Animations and particles are held at 0 here until Attack sets both to 1.
    for (const Ref<Tweener>& animation : TweenAnimations) animation->set_speed(0);
    for (const Ref<ParticleStabilizer>& particles : Particles) particles->minimumPlayBackSpeed = 0;
    start(Sequence());
}

void FinalCutScene::on_frame() {
    // Every press starts a new run, beside any that is still going.
    if (input::key_pressed(Key::Q)) start(Attack());
    if (input::key_pressed(Key::W)) start(FriendsDestroy());
}

void FinalCutScene::Bob(float height) const {
    const Ref<Sprite> face = PoseidonFace[0];
    // Four passes of 0.25 seconds take one second and end where they began: from y 2 with height 1
    // the face goes 3, 2, 3, 2. The base is the height at the moment of the call.
    tween::move_local_y(face, face->local_position().y + height, 0.25f).loops(4, Loop::BackAndForth);
}

void FinalCutScene::Drop(Target what, float depth) {
    // Each pass starts again from the top, so it reads as ten short jerks over 2 seconds. The
    // depth is measured from wherever the object stands when called.
    tween::move_local_y(what, what->local_position().y - depth, 0.2f).loops(10, Loop::Restart);
}

Routine FinalCutScene::Punch(float from, float time) {
    DialogueText->set_scale(from);
    // Leaves the starting size in place for a frame before the tween shrinks it. The routine then
    // returns without waiting for the tween, so callers add their own pause.
    co_await next_frame();
    tween::scale(DialogueText, 0.5f, time);
}

Routine FinalCutScene::Sequence() {
    NormalDialogues = text::lines("NewFinalStory/PoseidonAsk");
    co_await seconds(1);
    tween::color(Cover, Color{0, 0, 0, 1}, 3);
    co_await seconds(4);
    for (int number = 0; number < NormalDialogues.size(); ++number) {
        DialogueText->text = NormalDialogues[number];
        DialogueTriangle->set_active(false);
        co_await Cue(number);
        co_await seconds(2.5f);
        DialogueTriangle->set_active(true);
        co_await any_key();
    }
    DialogueText->set_active(false);
    DialogueTriangle->set_active(false);
}

Routine FinalCutScene::Cue(int number) {
    const Ref<Sprite> face = PoseidonFace[0];
    switch (number) {
    case 0:
        // Sequence has already put the first line into the text, so it is hidden until both titles
        // and the face have been shown.
        DialogueText->set_active(false);
        MapTitle->set_active(true);
        MapTitle->text.clear();
        tween::type(MapTitle, text::get("Levels/FinalBoss"), 1);
        co_await seconds(2);
        MapTitle->size = 200;
        MapTitle->text.clear();
        tween::type(MapTitle, text::get("Levels/DemonKingPoseidon"), 1);
        co_await seconds(2.5f);
        MapTitle->set_active(false);
        co_await seconds(1);
        for (const Ref<Sprite>& part : PoseidonFace) {
            part->set_active(true);
            tween::fade(part, 1, 2);
        }
        co_await seconds(3);
        PoseidonEye->set_active(true);
        DialogueText->set_active(true);
        endings::shake(*this, 1, 1);
        endings::shake(DialogueText, 1, 2.5f);
        // The same entrance as Punch, but from scale 1, twice the final size.
        DialogueText->set_scale(1);
        Drop(face, 0.1f);
        co_await next_frame();
        tween::scale(DialogueText, 0.5f, 1);
        sound().PlaySound(DashSound);
        co_await seconds(1.5f);
        break;
    case 1:
        PoseidonEye->set_active(false);
        DialogueText->set_active(false);
        // Twenty-five jolts 0.1 seconds apart shake the face for 2.5 seconds, and it then rests as
        // long again before the line appears.
        for (int jolt = 0; jolt < 25; ++jolt) {
            endings::shake(face, 0.1f, 0.5f);
            co_await seconds(0.1f);
        }
        co_await seconds(2.5f);
        PoseidonEye->set_active(true);
        Bob(1);
        DialogueText->set_active(true);
        co_await Punch(0.75f, 1);
        sound().ChangePitchInstantly(0.5f);
        sound().ChangeMusicCertainTime(Stage, 64);
        co_await seconds(2);
        break;
    case 2:
        // Half speed lasts through this line only; the next cue sets it back to 1.
        PoseidonEye->playback_speed = 0.5f;
        co_await Punch(0.75f, 1);
        Drop(face, 0.2f);
        co_await seconds(3.5f);
        break;
    case 3:
        PoseidonEye->playback_speed = 1;
        co_await Punch(0.75f, 1);
        Bob(1);
        co_await seconds(1.5f);
        break;
    case 4:
        co_await Punch(0.75f, 1);
        Bob(1.5f);
        co_await seconds(2);
        break;
    case 5:
        co_await Punch(0.6f, 1.5f);
        Bob(1.5f);
        co_await seconds(1);
        break;
    case 6:
        PoseidonEye->set_active(false);
        // Starting at 0.5, the size the tween ends on, this line appears without shrinking.
        co_await Punch(0.5f, 1);
        // From here to the change of music there is no wait, so the second face is in place and
        // the first is gone within the same frame.
        PoseidonFaceB[0]->set_local_position(vec3(0, -10.5f, 0));
        sound().Pitch = 0.1f;
        for (const Ref<Sprite>& part : PoseidonFace) part->set_active(false);
        for (const Ref<Sprite>& part : PoseidonFaceB) part->set_active(true);
        sound().ChangeMusic({});
        co_await seconds(0.5f);
        break;
    case 7: co_await seconds(2); break;
    case 8:
        sound().ChangePitchInstantly(1);
        sound().Loop = false;
        sound().ChangeMusic(AwakeningA);
        DialogueText->set_active(false);
        tween::fade(PoseidonFaceB, 0, 2.5f);
        tween::fade(Cover, 0, 2.5f);
        co_await seconds(2);
        // The line returns after 2 seconds, while the fades still have half a second to go.
        DialogueText->set_active(true);
        break;
    case 9:
        tween::move_local_y(*this, 0, 5);
        DialogueText->set_active(true);
        co_await seconds(1);
        break;
    case 10:
        DialogueText->set_local_position(vec3(0, 0, 0));
        // Jumps to the far right and then glides back to the centre. The glide takes 25 seconds
        // but the cue waits only 1.5, so it goes on under the following lines.
        set_local_position(vec3(110, 0, -30));
        co_await next_frame();
        tween::move_local(*this, vec3(0, 0, -30), 25).ease(Ease::InOutQuad);
        co_await seconds(1.5f);
        break;
    case 11: co_await seconds(1.5f); break;
    case 12:
    case 13: co_await seconds(2); break;
    case 14: co_await seconds(1.5f); break;
    case 15:
        Drop(PoseidonDestroyed, 0.2f);
        PoseidonTear->set_active(true);
        tween::move_local(*this, vec3(0, -10, -15), 15);
        DialogueText->set_local_position(vec3(0, -300, 0));
        co_await seconds(2);
        break;
    case 16:
    case 17:
        Drop(PoseidonDestroyed, 0.2f);
        co_await seconds(2);
        break;
    case 18:
        Drop(PoseidonDestroyed, 0.2f);
        co_await seconds(2.5f);
        break;
    case 19:
        DialogueText->set_active(false);
        tween::fade(Cover, 1, 2.5f);
        co_await seconds(2.5f);
        DialogueText->set_active(true);
        break;
    case 20:
        DialogueText->set_active(false);
        sound().ChangeMusic({});
        co_await seconds(2.5f);
        break;
    // Lines past 20 have no staging and get only the pause in Sequence.
    default: break;
    }
}

Routine FinalCutScene::Attack() {
    for (const Ref<Tweener>& animation : TweenAnimations) animation->set_speed(1);
    for (const Ref<ParticleStabilizer>& particles : Particles) particles->minimumPlayBackSpeed = 1;
    for (const Ref<Object>& effect : DestroyEffects) effect->set_active(true);
    for (int blow = 0; blow < 10; ++blow) {
        for (const Ref<ParticleStabilizer>& particles : Particles) particles->Particle->velocity_multiplier.y = 10;
        // Needs at least one child. Each shake lasts a second, the gap between blows, so one ends
        // as the next begins.
        endings::shake(Ref<Transform>(children().at(0)), 1, 2.5f);
        sound().PlaySound(ImpactSound);
        co_await seconds(1);
    }
}

Routine FinalCutScene::FriendsDestroy() {
    const int count = Friends.size();
    for (int index = 0; index < count; ++index) {
        const Ref<Object> ally = Friends[index];
        // The last three allies get the slow, large death. With ten allies, 0 to 6 go 0.1 seconds
        // apart and 7 to 9 take 1.25 seconds each; with three or fewer, all go the slow way.
        if (index < count - 3) {
            ally->set_active(false);
            clone(FriendsDieSmall, ally->position());
            sound().PlaySound(SmallDie);
            co_await seconds(0.1f);
        } else {
            tween::move_local_y(ally, ally->local_position().y + 2.5f, 0.1f).loops(Tween::forever, Loop::BackAndForth);
            co_await seconds(0.75f);
            ally->set_active(false);
            clone(FriendsDieBig, ally->position());
            sound().PlaySound(BigDie);
            co_await seconds(0.5f);
        }
    }
}
