/*
 * Plays the story before the duo fight as a chain of coroutines that wait on seconds and key
 * presses. Opening picks the path: if the story was told before it goes straight to StartFight,
 * otherwise FirstCutScene runs, awaits History and Question5 in turn, and stops with the question
 * open. SecondCutScene is a separate entry that carries on from the poses left there and ends in
 * StartFight too. The routines share one dialogue text, the camera and the puppets' transforms, so
 * each step relies on the tweens before it having had time to finish; the waits are matched to the
 * tween lengths.
 */
#include "game/cutscenes/duo/duo_start_cut_scene.h"

#include "engine/ui/rect.h"
#include "game/bosses/duo/duo_moves.h"
#include "game/bosses/duo/parade_duo.h"
#include "game/core/dialogs/question_system.h"
#include "game/cutscenes/duo/duo_stagecraft.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/titles/boss_name_show_event.h"

#include "engine/core/strings.h"
#include "engine/physics/body.h"

#include <chrono>

using namespace story;
using namespace duo;

DESCRIBE(DuoStartCutSceneGraphics, Graphics, UsePrevSprite)
DESCRIBE(DuoStartCutScene, CutsceneMusic, BossMusic, BoomSound, DieSound, Warp, Cheer, Laugh, Dash, Dialogues1,
         Dialogues2, Dialogues3, Dialogues4, Dialogues5, Dialogues6, DialogueText, PlayerDialogueText, DialogueTriangle,
         MagicianDoll, HealerDoll, MagicianHat, MagicianDollCamPos, HealerDollCamPos, HallCeling, DollParticles,
         DieParticle, TitleName, Magician, Healer, MagicianBody, MagicianHead, HealerBody, HealerHead, MagicianSprites,
         HealerSprites, MagicianWeapon, HealerWeapon, MagicianKnife, HealerKnife, MagicianWeaponCenter,
         HealerWeaponCenter, MagicianKnifeCenter, HealerKnifeCenter, CottonLeft, CottonRight, MotionGraphics, Question,
         playerColor, enemyColor, Boss, YesEvent)

namespace {

// The clock is floored to whole days because year_month_day is built from a day count, not from a
// finer time point. The year is that of the UTC date.
int this_year() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return int(std::chrono::year_month_day(today).year());
}

// Both halves get the same x scale: 1 is full width and 0 is no width, so one helper both draws
// and opens them.
void open_curtains(const Ref<Transform>& left, const Ref<Transform>& right, float to, float time) {
    tween::scale_x(left, to, time);
    tween::scale_x(right, to, time);
}

} // namespace

// Takes the year as an argument, so the result depends on the input alone: "{[Year]}" with 2030
// gives "2030", and text without the mark comes back as it was.
std::string DuoStartCutScene::WithYear(std::string text, int year) {
    return replace_all(std::move(text), "{[Year]}", std::to_string(year));
}

// The triangle copies the whole colour after each frame, alpha included. It therefore follows the
// fades of the text and its change to the enemy colour with no tween of its own.
void DuoStartCutScene::on_after_frame() {
    DialogueTriangle->color = DialogueText->color;
}

// The member is held before the choice, so both paths start with the hero held. On the told path
// the ceiling is left where it stands; on the story path it is lifted to 50 first, because
// FirstCutScene drops it back to 0.
Routine DuoStartCutScene::Opening() {
    co_await hold_member();
    if (game().optionData.challenge4StartStoryShowed) {
        sound().ChangeMusicCertainTime(BossMusic, 9.5f);
        start(StartFight());
        co_return;
    }
    HallCeling->set_local_position({0, 50, 0});
    start(FirstCutScene());
}

void DuoStartCutScene::ShakeAll(float time, float strength) const {
    for (const Ref<Transform>& part : {MagicianHead, MagicianBody, HealerHead, HealerBody})
        shake_turn(part, time, strength);
}

// Sets the angles at once, with no easing. Call it before ShakeAll, so the shake starts from the
// new pose. The calls here give the healer the magician's angles negated, as in 40, 10, -40, -10,
// which keeps the two mirrored.
void DuoStartCutScene::Pose(float magician_head, float magician_body, float healer_head, float healer_body) const {
    MagicianHead->set_local_angle(magician_head);
    MagicianBody->set_local_angle(magician_body);
    HealerHead->set_local_angle(healer_head);
    HealerBody->set_local_angle(healer_body);
}

