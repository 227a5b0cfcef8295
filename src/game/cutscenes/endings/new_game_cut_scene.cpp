/*
 * Plays the squids' visit and the party's answer as routines that run beside one another. on_start
 * sets off the endless arm motion of Squidings and the main thread, CutSceneShowing, which ends by
 * opening Question. The answer goes on in YesScene, which plays the epilogue and returns to the
 * menu, or in NoScene, which ends by opening Sure. From there NewGameScene marks the story as told
 * and leaves for the setup scene, while ClickSureNot leads back to Question. YesScene and
 * NewGameScene share AnswerBurst and SpreadMiniSquids, which keeps the running turns in whirls_.
 */
#include "game/cutscenes/endings/new_game_cut_scene.h"

#include "engine/render/camera.h"
#include "game/core/dialogs/question_system.h"
#include "game/core/effects/particle_stabilizer.h"
#include "game/core/motion/flower_rotate.h"
#include "game/core/motion/tentacle.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/cutscenes/endings/curtain.h"
#include "game/cutscenes/story/story.h"
#include "game/menus/main_menu_manager.h"

using namespace story;
using endings::closing_titles;
using endings::fade_cover;
using endings::shake;

DESCRIBE(NewGameCutScene, Cam, CamShake, titleText, Cover, Ambient, Credits, Main, Warp, MagicStart, MagicEnd,
         BoomSound, CheerSound, ExplosionSound, ChargingSound, GameStartSound, TimePassedText, TimePassedTriangle,
         Characters, FireWorks, GreatSquids, Squid1Head, Squid1Tentacle, Squid2Tentacle, Squid3Tentacle, SquidsQuestion,
         Gleams, WarpEffects, FinalWarpEffects, MiniSquids, SquidsText, SquidsTriangle, Question, Sure, Bangs, EndingA,
         EndingB, LogoImages, LogoTexts, Particle, Props, PlayerColor, CoverColor, CharacterDashEffect, LazerSounds,
         ClickYes, ClickNo, ClickSureYes, ClickSureNot)

namespace {

/// The portraits of the middle three stand lower, in front of the others.
bool in_front(int index) {
    return index >= 3 && index <= 5;
}

/// The second of the small squids turns one way, the others the other.
float whirl_of(int index) {
    return index == 1 ? 360.f : -360.f;
}

// Picks the side a leaving portrait tilts to in NewGameScene, 45 or -45 degrees.
Dice looks{35};

} // namespace

void NewGameCutScene::on_start() {
    start(Squidings());
    start(CutSceneShowing());
}

// Back to the first question. NoScene can then run again, since it sets the speed and tilt of the
// small squids afresh each time.
void NewGameCutScene::ClickSureNot() {
    Question->set_active(true);
}

// Gives the first arm the first angle, the second arm the second, and so on. The index moves on
// only while it names an arm, so surplus angles are dropped and surplus arms keep their pose.
void NewGameCutScene::Pose(List<Ref<Tentacle>>& arms, std::initializer_list<float> angles, float time) {
    int index = 0;
    for (const float angle : angles)
        if (arms.has_index(index)) tween::rotate_local(arms[index++], angle, time);
}

// One round lasts 0.5 + 0.5 + 1 = 2 seconds. The first squid takes 1 second out and 1 back, the
// second 0.5 out and 1.5 back, so both are home when the round starts again. The third needs no
// part in the loop, as its tweens repeat by themselves.
Routine NewGameCutScene::Squidings() {
    for (const Ref<Tentacle>& arm : Squid3Tentacle)
        tween::turn_by(arm, -90, 2).ease(Ease::InOutQuad).loops(Tween::forever, Loop::BackAndForth);
    for (;;) {
        tween::scale_x(Squid1Head, 5.5f, 1);
        Pose(Squid1Tentacle, {-20, -30, 30, 20}, 1);
        Pose(Squid2Tentacle, {-10, 10, 10, -10}, 0.5f);
        co_await seconds(0.5f);
        Pose(Squid2Tentacle, {10, -10, -10, 10}, 1.5f);
        co_await seconds(0.5f);
        tween::scale_x(Squid1Head, 4.5f, 1);
        Pose(Squid1Tentacle, {0, 0, 0, 0}, 1);
        co_await seconds(1);
    }
}

