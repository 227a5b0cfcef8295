/*
 * Plays the end of the duo's challenge as a chain of routines that start one another. Opening
 * picks the full or the short route by challenge4EndStoryShowed, and both begin with Collapse. The
 * full route halts at a question: ClickForgive closes the open panel and starts the next step,
 * while ClickExcution destroys the pressed answer and leaves the panel waiting. The fourth
 * forgiving leads through the party to the reward screen, and ShowFinalCutScene then takes up the
 * farewell. Endless tweens outlive the routine that made them, so later routines kill them before
 * posing the same parts.
 */
#include "game/cutscenes/duo/duo_end_cut_scene.h"

#include "engine/physics/body.h"
#include "engine/ui/button.h"
#include "game/core/events/tween_event.h"
#include "game/cutscenes/duo/duo_stagecraft.h"
#include "game/cutscenes/story/story.h"
#include "game/menus/lobby/extra_modes.h"
#include "game/stage/enemies/jumper.h"
#include "game/stage/objects/secret_way.h"
#include "game/stage/pickups/touchable.h"
#include "game/stage/rewards/challenge_reward.h"
#include "game/stage/titles/boss_name_show_event.h"

using namespace story;
using namespace duo;

DESCRIBE(DuoEndCutScene, originalColor, enemyColor, backGroundColor, fightStopMusic, cutSceneMusic, celebrationMusic,
         explosionSound, dieSound, impactSound, cheerSound, BoomSound, EnemyHitSound, EnemyDieSound, MapParticles,
         Clouds, Lava, Healer1, Magician1, Explosion, ExplosionBlue, ExplosionPurple, SmallDieParticle, ButtonExplosion,
         RigidBodies, Bubbles, BottomBubbles, HallFloor, HallCeling, CutSceneEnables, CutSceneName, Magician2, Healer2,
         Magician2Head, Healer2Head, Magician2TrueHead, Healer2TrueHead, Magician2Body, Healer2Body, Tears,
         DialogueText, DialogueTriangle, Dialogues1, Dialogues2, Dialogues3, Dialogues5, Question, YesButton, NoButton,
         SureYesButtons, SureNoButtons, LeftSquid, RightSquid, Sures, ForgiveCount, MagicianStaff, HealerStaff,
         MagicianKnife, HealerKnife, Cheers, Jumpers, CheerJoy, CheerDisappoint, CheerSerious, DuoSpirtes, Fingers,
         CamPointA, CamPointB, MagicianDoll, HealerDoll, chestEffect, fakeChest, RewardScreen, Secret, Boxes,
         SecretTitle, ClickExcution, ClickForgive, SetCheer, GiveNecklace, ShowFinalCutScene, ShowSecret,
         ShowSecretTitle)

namespace {

constexpr int extras_place_of_the_lake = 2;

/// There and back, in and out quadratically.
Tween bob_y(const Ref<Transform>& target, float to, float time, int passes, float delay = 0) {
    return tween::move_local_y(target, to, time).ease(Ease::InOutQuad).loops(passes, Loop::BackAndForth).delay(delay);
}

void set_all(const List<Ref<Object>>& objects, bool on) {
    for (const Ref<Object>& object : objects) object->set_active(on);
}

} // namespace

void DuoEndCutScene::on_after_frame() {
    // The triangle copies the text's colour and alpha after each frame, so fading the text fades
    // both. A colour set on the triangle elsewhere lasts until the next copy.
    DialogueTriangle->color = DialogueText->color;
}

Routine DuoEndCutScene::Opening() {
    stage().Clear = true;
    GameData& progress = game().gameData;
    // first_time stands first so that it is called on every clear. Behind the other two conditions
    // it would be skipped whenever challenge 5 is not cleared or another game mode is on.
    if (first_time(progress.clearChallenge4) && progress.clearChallenge5 && progress.GameMode == 0) {
        ExtraModes::PageNumber = extras_place_of_the_lake;
        MessageManager::MessageKey = "DemonKingPoseidon";
    }
    co_await member_in_play();
    if (game().optionData.challenge4EndStoryShowed)
        start(SkipCutScene());
    else
        start(FullCutScene());
}