// Needs at least two lines in Dialogues1 and in Dialogues3, which are read by fixed index, and at
// least one entry in MotionGraphics for the billboard.
Routine DuoStartCutScene::FirstCutScene() {
    const WorldLine line(DialogueText);
    const List<Ref<Sprite>> both = joined(MagicianSprites, HealerSprites);

    game().FixGameSpeed();
    TitleName->set_active(true);
    member().rb->halt();
    sound().ChangeMusic(CutsceneMusic);
    co_await seconds(1);

    Dialogues1 = text::lines("Story/Duo1");
    Dialogues2 = text::lines("Story/Duo2");
    Dialogues3 = text::lines("Story/Duo3");
    Dialogues4 = text::lines("Story/Duo4");
    Dialogues5 = text::lines("Story/Duo5");
    Dialogues6 = text::lines("Story/Duo6");
    co_await seconds(1);

    // The dolls tumble out of the tent.
    camera().zoom = 30;
    tween::move_local_y(MagicianDoll, 6.75f, 2).ease(Ease::InOutBounce);
    tween::move_local_y(HealerDoll, 6.75f, 2).ease(Ease::InOutBounce);
    co_await seconds(2);
    // The trails stop when the two-second fall is over, so the dolls leave none while they lie
    // still.
    for (const Ref<Particles>& trail : DollParticles) trail->emitting = false;
    co_await seconds(1);

    camera().zoom = 20;
    camera().addY = 0;
    camera().target = MagicianDollCamPos;
    turn_head(-10);
    co_await seconds(1);

    // Two back-and-forth loops of one second are one trip out and one home, so after two seconds
    // doll and hat are back where they began. A hat at x 1 goes to 0.5 and returns to 1.
    tween::rotate_local(MagicianDoll, -20.f, 1).loops(2, Loop::BackAndForth);
    tween::move_local_x(MagicianHat, MagicianHat->local_position().x - 0.5f, 1).loops(2, Loop::BackAndForth);
    tween::move_local_y(MagicianHat, MagicianHat->local_position().y + 1.5f, 1).loops(2, Loop::BackAndForth);
    tween::rotate_local(MagicianHat, 15.f, 1).loops(2, Loop::BackAndForth);
    // The line is clear when shown, so moving it to its start afterwards is not seen. It then
    // travels one way throughout: in from -10 to -7.5, out to -5. The healer's line mirrors this
    // from 10 to 5. The one-second wait before any_key lets the glide end before a press counts.
    line.show(Dialogues1[0]);
    DialogueText->set_local_position({-10, 10.5f, 0});
    line.slide_in_x(-7.5f);
    co_await seconds(1);
    co_await any_key();
    line.slide_out_x(-5);
    co_await seconds(1);

    camera().target = HealerDollCamPos;
    turn_head(10);
    co_await seconds(1);
    tween::rotate_local(HealerDoll, 10.f, 1).loops(2, Loop::BackAndForth);
    line.show(Dialogues1[1]);
    DialogueText->set_local_position({10, 10.5f, 0});
    line.slide_in_x(7.5f);
    co_await seconds(1);
    co_await any_key();
    line.slide_out_x(5);
    co_await seconds(1);

    // The ceiling comes down on them.
    camera().target = member().object();
    camera().zoom = 30;
    co_await seconds(0.5f);
    tween::move_local_y(HallCeling, 0, 1).ease(Ease::InOutBounce);
    // Shorter than the one-second drop, so the boom and the shake come while the ceiling is still
    // bouncing.
    co_await seconds(0.75f);

    sound().PlaySound(BoomSound);
    sound().PlaySound(DieSound);
    sound().PlaySound(DieSound);
    camera().ShakeCamera(3, 2.5f);
    turn_head(0);
    camera().zoom = 30;
    camera().addY = 5;
    for (const Ref<Transform>& doll : {MagicianDoll, HealerDoll}) {
        doll->set_active(false);
        clone(DieParticle, doll->position(), 0);
    }
    PlayerDialogueText->set_active(true);
    co_await seconds(2.25f);

    PlayerDialogueText->set_active(false);
    camera().zoom = 40;
    camera().addY = 15;
    // A low camera speed makes the pull back to zoom 40 a slow one; it is raised to 2 again before
    // the puppets appear.
    camera().speed = 0.05f;
    co_await seconds(2.5f);

    // Something rises on strings behind the curtain.
    camera().speed = 2;
    duo::spread(Magician, Healer, 30, 1);
    tween::fade(both, 0.75f, 1);
    sound().PlaySound(Warp);
    co_await seconds(2.5f);
    // The fade to 0.75 takes one second and is over by now. That matters because tint keeps the
    // alpha it finds at the call, here 0.75.
    tint(both, playerColor, 1.5f);
    co_await seconds(2);

    DialogueText->size = 50;
    DialogueText->set_local_x(0);
    for (int i = 0; i < Dialogues2.size(); ++i) {
        const bool healer = i % 2 == 0;
        shake_turn(healer ? HealerHead : MagicianHead, 1, 20);
        shake_turn(healer ? HealerBody : MagicianBody, 1, 20);
        line.show(Dialogues2[i]);
        DialogueText->set_local_position({0, 20, 0});
        line.rise_in_y(15);
        co_await seconds(2);
        co_await any_key();
        line.rise_out_y(10);
        co_await seconds(1);
    }

    open_curtains(CottonLeft, CottonRight, 1, 0.5f);
    tween::fade(MagicianWeapon, 1, 1);
    tween::fade(HealerWeapon, 1, 1);
    co_await seconds(1);
    // 720 degrees is two full turns on the weapon itself, while its centre swings to 150 degrees
    // on one side and -150 on the other. Both last the two seconds awaited below.
    tween::turn_by(MagicianWeapon, 720, 2);
    tween::turn_by(HealerWeapon, 720, 2);
    tween::rotate_local(MagicianWeaponCenter, -150.f, 2);
    tween::rotate_local(HealerWeaponCenter, 150.f, 2);
    co_await seconds(2);

    // The billboard.
    shake_turn(MagicianWeaponCenter, 1, 30);
    shake_turn(HealerWeaponCenter, 1, 30);
    open_curtains(CottonLeft, CottonRight, 0, 1);
    sound().PlaySound(Cheer);
    camera().zoom = 25;
    camera().addY = 13.5f;
    DialogueText->set_position({0, 32.5f, 0});
    DialogueText->size = 70;
    // The year goes in after the two lines are joined, so the mark may stand in either of them.
    // The size tag makes the second line smaller than the 70 of the first.
    line.show(WithYear(Dialogues3[0] + "\n<size=30>" + Dialogues3[1] + "</size>", this_year()));
    line.rise_in_y(22.5f);
    const List<Ref<Sprite>>& billboard = MotionGraphics[0].Graphics;
    for (const Ref<Sprite>& picture : billboard) picture->set_active(true);
    tween::fade(billboard, 1, 1);
    co_await seconds(2);
    co_await any_key();
    line.rise_out_y(20);
    tween::fade(billboard, 0, 1);
    co_await seconds(1);
    // Switched off after the one-second fade, since doing it sooner would cut the pictures off.
    // Entry 0 is used again by History, which switches it back on.
    for (const Ref<Sprite>& picture : billboard) picture->set_active(false);

    // Awaited rather than started, so the puppets do not fade out until the last history line is
    // done.
    co_await History();

    tween::fade(both, 0, 1);
    tween::fade(MagicianWeapon, 0, 1);
    tween::fade(HealerWeapon, 0, 1);
    sound().PlaySound(Cheer);
    co_await seconds(1);
    open_curtains(CottonLeft, CottonRight, 1, 2.5f);
    co_await seconds(5);

    Magician->set_local_x(20);
    Healer->set_local_x(-20);
    open_curtains(CottonLeft, CottonRight, 0, 0.25f);
    co_await seconds(0.75f);

    // The puppets are clear at this point, so the jump to a tilted pose at the outer places goes
    // unseen. They then fade in while sliding from 20 to 10 on either side, and the heads
    // straighten after that.
    Pose(-50, -15, 50, 15);
    Magician->set_local_position({-20, 10, 0});
    Healer->set_local_position({20, 10, 0});
    tween::fade(both, 1, 1);
    sound().PlaySound(Warp);
    tween::move_local(Magician, vec3(-10, 10, 0), 1);
    tween::move_local(Healer, vec3(10, 10, 0), 1);
    turn_head(-10);
    co_await seconds(1.5f);
    tween::rotate_local(MagicianHead, 0.f, 0.5f);
    tween::rotate_local(HealerHead, 0.f, 0.5f);
    turn_head(10);
    co_await seconds(1);

    co_await Question5();
}