// Tweens run on by themselves and only the waits hold this routine back, so a tween made longer
// needs a longer wait after it, or the next step cuts in before it is done.
Routine NewGameCutScene::CutSceneShowing() {
    co_await seconds(2.5f);
    fade_cover(Cover, 0, 1);
    sound().changeSpeed = 5;
    sound().ChangePitchInstantly(0.5f);
    sound().ChangeMusic(Ambient);
    co_await seconds(1);

    tween::shake_position(TimePassedText, {.strength = vec3(5, 5, 0), .snap = true}, 5).loops(Tween::forever);
    TimePassedText->set_active(true);
    tween::fade(TimePassedText, 1, 0.25f);
    co_await seconds(2.5f);
    TimePassedTriangle->set_active(true);
    co_await any_key();
    tween::fade(TimePassedText, 0, 0.5f);
    tween::fade(TimePassedTriangle, 0, 0.5f);
    co_await seconds(1);
    TimePassedTriangle->set_active(false);
    TimePassedText->set_active(false);
    co_await seconds(1);

    tween::move_local_y(*this, 0, 3.5f);
    tween::move_local_z(Cam, -50, 3.5f);
    sound().changeSpeed = 0.25f;
    sound().ChangeMusic({});
    co_await seconds(0.5f);
    titleText->set_active(true);
    // Emptied before the typing starts, so that no older text shows with the object.
    titleText->text.clear();
    tween::type(titleText, text::get("Levels/Shelter"), 1, tween::Scramble::Printable);
    co_await seconds(2.5f);
    titleText->set_active(false);
    co_await seconds(0.5f);

    tween::move_local_z(Cam, -35, 1.5f);
    for (int index = 0; index < Characters.size(); ++index) {
        co_await seconds(0.2f);
        const Ref<DynamicProfileImage> portrait = Characters[index];
        const vec3 place = portrait->local_position();
        // The portrait is lifted while still hidden and shown a frame later, so it is first seen
        // from above. It then drops to a fixed height, 8.5 for indexes 3 to 5 and 16.5 for the
        // others, not to the height it had.
        portrait->set_local_position(place + vec3(0, in_front(index) ? 50 : 40, 0));
        co_await next_frame();
        portrait->set_active(true);
        tween::move_local_y(portrait, in_front(index) ? 8.5f : 16.5f, 1.5f);
    }
    co_await seconds(1.5f);

    tween::move_local_z(Cam, -40, 1.5f);
    tween::move_local_y(*this, 15, 1.5f);
    for (const Ref<Object>& squid : GreatSquids) {
        // Unlike the portraits, a great squid returns to its own height: place is read before the
        // lift of 50 and its y is the goal of the drop.
        const vec3 place = squid->local_position();
        squid->set_local_position(place + vec3(0, 50, 0));
        co_await next_frame();
        squid->set_active(true);
        co_await seconds(1);
        tween::move_local_y(squid, place.y, 1.75f);
    }
    co_await seconds(2);

    SquidsQuestion->set_active(true);
    tween::fade(SquidsQuestion, 1, 1);
    tween::scale(SquidsQuestion, 0.06f, 2.5f);
    co_await seconds(1);
    tween::fade(SquidsQuestion, 0, 1.5f);
    co_await seconds(2);

    tween::move_local_z(Cam, -25, 1);
    // One index runs through four lists: Gleams, WarpEffects and MiniSquids need an entry for each
    // great squid. The view moves to the gleam as it grows for 1.5 seconds, and at its full size
    // the great squid is swapped for the small one.
    for (int index = 0; index < GreatSquids.size(); ++index) {
        const Ref<Particles> gleam = Gleams[index];
        gleam->set_active(true);
        tween::scale(gleam, 30, 1.5f);
        tween::move(*this, gleam->position(), 0.5f);
        co_await seconds(1.5f);
        WarpEffects[index]->set_active(true);
        sound().PlaySound(MagicEnd);
        tween::scale(gleam, 0, 1);
        GreatSquids[index]->set_active(false);
        MiniSquids[index]->set_active(true);
        tween::turn_by(MiniSquids[index], whirl_of(index), 5).ease(Ease::InOutQuad);
        shake(CamShake, 1, 1);
    }
    co_await seconds(1);

    tween::move_local(*this, vec3(0), 0.5f);
    tween::move_local_z(Cam, -35, 1);
    co_await seconds(1);
    for (const Ref<FlowerRotate>& squid : MiniSquids) {
        squid->FixRotation = true;
        squid->Distance = 7.5f;
        squid->Rotation = 0;
        squid->MoveSpeed = 1;
    }
    tween::move_y(*this, 10, 1);
    co_await seconds(2);
    tween::move_y(*this, 25, 1);
    co_await seconds(3.5f);

    // The small squids tilt for the question, the first by 5 and the others by -5.
    for (int index = 0; index < MiniSquids.size(); ++index) {
        MiniSquids[index]->FixRotation = true;
        MiniSquids[index]->Rotation = index == 0 ? 5.f : -5.f;
    }
    tween::move_local_z(Cam, -25, 1);
    co_await SquidLine(text::get("Story/NewGamePlusAsk"));
    Question->set_active(true);
    sound().ChangePitchInstantly(1);
    sound().changeSpeed = 2.5f;
}