// Both routes share this fall, and full mostly stretches the waits. Once the cover starts to
// close, for example, the full route waits 1.5 + 0.75 + 2 + 0.75 + 2.5 = 7.5 seconds, the short
// one 1 + 0.25 + 0.25 + 0.25 + 1 = 2.75. It ends with the cover still closed, and each caller
// opens it again.
Routine DuoEndCutScene::Collapse(bool full) {
    game().FixGameSpeed();
    clean_field();
    member().HoldAt({0, 25});
    turn_head(0);
    set_all(MapParticles, false);
    Cheers->set_position({0, -50, 0});
    Cheers->set_active(false);
    sound().ChangeMusic(fightStopMusic);
    // The closing music plays once. Each caller turns Loop on again after it has changed the
    // music.
    sound().Loop = false;
    sound().PlaySound(explosionSound);
    screens().Hud->set_active(false);
    flash(enemyColor, 1.5f);
    clone(Explosion, Healer1->position(), 0);
    clone(Explosion, Magician1->position(), 0);
    set_all(Clouds, false);
    camera().TickleCamera(3, 1);
    camera().zoom = 25;
    camera().addY = 3.5f;
    camera().speed = 0.2f;
    camera().target = member().object();
    co_await seconds(3.5f);

    // The loose pieces of the hall fly up.
    for (const Ref<Body>& piece : RigidBodies) {
        // Each piece leaves its parent first, so that a moving parent no longer carries it and the
        // impulse, gravity and torque alone decide its flight.
        piece->set_parent(nullptr);
        piece->add_impulse({0, float(dice::whole(25, 50))});
        piece->gravity_scale = 3;
        piece->add_torque(float(dice::whole(60, 120)) * dice::sign());
    }
    co_await seconds(1);

    sound().PlaySoundSlow(impactSound);
    sound().PlaySoundFast(impactSound);
    camera().addY = full ? 0.f : 5.f;
    camera().ShakeCamera(1, 5);
    // Started beside this routine, so the bubbles speed up while the hall tips over.
    start(Bubbling());
    co_await seconds(1);

    tween::move_local_y(HallFloor, -5, 3).on_physics_step();
    tween::rotate_local(HallFloor, -120.f, 3).on_physics_step();
    tween::move_local_y(HallCeling, HallCeling->local_position().y + 15, 3);
    tween::rotate_local(HallCeling, 60.f, 3);
    member().dontLockRotationOnStop = member().dontLockMoveOnStop = true;
    // The locks are lifted a frame before the torque is applied, which gives the member's own
    // update a chance to act on the flags before the spin begins.
    co_await next_frame();
    member().rb->add_torque(90);
    co_await seconds(full ? 5.f : 3.5f);

    screens().Cover->color = backGroundColor.with_alpha(0);
    fade_cover(1, 0.5f);
    co_await seconds(full ? 1.5f : 1.f);
    sound().PlaySound(explosionSound);
    co_await seconds(full ? 0.75f : 0.25f);
    sound().PlaySound(explosionSound);
    co_await seconds(full ? 2.f : 0.25f);
    sound().PlaySoundSlow(impactSound);
    sound().PlaySoundFast(impactSound);
    co_await seconds(full ? 0.75f : 0.25f);
    sound().PlaySoundSlow(impactSound);
    sound().PlaySoundFast(impactSound);
    co_await seconds(full ? 2.5f : 1.f);

    if (full) {
        Magician2->set_local_position({-17.5f, 15, 0});
        Healer2->set_local_position({17.5f, 15, 0});
    }
    member().dontLockRotationOnStop = member().dontLockMoveOnStop = false;
    // The locks come back first, and after one frame the leftover spin is cleared and the member
    // is held upright at its new place. The closed cover hides this jump and the change of
    // scenery.
    co_await next_frame();

    // At the bottom of the pit.
    for (const Ref<Body>& piece : RigidBodies) piece->set_active(false);
    set_all(CutSceneEnables, true);
    member().rb->angular_velocity = 0;
    turn_head(0);
    member().HoldAt({0, 27.5f});
    HallFloor->set_active(false);
    HallCeling->set_active(false);
    Bubbles->set_active(false);
    BottomBubbles->set_active(true);
    camera().speed = 100;
}