Routine DuoStartCutScene::History() {
    const WorldLine line(DialogueText);
    DialogueText->size = 40;
    for (int j = 0; j < Dialogues4.size(); ++j) {
        const bool climax = j >= 12 && j <= 14;
        if (climax) {
            shake_place(Magician, 1, 2);
            shake_place(Healer, 1, 2);
        }
        shake_turn(MagicianWeaponCenter, climax ? 2.f : 1.f, climax ? 50.f : 30.f);
        shake_turn(HealerWeaponCenter, climax ? 2.f : 1.f, climax ? 50.f : 30.f);
        tween::fade(DialogueText, 1, 1);

        // The entry is overwritten in place, so a run of reusing entries works in order: if 4 and
        // 5 both reuse, 4 takes the pictures of 3 and 5 then takes those from 4. Entry 0 has
        // nothing before it and is left alone. The laugh at 12 plays when that entry brings its
        // own pictures.
        if (MotionGraphics[j].UsePrevSprite && j > 0) {
            MotionGraphics[j] = MotionGraphics[j - 1];
        } else if (j == 12) {
            sound().PlaySoundHalf(Laugh);
        }
        const List<Ref<Sprite>>& pictures = MotionGraphics[j].Graphics;
        for (const Ref<Sprite>& picture : pictures) picture->set_active(true);
        tween::fade(pictures, 1, 1);

        DialogueText->set_position({0, 32.5f, 0});
        line.show(Dialogues4[j]);
        line.rise_in_y(22.5f);
        if (j == 6) sound().PlaySound(Cheer);
        co_await seconds(j == 6 ? 3.f : 2.f);
        co_await any_key();
        line.rise_out_y(20);
        tween::fade(pictures, 0, 1);
        co_await seconds(1);
        if (!MotionGraphics[j].UsePrevSprite)
            for (const Ref<Sprite>& picture : pictures) picture->set_active(false);
    }
}