// Shows one line for at least 2.5 seconds, waits for a press, and returns only when text and
// marker have faded and are off, so calls awaited one after another never overlap. The line is
// taken by value and so belongs to the routine itself.
Routine NewGameCutScene::SquidLine(std::string line) {
    SquidsText->text = std::move(line);
    SquidsText->set_active(true);
    tween::fade(SquidsText, 1, 0.25f);
    co_await seconds(2.5f);
    // The line before faded the marker to 0, so its alpha has to be put back or it would stay
    // unseen from the second line on.
    SquidsTriangle->color.a = 1;
    SquidsTriangle->set_active(true);
    co_await any_key();
    tween::fade(SquidsText, 0, 0.5f);
    tween::fade(SquidsTriangle, 0, 0.5f);
    co_await seconds(1);
    SquidsText->set_active(false);
    SquidsTriangle->set_active(false);
}

// Takes 1 second for the caller, but the fade of the bangs runs 1.5 seconds beyond the return;
// both callers wait longer than that before they go on.
Routine NewGameCutScene::AnswerBurst() {
    tween::move_y(*this, 15, 0.5f);
    tween::move_local_z(Cam, -40, 1);
    shake(CamShake, 0.25f, 2.5f);
    sound().PlaySoundSlow(BoomSound);
    for (const Ref<FlowerRotate>& squid : MiniSquids) {
        squid->Distance = 15;
        squid->Rotation = 0;
        squid->MoveSpeed = 0.1f;
    }
    for (const Ref<Text>& bang : Bangs) {
        bang->set_active(true);
        tween::fade(bang, 1, 1);
        tween::scale(bang, 0.06f, 2.5f);
    }
    co_await seconds(1);
    tween::fade(Bangs, 0, 1.5f);
}

void NewGameCutScene::SpreadMiniSquids(bool linear) {
    // The turns repeat forever, so the old ones are ended before new ones are made; otherwise two
    // would pull at the same squid.
    for (const Tween& whirl : whirls_) whirl.kill();
    whirls_.clear();
    for (int index = 0; index < MiniSquids.size(); ++index) {
        FlowerRotate& squid = *MiniSquids[index];
        // The handles are kept so that NewGameScene can speed the turns up later. The linear ease
        // keeps an even pace over the 5 seconds of a turn, where the other slows down at the end
        // of each.
        whirls_.push_back(tween::turn_by(MiniSquids[index], whirl_of(index), 5)
                              .ease(linear ? Ease::Linear : Ease::InOutQuad)
                              .loops(Tween::forever, Loop::Incremental));
        squid.FixRotation = false;
        squid.Distance = index == 0 ? 20.f : 16.5f;
        squid.Rotation = index == 1 ? 90.f : -90.f;
        squid.MoveSpeed = 1;
    }
}