Routine DuoEndCutScene::FullCutScene() {
    co_await Collapse(true);
    // The offset goes to 75 while the camera is still at speed 100 and the cover is closed. Half a
    // second later it is set to 5 at speed 0.015, so the picture opens high up and sinks slowly to
    // the puppets.
    camera().addY = 75;
    sound().ChangeMusic(cutSceneMusic);
    sound().Loop = true;
    Magician2->set_active(true);
    Healer2->set_active(true);
    // These trembles run without end, through the weeping and the question, until SureQuestion1
    // kills them.
    tween::move_local_x(Magician2, Magician2->local_position().x + 0.2f, 0.1f).loops(Tween::forever);
    tween::move_local_x(Healer2, Healer2->local_position().x - 0.2f, 0.1f).loops(Tween::forever);
    co_await seconds(0.5f);

    Magician2->set_local_angle(-45);
    Healer2->set_local_angle(45);
    CutSceneName->set_active(true);
    camera().addY = 5;
    camera().speed = 0.015f;
    tween::fade(screens().Cover, 0, 1).on_complete([] { screens().DisableCover(); });
    co_await seconds(3.5f);
    tween::rotate_local(Magician2, -5.f, 5.5f);
    tween::rotate_local(Healer2, 5.f, 5.5f);
    co_await seconds(5.5f);

    // They weep.
    Lava->set_active(true);
    Dialogues1 = text::lines("Story/Duo7");
    for (int number = 0; number < Dialogues1.size(); ++number) {
        DialogueText->set_active(true);
        DialogueText->color.a = 0;
        DialogueText->text = Dialogues1[number];
        tween::fade(DialogueText, 1, 1);
        if (number == 0) {
            // The shake goes on under the later lines too, as it is tied to the text object and
            // not to this line. The kill after the loop ends it.
            shake_place(DialogueText, 0.1f, 0.2f).loops(Tween::forever);
            co_await seconds(2.5f);
        } else if (number == 1) {
            co_await seconds(1);
        } else if (number == 2) {
            set_all(Tears, true);
            co_await seconds(1.5f);
        }
        co_await any_key();
        tween::fade(DialogueText, 0, 0.5f);
        co_await seconds(0.5f);
    }
    // The kill stops the shake and also any rest of the last fade, so the alpha is set to 0 by
    // hand.
    tween::kill(DialogueText);
    DialogueText->color.a = 0;
    Dialogues2 = text::lines("Story/Duo8");
    // The routine ends here with nothing else scheduled. The story goes on when a click reaches
    // ClickForgive.
    Question->set_active(true);
}

Routine DuoEndCutScene::Bubbling() {
    // A hundred steps of 0.05 seconds raise the speed from 0 to 9.9 in about five seconds; step
    // 50, after 2.5 seconds, gives 5.
    for (int setting = 0; setting < 100; ++setting) {
        Bubbles->playback_speed = 0.1f * float(setting);
        co_await seconds(0.05f);
    }
}

Routine DuoEndCutScene::SkipCutScene() {
    co_await Collapse(false);
    Magician2->set_active(false);
    Healer2->set_active(false);
    set_all(Tears, true);
    co_await seconds(0.5f);

    tween::fade(screens().Cover, 0, 1).on_complete([] { screens().DisableCover(); });
    sound().ChangeMusic({});
    sound().Loop = true;
    camera().addY = 0;
    camera().zoom = 25;
    co_await seconds(1);

    camera().speed = 0.2f;
    Lava->set_active(true);
    screens().Cover->color = backGroundColor;
    release_member();
    // Secret may be empty, so it is tested before use.
    if (Secret) Secret->canGoThrough = true;
    co_await seconds(2.5f);
    // The first argument is true when the necklace count is not zero, that is, when the player
    // already has one.
    co_await offer_treasure(game().gameData.jewelTearNecklace != 0, fakeChest, chestEffect);
}

// Returns 0 for the first question, 1 and up for the entries of Sures, and -1 when nothing is
// open. The shift by one keeps the question apart from Sures[0], so callers index their lists with
// the result minus one.
int DuoEndCutScene::OpenPanel() const {
    if (Question->active_self()) return 0;
    for (int sure = 0; sure < Sures.size(); ++sure)
        if (Sures[sure]->active_self()) return sure + 1;
    return -1;
}

// The open panel decides which pair of buttons is meant. With Sures[1] open, OpenPanel gives 2 and
// the pair at index 1 is used. The button passed first survives and the second is destroyed. With
// no panel open, the click does nothing.
void DuoEndCutScene::ClickExcution() {
    const int panel = OpenPanel();
    if (panel == 0)
        start(DestroyButton(YesButton, NoButton));
    else if (panel > 0)
        start(DestroyButton(SureYesButtons[panel - 1], SureNoButtons[panel - 1]));
}