// Movement is tied to the line index: 1 straightens the bodies, 2 and 3 bring back and spin the
// weapons that were faded out after the history. Reordering the story lines moves these cues to
// other words.
Routine DuoStartCutScene::Question5() {
    const WorldLine line(DialogueText);
    for (int b = 0; b < Dialogues5.size(); ++b) {
        DialogueText->set_position({0, 32.5f, 0});
        line.show(Dialogues5[b]);
        line.rise_in_y(22.5f);
        if (b == 1) {
            tween::rotate_local(MagicianBody, 0.f, 2);
            tween::rotate_local(HealerBody, 0.f, 2);
            turn_head(5);
        } else if (b == 2 || b == 3) {
            ShakeAll(1, 10);
            tween::fade(MagicianWeapon, 1, 1);
            tween::fade(HealerWeapon, 1, 1);
            tween::turn_by(MagicianWeapon, 720, 1);
            tween::turn_by(HealerWeapon, 720, 1);
        }
        if (b == 2) {
            duo::spread(Magician, Healer, 12.5f, 1);
            tween::rotate_local(MagicianWeaponCenter, -210.f, 1);
            tween::rotate_local(HealerWeaponCenter, 210.f, 1);
            turn_head(0);
        } else if (b == 3) {
            // The second move starts once the first is over, and ends where it says.
            tween::move_local(Magician, vec3(-15, 10, 0), 1).on_complete([magician = Magician] {
                tween::move_local_x(magician, -10, 1);
            });
            tween::move_local(Healer, vec3(15, 10, 0), 1).on_complete([healer = Healer] {
                tween::move_local_x(healer, 10, 1);
            });
            tween::rotate_local(MagicianWeaponCenter, -45.f, 1);
            tween::rotate_local(HealerWeaponCenter, 45.f, 1);
            tween::move_local(MagicianWeaponCenter, vec3(-1, 2, 0), 1);
            tween::move_local(HealerWeaponCenter, vec3(1, 2, 0), 1);
            for (const Ref<Transform>& part : {MagicianBody, MagicianHead}) tween::scale_x(part, 2, 1);
            for (const Ref<Transform>& part : {HealerBody, HealerHead}) tween::scale_x(part, -2, 1);
            turn_head(-10);
        }
        co_await seconds(2);
        co_await any_key();
        line.rise_out_y(20);
        co_await seconds(1);
    }
    turn_head(0);
    // Opened after the last line has faded, and the routine ends here without starting
    // SecondCutScene itself.
    Question->set_active(true);
}