Routine NewGameCutScene::YesScene() {
    co_await AnswerBurst();
    co_await seconds(4.5f);
    FireWorks->set_active(true);
    co_await seconds(0.5f);
    sound().ChangeMusicCertainTime(Credits, 59.5f);
    sound().PlaySound(CheerSound);
    shake(CamShake, 1, 2.5f);
    for (int index = 0; index < Characters.size(); ++index) {
        const Ref<DynamicProfileImage> portrait = Characters[index];
        // Each portrait bobs 5 up from where it stands, starting 0.1 seconds after the one before,
        // so a wave runs through the party.
        tween::move_local_y(portrait, portrait->local_position().y + 5, 1)
            .ease(Ease::InOutSine)
            .delay(index * 0.1f)
            .loops(Tween::forever, Loop::BackAndForth);
    }
    SpreadMiniSquids(false);
    co_await seconds(5);

    SquidsText->size = 40;
    SquidsText->set_local_position(vec3(0, 15, 0));
    for (std::string line : text::lines("Story/NewGamePlusEnd")) co_await SquidLine(std::move(line));

    tween::move_local_z(Cam, -65, 7);
    co_await seconds(4.5f);
    Routine titles = closing_titles(EndingA, EndingB, LogoImages, LogoTexts);
    co_await titles;
    co_await any_key();
    fade_cover(Cover, 1, 2.5f);
    co_await seconds(2.5f);
    endings::leave_for(MainMenuManager::scene);
}

// The squids lean in for the first line, 30 for the first of them and -30 for the others, and
// straighten from the second line on. Nothing is stored here, so the party can still turn back.
Routine NewGameCutScene::NoScene() {
    for (int index = 0; index < MiniSquids.size(); ++index) {
        MiniSquids[index]->RotateSpeed = 0.5f;
        MiniSquids[index]->FixRotation = true;
        MiniSquids[index]->Rotation = index == 0 ? 30.f : -30.f;
    }
    const List<std::string> lines = text::lines("Story/NewGamePlus1");
    for (int number = 0; number < lines.size(); ++number) {
        if (number == 1)
            for (const Ref<FlowerRotate>& squid : MiniSquids) {
                squid->FixRotation = true;
                squid->Rotation = 0;
            }
        co_await SquidLine(lines[number]);
    }
    // Ends the slow 0.5 set for the talk, before the second question opens.
    for (const Ref<FlowerRotate>& squid : MiniSquids) squid->RotateSpeed = 10;
    Sure->set_active(true);
}