void DuoEndCutScene::ClickForgive() {
    const int panel = OpenPanel();
    // Between two questions no panel is open, so a further click ends here and cannot advance the
    // count twice or reach Sures with a negative index.
    if (panel < 0) return;
    (panel == 0 ? Question : Sures[panel - 1])->set_active(false);
    // The count picks the step and then grows. The click on the first question finds 0 and starts
    // SureQuestion1, which opens Sures[0]; the click there finds 1, and so on until 3 starts the
    // party. ClickExcution leaves the count alone.
    switch (ForgiveCount++) {
    case 0: start(SureQuestion1()); break;
    case 1: start(SureQuestion2()); break;
    case 2: start(SureQuestion3()); break;
    case 3: start(AfterSureCutScene()); break;
    default: break;
    }
}

void DuoEndCutScene::SquidsTo(float left, float right, float time) const {
    tween::move_local_x(LeftSquid, left, time);
    tween::move_local_x(RightSquid, right, time);
}

Routine DuoEndCutScene::DestroyButton(Ref<Button> forgive, Ref<Button> execute) {
    screens().PlayWarningSound();
    // Both buttons are locked so that no click can close the panel or start a second attack while
    // the squids are at work. The surviving one is unlocked near the end.
    forgive->interactable = execute->interactable = false;
    SquidsTo(-100, 100, 0.2f);
    co_await seconds(0.15f);
    // Three blows flatten it, and the fourth bursts it.
    constexpr struct {
        float width, squeeze, after_hit, away, after_away, back, back_time, after_back;
    } blows[] = {{3, 0.1f, 0.15f, 0.5f, 0.4f, 75, 0.2f, 0.15f},
                 {2, 0.05f, 0.075f, 0.25f, 0.25f, 50, 0.2f, 0.15f},
                 {1, 0.05f, 0.075f, 0.25f, 0.15f, 25, 0.1f, 0.05f}};
    // Each round hits, lets the squids fly off and calls them back closer, as the button grows
    // narrower: to 75, 50 and then 25 from the middle. The rounds also quicken, with waits of 0.7,
    // 0.475 and 0.275 seconds in all.
    for (const auto& blow : blows) {
        tween::scale_x(execute, blow.width, blow.squeeze);
        sound().PlaySound(EnemyHitSound);
        co_await seconds(blow.after_hit);
        SquidsTo(-1000, 1000, blow.away);
        co_await seconds(blow.after_away);
        SquidsTo(-blow.back, blow.back, blow.back_time);
        co_await seconds(blow.after_back);
    }
    // On the question's canvas, where the button was.
    clone(ButtonExplosion, execute->position(), 0)->set_parent(execute->parent().get());
    sound().PlaySound(EnemyHitSound);
    sound().PlaySound(EnemyDieSound);
    execute->set_active(false);
    co_await seconds(1.5f);

    SquidsTo(-75, 75, 0.5f);
    tween::rotate_local(LeftSquid, 0.f, 0.5f);
    tween::rotate_local(RightSquid, 0.f, 0.5f);
    co_await seconds(1);

    tween::rotate_local(LeftSquid, 15.f, 0.05f).loops(Tween::forever, Loop::BackAndForth);
    tween::rotate_local(RightSquid, -15.f, 0.05f).loops(Tween::forever, Loop::BackAndForth);
    forgive->interactable = true;
    forgive->set_active(false);
    forgive->set_active(true);
    // One squid, picked at random, takes 50 seconds to leave where the other takes 10, so it stays
    // in view about five times as long.
    const bool left_lingers = dice::flip();
    tween::move_local_x(LeftSquid, -2000, left_lingers ? 50.f : 10.f);
    tween::move_local_x(RightSquid, 2000, left_lingers ? 10.f : 50.f);
}

// The hold counts from the start of the fade, not from its end: with a fade of 1 and a hold of
// 1.5, a key is accepted half a second after the text is fully shown. The line is taken by value
// because the routine is suspended and resumed, and a reference could outlive its string.
Routine DuoEndCutScene::Say(std::string line, float fade_in, float hold) {
    DialogueText->set_active(true);
    DialogueText->color.a = 0;
    DialogueText->text = std::move(line);
    tween::fade(DialogueText, 1, fade_in);
    co_await seconds(hold);
    co_await any_key();
    tween::fade(DialogueText, 0, 0.5f);
    co_await seconds(0.5f);
}