Routine DuoStartCutScene::SecondCutScene() {
    const WorldLine line(DialogueText);
    const List<Ref<Sprite>> both = joined(MagicianSprites, HealerSprites);
    Ref<Rect> box = DialogueText->get<Rect>();

    sound().Pitch = 0.35f;
    tween::turn_by(MagicianWeapon, 720, 2);
    tween::turn_by(HealerWeapon, 720, 2);
    tween::move_local_y(MagicianWeaponCenter, -25, 2);
    tween::move_local_y(HealerWeaponCenter, -25, 2);
    co_await seconds(4.5f);

    tween::rotate_local(MagicianBody, -15.f, 0.2f);
    tween::rotate_local(MagicianHead, -50.f, 0.2f);
    tween::rotate_local(HealerBody, 15.f, 0.2f);
    tween::rotate_local(HealerHead, 50.f, 0.2f);
    // The x signs are the reverse of those Question5 eased to, -2 for the magician and 2 for the
    // healer, so both puppets flip at once. The weapons have finished dropping by now and can be
    // switched off.
    for (const Ref<Transform>& part : {MagicianBody, MagicianHead}) part->set_local_scale({-2, 2, 0});
    for (const Ref<Transform>& part : {HealerBody, HealerHead}) part->set_local_scale({2, 2, 0});
    MagicianWeaponCenter->set_active(false);
    HealerWeaponCenter->set_active(false);
    turn_head(10);
    camera().zoom = 20;
    camera().addY = 5;
    sound().PlaySound(Dash);
    co_await seconds(1.5f);

    camera().speed = 0.2f;
    // The box widens with the type as the duo grow louder: 225 at size 22, 500 at 35, 1000 at 50.
    // Change one with the other, or the lines wrap differently.
    box->size = {225, 300};
    DialogueText->size = 22;
    const auto rising = [&](int i, float to) {
        line.show(Dialogues6[i]);
        DialogueText->set_position({0, 2.5f, 0});
        line.rise_in_y(to);
    };
    const auto lunge = [&] {
        camera().ShakeCamera(1, 0.75f);
        sound().PlaySound(Dash);
    };
    for (int i = 0; i < Dialogues6.size(); ++i) {
        float hold = 2;
        // The first three lines share one height. Later ones call rising in their own case, since
        // some must set the box and type size first. A line past 11 needs a case too: default
        // shows nothing, yet the loop would still hold and wait for a press.
        if (i <= 2) rising(i, 7.5f);
        switch (i) {
        case 0: ShakeAll(1.5f, 5); break;
        case 1:
            ShakeAll(1.25f, 8);
            turn_head(-5);
            break;
        case 2: ShakeAll(1, 20); break;
        case 3:
            box->size = {500, 300};
            DialogueText->size = 35;
            rising(3, 12.5f);
            MagicianHead->set_local_angle(-30);
            MagicianBody->set_local_angle(-10);
            co_await next_frame();
            shake_turn(MagicianHead, 1, 50);
            shake_turn(MagicianBody, 1, 50);
            co_await next_frame();
            tween::rotate_local(HealerHead, 30.f, 1);
            tween::rotate_local(HealerBody, 10.f, 1);
            shake_turn(HealerHead, 1, 50);
            shake_turn(HealerBody, 1, 50);
            tween::move_local_y(Magician, 12.5f, 1.5f);
            tween::move_local_y(Healer, 12.5f, 1.5f);
            duo::spread(Magician, Healer, 15, 1);
            camera().zoom = 25;
            turn_head(0);
            break;
        case 4:
            box->size = {1000, 300};
            DialogueText->size = 50;
            rising(4, 15);
            // Pose jumps to the new angles before the shake begins; the other way round, the jump
            // would fight a running shake.
            Pose(40, 10, -40, -10);
            ShakeAll(1.5f, 150);
            tween::move_local_y(Magician, 15, 1.5f);
            tween::move_local_y(Healer, 15, 1.5f);
            duo::spread(Magician, Healer, 25, 1);
            camera().zoom = 30;
            camera().addY = 12.5f;
            lunge();
            break;
        case 5:
            rising(5, 15);
            Pose(-30, 20, 30, -20);
            ShakeAll(1.5f, 150);
            duo::spread(Magician, Healer, 30, 1);
            camera().zoom = 35;
            camera().addY = 15;
            lunge();
            break;
        case 6:
            rising(6, 15);
            ShakeAll(1.5f, 150);
            camera().zoom = 25;
            camera().addX = -12;
            camera().addY = 12.5f;
            camera().speed = 0.5f;
            lunge();
            break;
        case 7:
            rising(7, 15);
            ShakeAll(1.5f, 150);
            camera().addX = 12;
            lunge();
            break;
        case 8:
            rising(8, 15);
            Pose(30, -10, -30, 10);
            ShakeAll(1.5f, 150);
            camera().zoom = 35;
            camera().addX = 0;
            lunge();
            break;
        case 9:
            box->size = {500, 300};
            rising(9, 15);
            tween::rotate_local(MagicianHead, -30.f, 1.5f);
            tween::rotate_local(MagicianBody, 0.f, 1.5f);
            tween::rotate_local(HealerHead, 30.f, 1.5f);
            tween::rotate_local(HealerBody, 0.f, 1.5f);
            duo::spread(Magician, Healer, -15, 5);
            sound().ChangeMusic({});
            sound().PlaySound(Warp);
            camera().zoom = 25;
            break;
        case 10:
            rising(10, 15);
            ShakeAll(3, 30);
            break;
        case 11: {
            // They turn on the hero.
            camera().zoom = 45;
            camera().addX = 0;
            camera().addY = 15;
            camera().speed = 0.2f;
            // Marks the story as told through the flag that Opening reads. It happens at this
            // line, so leaving any earlier plays the whole story again next time.
            mark_told(game().optionData.challenge4StartStoryShowed);
            sound().changeSpeed = 10;
            sound().PlaySound(Warp);
            sound().PlaySound(Dash);
            camera().ShakeCamera(2, 1.5f);
            duo::spread(Magician, Healer, 35, 1);
            for (const Ref<Transform>& part : {MagicianHead, MagicianBody, HealerHead, HealerBody})
                tween::rotate_local(part, 0.f, 0.2f);
            tint(both, enemyColor, 1);
            tint({MagicianKnife, HealerKnife}, enemyColor, 1);
            tween::rotate_local(MagicianKnifeCenter, 150.f, 0.5f).ease(Ease::InOutBounce);
            tween::rotate_local(HealerKnifeCenter, -150.f, 0.5f).ease(Ease::InOutBounce);
            co_await seconds(1);
            // show clears the alpha but leaves the rest of the colour, so the enemy colour set
            // here stays for this last line. The line then shrinks from scale 0.1 to 0.05 as it
            // fades in, landing at half its starting size.
            DialogueText->color = enemyColor.with_alpha(0);
            DialogueText->set_local_position({0, 15, 0});
            box->size = {750, 300};
            DialogueText->size = 50;
            line.show(Dialogues6[11]);
            DialogueText->set_scale(0.1f);
            tween::scale(DialogueText, 0.05f, 1);
            tween::fade(DialogueText, 1, 0.5f);
            sound().Pitch = 1;
            break;
        }
        default: break;
        }
        co_await seconds(hold);
        co_await any_key();
        // The last line skips the drift upwards and stays in place, because the code after the
        // loop shrinks it away as the boss music starts.
        if (i + 1 == Dialogues6.size()) break;
        // Moves up by 5 from where the line stands, as the lines rest at different heights: one at
        // 7.5 leaves towards 12.5.
        tween::move_local_y(DialogueText, DialogueText->local_position().y + 5, 1);
        tween::fade(DialogueText, 0, 1);
        co_await seconds(1);
    }

    sound().changeSpeed = 10;
    sound().ChangeMusic(BossMusic);
    tween::scale(DialogueText, 0.f, 1);
    tween::fade(DialogueText, 0, 0.5f);
    co_await seconds(1);

    duo::spread(Magician, Healer, 35, 1);
    // Puppets and knives get a full second to fade before StartFight, so they are gone from view
    // when the boss is told to begin.
    tween::fade(both, 0, 1);
    tween::fade(MagicianKnife, 0, 1);
    tween::fade(HealerKnife, 0, 1);
    sound().PlaySound(Warp);
    co_await seconds(1);
    sound().changeSpeed = 2.5f;
    start(StartFight());
}

// Both paths end here. The boss is started first and the scene destroys itself a second later, so
// nothing that must still run should be added after that.
Routine DuoStartCutScene::StartFight() {
    Boss->StartFight();
    co_await seconds(1);
    destroy();
}