Routine NewGameCutScene::NewGameScene() {
    co_await AnswerBurst();
    co_await seconds(5);
    Particle->minimumPlayBackSpeed = 3;
    // Switched off for this track only; the end of the routine turns it on again.
    sound().Loop = false;
    sound().ChangeMusicCertainTime(Main, 103);
    SpreadMiniSquids(true);
    SquidsText->size = 40;
    SquidsText->set_local_position(vec3(0, 15, 0));
    co_await SquidLine(text::get("Story/NewGamePlus2"));
    co_await seconds(1);

    tween::move_local_z(Cam, -50, 5);
    for (int index = 0; index < Props.size(); ++index)
        tween::color(Props[index], PlayerColor, 0.25f).delay(index * 0.1f).loops(Tween::forever, Loop::BackAndForth);
    for (const Ref<FlowerRotate>& squid : MiniSquids) {
        squid->MoveSpeed = 0.5f;
        squid->Distance = 0;
    }
    sound().PlaySound(ChargingSound);
    // Ten pulses of half a second fill the 5 seconds of the camera's pull back. The turns go from
    // speed 1 at pulse 0 to 5.5 at pulse 9, the shake grows from 0 to 1.8, and the vibration joins
    // from pulse 5.
    for (int pulse = 0; pulse < 10; ++pulse) {
        for (const Tween& whirl : whirls_) whirl.speed(1 + 0.5f * pulse);
        if (pulse >= 5) sound().Vibrate(1, 0.5f);
        if (pulse == 6)
            for (const Ref<Particles>& gleam : Gleams) {
                gleam->set_active(true);
                tween::scale(gleam, 25, 3);
            }
        shake(CamShake, 0.5f, 0.2f * pulse);
        co_await seconds(0.5f);
    }

    for (const Ref<FlowerRotate>& squid : MiniSquids) squid->set_active(false);
    for (const Ref<Particles>& gleam : Gleams) gleam->set_active(false);
    Particle->minimumPlayBackSpeed = 2;
    // A fade still running on the cover would overwrite the colour set next, so it is ended first.
    tween::kill(Cover);
    Cover->color = PlayerColor;
    Cover->set_active(true);
    tween::move_local_z(Cam, -30, 1);
    for (const Ref<Sprite>& prop : Props) prop->set_active(false);
    // Gives the full cover a frame on screen before it fades. The squids, gleams and props have
    // gone in the same step, so the flash hides their leaving.
    co_await next_frame();

    sound().Vibrate(1, 1);
    shake(CamShake, 1, 7.5f);
    tween::fade(Cover, 0, 1);
    for (const Ref<Object>& effect : FinalWarpEffects) effect->set_active(true);
    sound().PlaySoundSlow(MagicStart);
    sound().PlaySound(ExplosionSound);
    co_await seconds(1);

    // Runs from the last slot to the first, and only filled slots send a portrait off. An empty
    // slot still costs its 0.25 seconds, so the length doesn't depend on the size of the party.
    for (int index = Characters.size() - 1; index >= 0; --index) {
        if (game().characterSlots.has_index(index) && game().characterSlots[index]) {
            const Ref<DynamicProfileImage> portrait = Characters[index];
            // The portrait's earlier movement has to end, or it would work against the rise and
            // the tilt.
            tween::kill_transform(portrait);
            tween::move_y(portrait, portrait->position().y + 5, 1);
            tween::rotate(portrait, looks.whole(0, 2) == 0 ? 45.f : -45.f, 1);
            sound().PlaySoundFastHalf(Warp);
            Particle->Particle->velocity_multiplier.y = 2;
            // Started, not awaited, so the departures overlap. The 2.5 seconds after the loop
            // leave the last one time to finish.
            start(CharacterDash(index));
        }
        co_await seconds(0.25f);
    }
    co_await seconds(2.5f);

    tween::move_local_z(Cam, -50, 1);
    tween::move_y(*this, -10, 1);
    co_await seconds(1);
    tween::move_y(*this, 200, 2.5f).ease(Ease::Linear);
    sound().PlaySound(GameStartSound);
    Particle->Particle->velocity_multiplier.y = 20;
    Cover->color = CoverColor;
    co_await next_frame();
    fade_cover(Cover, 1, 2.25f);
    co_await seconds(5);

    // Marked only here, at the end, so a party that rests or leaves earlier has not been told.
    mark_told(game().optionData.newGameStoryShowed);
    MainMenuManager::ClickAnyKeyShowed = false;
    sound().ChangeMusic({});
    sound().Loop = true;
    endings::leave_for(setup_scene);
}

// The first second matches the length of the portrait's rise and tilt, so it is replaced by the
// effect just as it arrives.
Routine NewGameCutScene::CharacterDash(int Number) {
    co_await seconds(1);
    sound().Vibrate(1, 0.2f);
    shake(CamShake, 0.2f, 2.5f);
    const Ref<DynamicProfileImage> portrait = Characters[Number];
    portrait->set_active(false);
    clone(CharacterDashEffect, portrait->position());
    for (const Sound& clip : LazerSounds) sound().PlaySoundHalf(clip);
}