Routine DuoEndCutScene::SureQuestion1() {
    // The endless sideways trembles from FullCutScene must end here, or they would go on writing
    // the puppets' x while the next questions move them.
    tween::kill(Magician2);
    tween::kill(Healer2);
    for (int line = 0; line < 3; ++line) co_await Say(Dialogues2[line], 1, 1.5f);
    Sures[0]->set_active(true);
}

Routine DuoEndCutScene::SureQuestion2() {
    sound().ChangeMusic({});
    tween::rotate_local(Magician2, 0.f, 0.5f);
    tween::rotate_local(Healer2, 0.f, 0.5f);
    for (const Ref<Object>& tear : Tears) tween::scale(tear, 0.f, 1);
    co_await seconds(1.5f);

    // Below the top of the closer frame, which a line of two rows at the old height ran over.
    DialogueText->set_local_position({0, 15, 0});
    camera().zoom = 17.5f;
    camera().addY = 5;
    camera().speed = 0.5f;
    sound().PlaySound(BoomSound);
    tween::turn_by(Magician2, 360, 0.1f);
    tween::turn_by(Healer2, -360, 0.1f);
    tween::move_local(Healer2, vec3(10, 10, 0), 0.1f);
    tween::move_local(Magician2, vec3(-10, 10, 0), 0.1f);
    co_await Say(Dialogues2[3], 0.5f, 1.25f);
    Sures[1]->set_active(true);
}

Routine DuoEndCutScene::SureQuestion3() {
    sound().PlaySoundFast(BoomSound);
    DialogueText->set_local_position({0, 20, 0});
    camera().zoom = 15;
    camera().addY = 10;
    tween::move_local(Healer2, vec3(8, 10, 0), 0.1f);
    tween::move_local(Magician2, vec3(-8, 10, 0), 0.1f);
    tween::rotate_local(Healer2Head, 0.f, 0.25f);
    tween::rotate_local(Magician2Head, 0.f, 0.25f);
    co_await Say(Dialogues2[4], 0.25f, 2);
    Sures[2]->set_active(true);
}

void DuoEndCutScene::SetCheer(CheerState state) {
    set_all(CheerDisappoint, state == CheerState::Disappoint);
    set_all(CheerJoy, state == CheerState::Joy);
    set_all(CheerSerious, state == CheerState::Serious);
    for (const Ref<Jumper>& jumper : Jumpers) {
        // The jumpers are enabled for joy alone, and StartJump is called anew each time joy is
        // set. The other two states switch them off but leave their objects visible.
        jumper->set_enabled(state == CheerState::Joy);
        if (state == CheerState::Joy) jumper->StartJump();
    }
}

Routine DuoEndCutScene::AfterSureCutScene() {
    camera().TickleCamera(2.5f, 0.1f);
    sound().PlaySoundSlow(BoomSound);
    camera().zoom = 35;
    camera().addY = 0;
    camera().speed = 0.025f;
    tween::move_local(Magician2, vec3(-20, 15, 0), 4);
    tween::move_local(Healer2, vec3(20, 15, 0), 4);
    co_await seconds(5);

    // The crowd comes back, and the party begins.
    Cheers->set_active(true);
    // The stand was put at -50 and hidden in Collapse, so it rises from below the picture.
    tween::move_local_y(Cheers, 0, 2).ease(Ease::OutBounce);
    MagicianStaff->set_active(true);
    HealerStaff->set_active(true);
    tween::rotate(MagicianStaff, -135.f, 0.5f);
    tween::rotate(HealerStaff, -45.f, 0.5f);
    tint(DuoSpirtes, originalColor, 1);
    Dialogues3 = text::lines("Story/Duo9");
    // Six passes of 0.75 seconds take 4.5, or 4.75 with the delay, so the heads are at rest before
    // their endless bobbing begins 5.5 seconds from here.
    bob_y(Healer2Head, 1, 0.75f, 6);
    bob_y(Magician2Head, 1, 0.75f, 6, 0.25f);
    bob_y(Healer2, 5, 1, 6);
    bob_y(Magician2, 5, 1, 6, 0.5f);
    co_await seconds(0.5f);

    sound().PlaySound(cheerSound);
    camera().ShakeCamera(5, 5);
    sound().ChangeMusicCertainTime(celebrationMusic, 88.5f);
    tween::turn_by(Magician2TrueHead, 360, 1).ease(Ease::Linear).loops(Tween::forever, Loop::Incremental);
    tween::turn_by(Healer2TrueHead, 360, 1).ease(Ease::Linear).loops(Tween::forever, Loop::Incremental);
    for (const Ref<Jumper>& jumper : Jumpers) {
        jumper->set_active(true);
        jumper->StartJump();
    }
    co_await seconds(5);

    bob_y(Healer2Head, 1, 0.75f, Tween::forever);
    bob_y(Magician2Head, 1, 0.75f, Tween::forever, 0.25f);
    bob_y(Healer2, 14, 1, Tween::forever);
    bob_y(Magician2, 14, 1, Tween::forever, 0.5f);
    // The new colour comes in with alpha 0, so the text stays unseen until Say fades it in.
    DialogueText->color = originalColor.with_alpha(0);
    camera().zoom = 25;
    camera().addY = 7;
    camera().speed = 0.5f;
    for (int line = 0; line < 2; ++line) co_await Say(Dialogues3[line], 1, 1.5f);

    // The spin has no end of its own. It is killed before the heads turn back to 0, as two tweens
    // on one angle would fight each other.
    tween::kill(Magician2TrueHead);
    tween::kill(Healer2TrueHead);
    tween::rotate_local(Magician2TrueHead, 0.f, 0.5f);
    tween::rotate_local(Healer2TrueHead, 0.f, 0.5f);
    tween::kill(Magician2);
    tween::kill(Healer2);
    start(NecklaceGiving());
}

Routine DuoEndCutScene::NecklaceGiving() {
    camera().zoom = 25;
    camera().addY = 7;
    camera().speed = 1;
    tween::kill(Magician2Head);
    tween::kill(Healer2Head);
    for (const Ref<Transform>& prop : {MagicianStaff, HealerStaff, MagicianKnife, HealerKnife})
        tween::scale(prop, 0.f, 0.5f);
    for (const Ref<Transform>& head : {Magician2Head, Healer2Head}) {
        tween::move_local_y(head, 0, 0.5f);
        tween::rotate_local(head, 0.f, 0.5f);
    }
    for (const Ref<Transform>& part : {Magician2TrueHead, Healer2TrueHead, Magician2Body, Healer2Body})
        tween::rotate_local(part, 0.f, 0.5f);
    tween::move_local(Magician2, vec3(-15, 15, 0), 2);
    tween::move_local(Healer2, vec3(15, 15, 0), 2);
    DialogueText->size = 40;
    DialogueText->set_scale(0.035f);
    Dialogues5 = text::lines("Story/Duo10");
    DialogueText->set_active(true);
    DialogueText->text = Dialogues5[0];
    tween::fade(DialogueText, 1, 0.5f);
    tween::fade(Fingers, 1, 1);
    co_await seconds(2);
    co_await any_key();
    tween::fade(DialogueText, 0, 0.5f);
    co_await seconds(0.5f);
    GiveNecklace();
}

void DuoEndCutScene::GiveNecklace() {
    RewardScreen->set_active(true);
}

void DuoEndCutScene::ShowFinalCutScene() {
    // On a repeated clear the reward is the end, and the stage is cleared at once. The flag is
    // marked at the end of TrueFinalCutScene, so on the first clear it is still unset here.
    if (game().optionData.challenge4EndStoryShowed)
        screens().GameClear();
    else
        start(FinalCutScene());
}

void DuoEndCutScene::ShowSecret() {
    camera().zoom = 17.5f;
    camera().addY = 3;
    set_all(Boxes, true);
}

void DuoEndCutScene::ShowSecretTitle() {
    SecretTitle->set_active(true);
    sound().ChangeMusicCertainTime(celebrationMusic, 115);
}

Routine DuoEndCutScene::FinalCutScene() {
    const List<Ref<Transform>> heads{Magician2Head, Healer2Head}, bodies{Magician2Body, Healer2Body};
    // The helpers capture by reference, which holds because heads and bodies live in this
    // routine's own frame and the helpers are used nowhere else.
    const auto turn_all = [&](float head, float body, float time) {
        for (const Ref<Transform>& part : heads) tween::rotate_local(part, head, time);
        for (const Ref<Transform>& part : bodies) tween::rotate_local(part, body, time);
    };
    const auto shake_all = [&] {
        for (const Ref<Transform>& part : heads) shake_turn(part, 0.75f, 8);
        for (const Ref<Transform>& part : bodies) shake_turn(part, 0.75f, 8);
    };

    for (int number = 1; number <= 6; ++number) {
        DialogueText->text = Dialogues5[number];
        if (number == 1) tween::fade(Fingers, 1, 1);
        if (number == 4)
            for (const Ref<Transform>& part : heads) tween::rotate_local(part, 20.f, 2);
        if (number == 5) {
            // Both values are x positions, y being that of Healer2. Each puppet sways half a unit
            // outwards from where it stands, and the delay of half a pass keeps the two out of
            // step.
            const float x = Magician2->local_position().x, y = Healer2->local_position().x;
            tween::move_local_x(Magician2, x - 0.5f, 0.25f).loops(Tween::forever, Loop::BackAndForth);
            tween::move_local_x(Healer2, y + 0.5f, 0.25f).loops(Tween::forever, Loop::BackAndForth).delay(0.125f);
        }
        if (number == 6) {
            bob_y(Magician2, Magician2->local_position().y + 1.5f, 0.1f, Tween::forever);
            bob_y(Healer2, Healer2->local_position().y + 1.5f, 0.1f, Tween::forever, 0.05f);
        }
        tween::fade(DialogueText, 1, 0.5f);
        co_await seconds(1.5f);
        co_await any_key();
        tween::fade(DialogueText, 0, 0.5f);
        co_await seconds(0.5f);
    }

    // The crowd has had enough.
    for (const Ref<Sprite>& finger : Fingers) finger->set_active(false);
    SetCheer(CheerState::Disappoint);
    sound().ChangeMusic({});
    tween::kill(Magician2);
    tween::kill(Healer2);
    // Killing the tweens leaves the puppets wherever the sway and the bobbing had them, so they
    // get fixed places. The shaking below reads the height afresh and goes from 17 to 18.5.
    Magician2->set_local_position({-18, 17, 0});
    Healer2->set_local_position({18, 17, 0});
    co_await next_frame();

    for (const Ref<Transform>& puppet : {Magician2, Healer2})
        tween::move_local_y(puppet, puppet->local_position().y + 1.5f, 0.05f).loops(Tween::forever, Loop::BackAndForth);
    flash(originalColor, 1.5f);
    tween::fade(screens().Cover, 0, 1.5f).on_complete([] { screens().DisableCover(); });
    clone(ExplosionBlue, Healer2->position(), 0);
    clone(ExplosionBlue, Magician2->position(), 0);
    sound().PlaySound(explosionSound);
    Magician2Head->set_local_angle(-50);
    Healer2Head->set_local_angle(-50);
    Magician2Body->set_local_angle(-10);
    Healer2Body->set_local_angle(-10);
    co_await seconds(3);

    camera().addY = 0;
    camera().speed = 0.45f;
    camera().target = CamPointA;
    for (int jumper = 0; jumper < Jumpers.size(); ++jumper) {
        clone(ExplosionPurple, Jumpers[jumper]->position(), 0);
        Jumpers[jumper]->set_active(false);
        sound().PlaySound(dieSound);
        co_await seconds(0.25f);
        // The jumpers burst a quarter of a second apart. After the second, the camera moves on to
        // the other point at a lower speed while the rest go on bursting.
        if (jumper == 1) {
            camera().target = CamPointB;
            camera().speed = 0.05f;
        }
    }
    co_await seconds(1.5f);

    // The stand sinks into the pit.
    tween::move_local_y(Cheers, -50, 30).on_physics_step();
    // Sinking and tilting take 30 seconds and run on under the dialogue. TrueFinalCutScene hides
    // the stand afterwards.
    tween::turn_by(Cheers, -30, 30).on_physics_step();
    // An empty stand has no front child to take, hence the test. The rattle is put on the child
    // because the stand itself is already being moved.
    if (!Cheers->children().empty()) {
        const Ref<Object> first(Cheers->children().front());
        tween::move_local_x(first, first->local_position().x + 0.75f, 0.1f)
            .loops(Tween::forever, Loop::BackAndForth)
            .on_physics_step();
    }
    // The fast shaking stops here. What follows moves the heads' and bodies' heights slowly, and
    // the turns of the later lines touch their angles, so the two can run side by side.
    tween::kill(Magician2);
    tween::kill(Healer2);
    turn_all(35, 10, 1.5f);
    for (const Ref<Transform>& part : heads)
        tween::move_local_y(part, part->local_position().y - 0.1f, 2.5f).loops(Tween::forever, Loop::BackAndForth);
    for (const Ref<Transform>& part : bodies)
        tween::move_local_y(part, part->local_position().y - 0.25f, 2.5f).loops(Tween::forever, Loop::BackAndForth);
    camera().target = member().object();
    camera().zoom = 25;
    camera().addY = 7;
    camera().speed = 0.1f;
    co_await seconds(1);
    sound().ChangeMusic(cutSceneMusic);
    co_await seconds(1.5f);

    for (int number = 7; number < Dialogues5.size(); ++number) {
        DialogueText->text = Dialogues5[number];
        switch (number) {
        case 11: turn_all(0, 0, 1); break;
        case 12: break;
        case 13: turn_all(20, 5, 1); break;
        case 14: turn_all(50, 10, 1); break;
        case 17:
            for (const Ref<Transform>& part : heads) tween::rotate_local(part, 10.f, 1);
            break;
        default: shake_all(); break;
        }
        tween::fade(DialogueText, 1, 0.5f);
        co_await seconds(number == 12 || number == 13 ? 0.5f : 1.5f);
        co_await any_key();
        tween::fade(DialogueText, 0, 0.5f);
        co_await seconds(0.5f);
    }
    start(TrueFinalCutScene());
}

Routine DuoEndCutScene::TrueFinalCutScene() {
    tween::rotate_local(Magician2, 30.f, 2).ease(Ease::Linear);
    tween::rotate_local(Healer2, -30.f, 2).ease(Ease::Linear);
    for (const Ref<Transform>& head : {Magician2Head, Healer2Head})
        tween::rotate_local(head, -20.f, 2).ease(Ease::Linear);
    for (const Ref<Transform>& body : {Magician2Body, Healer2Body})
        tween::rotate_local(body, -30.f, 2).ease(Ease::Linear);
    // Ten bursts of 0.2 seconds fill the two seconds of the turning above. Even ones strike
    // Magician2 and odd ones Healer2, each a little off its centre.
    for (int burst = 0; burst < 10; ++burst) {
        const Ref<Transform>& puppet = burst % 2 == 0 ? Magician2 : Healer2;
        const vec3 off{float(dice::whole(-5, 5)), float(dice::whole(-5, 5)), 0};
        clone(SmallDieParticle, puppet->position() + off, 0);
        sound().PlaySound(dieSound);
        co_await seconds(0.2f);
    }

    camera().zoom = 35;
    camera().addY = 10;
    camera().speed = 0.2f;
    clone(ExplosionBlue, Healer2->position(), 0);
    clone(ExplosionBlue, Magician2->position(), 0);
    sound().PlaySound(explosionSound);
    camera().ShakeCamera(0.5f, 3);
    Magician2->set_active(false);
    Healer2->set_active(false);
    const std::pair<Ref<FalseGoalCharacter>, Ref<Transform>> dolls[] = {{MagicianDoll, Magician2},
                                                                        {HealerDoll, Healer2}};
    for (const auto& [doll, puppet] : dolls) {
        doll->set_active(true);
        // Each doll appears where its puppet was last, which can still be read although the puppet
        // is already switched off. A doll with a body is also thrown upwards.
        doll->set_position(puppet->position());
        if (const Ref<engine::Body> body = doll->object().get<engine::Body>()) body->velocity = {0, 10};
    }
    co_await seconds(2.5f);

    game().ApplyGameSpeed();
    screens().coinText->set_active(true);
    screens().Cover->color = backGroundColor;
    camera().addY = 0;
    camera().zoom = 25;
    co_await seconds(1);

    Cheers->set_active(false);
    // The player needs to move again before the wait below, which lasts until neither reference
    // holds a doll any more.
    release_member();
    co_await until([this] { return !MagicianDoll && !HealerDoll; });

    if (Secret) Secret->canGoThrough = true;
    // Marked after both dolls are gone, so a player who leaves earlier sees the whole story again
    // on the next clear. The chest comes last.
    mark_told(game().optionData.challenge4EndStoryShowed);
    stage().SpawnChest();
}
