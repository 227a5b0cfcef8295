/*
 * Plays a long scripted encounter as coroutines, in which the waits decide how long the tweens,
 * sounds and animations begun before them may run. The path is picked in on_create: ShowScene the
 * first time, SkipScene afterwards, and both end by switching on Question. The answer events then
 * start YesScene, which moves on, or NoScene, which shows the end screen and leaves. ShowScene
 * changes state that outlives it, namely the camera's zoom and offset and the music's Loop flag,
 * so the later routines reset what they depend on. Helpers such as Bob, Pop and Jiggle start
 * tweens and return at once.
 */
#include "game/cutscenes/final/final_cut_scene_3.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text/terms.h"
#include "game/core/dialogs/question_system.h"
#include "game/core/records/character_data.h"
#include "game/core/visibility/tilemap_color_tween.h"
#include "game/cutscenes/story/story.h"
#include "game/final/puppets/final_pirate_king.h"
#include "game/stage/player/player.h"

using namespace story;

DESCRIBE(FinalCutScene3, Poseidon, StartMusic, BossMusic, AwakeningMusic, Explosion, Dash, Laugh, Quenn, Cover,
         PlayerColor, StartCoverColor, PoseidonEyes, PoseidonEffects, PlayerBang, PoseidonBang, King, PoseidonLine,
         FriendDialogueText, FriendDialogueTriangle, camTarget, PoseidonHead, PoseidonParts, PoseidonHealth,
         PoseidonHands, PirateKing, PushForce, Waters, StartBubble, BoilParticle, BoilSound, CoverColor,
         FinalDialogueLine, FinalDialogueText, FinalDialogueTriangle, FalseEndingText, Question, EndingScreenLine,
         EndScreenCover, EndScreenContents, isGuardianOrSummoner, LockPlayer, YesEvent, NoEvent,
         PlayerShakeIfGuardianOrSummoner)

namespace {

/// The holds of the last words before the pretended end, and after it: each has two seconds more.
constexpr float first_holds[] = {2.5f, 4, 1, 3.5f, 3.5f, 3.5f, 4, 3, 3.5f, 2.5f};
constexpr float later_holds[] = {3.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f};
// Index of the last line before the pretended end. It must stay the last index of first_holds,
// because AskHold uses it as the bound for that table.
constexpr int false_end_line = 9;

/// Turns objects on and off by turns, and leaves them on.
Routine Flicker(List<Ref<Object>> objects, int count, float interval) {
    // Each object flips its own state, so a list of mixed states blinks in opposition. Ten flips
    // at 0.1 s take one second.
    for (int flip = 0; flip < count; ++flip) {
        for (const Ref<Object>& object : objects) object->set_active(!object->active_self());
        co_await seconds(interval);
    }
    // After the flips an object is back in its starting state or in the opposite one, depending on
    // the count; this makes the end state the same for all.
    set_all_active(objects, true);
}

} // namespace

float FinalCutScene3::AskHold(int line) {
    if (line <= false_end_line) return first_holds[line] + 2;
    const int later = line - false_end_line - 1;
    return later < int(std::size(later_holds)) ? later_holds[later] + 2 : 2;
}

void FinalCutScene3::on_create() {
    // Read before any BangAt call, since BangAt overwrites the scale this is taken from.
    bang_size_ = PlayerBang->local_scale().x;
    game().FixGameSpeed();
    if (game().optionData.finalAwakeningStoryShowed) {
        start(SkipScene());
    } else {
        // Marked before the scene starts and not at its end, so a telling that is broken off
        // midway counts as told.
        mark_told(game().optionData.finalAwakeningStoryShowed);
        start(ShowScene());
    }
}

// Does nothing without a hero, and then the HUD stays visible too.
void FinalCutScene3::LockPlayer(vec2 Place) {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return;
    hero->HoldAt(Place);
    hero->RotateHead(0);
    screens().Hud->set_active(false);
}

// Count is in seconds: 20 passes of 0.05 s make one, so 3 asks for 60 passes. The count is always
// even, which brings the sprites back to the height they started from.
void FinalCutScene3::PlayerShakeIfGuardianOrSummoner(int Count) {
    const Ref<Player> hero = StageManager::Member();
    if (!isGuardianOrSummoner || !hero) return;
    for (const auto& sprite : hero->sr)
        if (sprite)
            tween::move_local_y(sprite, sprite->local_position().y + 0.2f, 0.05f).loops(20 * Count, Loop::BackAndForth);
    tween::move_local_y(King, King->local_position().y - 0.2f, 0.05f).loops(20 * Count);
}

// The share is of the size stored in on_create, not of the current one, so calls don't add up: 2/3
// followed by 4/3 ends at 4/3 of the stored size.
void FinalCutScene3::BangAt(float share) {
    PlayerBang->set_scale(bang_size_ * share);
}

// Moves Poseidon's own local height while Bob moves his parent's, so the two motions can overlap
// without fighting over one value.
void FinalCutScene3::Jolt() {
    tween::move_local_y(Poseidon, Poseidon->local_position().y + 0.5f, 0.05f).loops(20);
}

// Four passes end at the starting height, and the whole motion lasts four times the given time:
// Bob(3.5, 0.75) takes 3 s.
void FinalCutScene3::Bob(float rise, float time) {
    const Ref<Object> body = Poseidon->parent();
    tween::move_local_y(body, body->local_position().y + rise, time).ease(Ease::OutQuad).loops(4, Loop::BackAndForth);
}

void FinalCutScene3::Eyes(float size, float speed) {
    for (const Ref<Particles>& eye : PoseidonEyes) {
        tween::scale(eye, size, 0.5f);
        eye->playback_speed = speed;
    }
}

void FinalCutScene3::LinePop() {
    FriendDialogueTriangle->set_active(false);
    FriendDialogueText->set_scale(0.75f);
    tween::scale(FriendDialogueText, 1, 1);
}

// The start scale is twice the argument, and the text always settles at 1. Pop(0.4, ...) grows
// from 0.8, while Pop(2.5, ...) shrinks from 5.
void FinalCutScene3::Pop(float from, float time) {
    FinalDialogueText->set_scale(from / 0.5f);
    tween::scale(FinalDialogueText, 1, time);
}

// Height is an absolute local y, because the text is put back to 0 first; a jiggle cut short can't
// shift the next one. An even number of passes ends at 0 again.
void FinalCutScene3::Jiggle(float height, float time, int passes) {
    FinalDialogueText->set_local_y(0);
    tween::move_local_y(FinalDialogueText, height, time).loops(passes, Loop::BackAndForth);
}

// Contains no wait, so awaiting it only puts up the line; the caller paces the animation and
// prompts afterwards.
Routine FinalCutScene3::SayPoseidon(int line) {
    FriendDialogueText->set_active(true);
    FriendDialogueText->text = PoseidonLine[line];
    LinePop();
    co_return;
}

Routine FinalCutScene3::ShowScene() {
    // The hero must be held before anything else: LockPlayer silently does nothing without one,
    // and later steps use member() unchecked.
    co_await hold_member();
    isGuardianOrSummoner = member_is(characterClass::Guardian, characterClass::Summoner);
    LockPlayer({-14, -13.5f});
    // True for a Summoner as well as a Guardian; it must be read after the class test above.
    const bool guardian = isGuardianOrSummoner;

    PoseidonLine = text::lines("Story/Final6Poseidon");
    // Only the opening line differs on the alternative route, so the whole list is loaded first
    // and entry 0 replaced.
    if (game().gameData.clearAlternativeRoute) PoseidonLine[0] = text::get("Story/Final6PoseidonAlter");
    camera().target = Poseidon->object();
    camera().instaMoveCamera();
    sound().ChangeMusic(StartMusic);
    sound().PlaySound(Explosion);
    tween::color(Cover, PlayerColor, 0.5f);
    co_await seconds(0.5f);
    tween::fade(Cover, 0, 0.5f);
    PoseidonEffects[0]->set_active(true);
    Poseidon->play("Hurt");
    co_await seconds(0.5f);
    Cover->set_active(false);
    PlayerBang->set_active(false);
    co_await seconds(2);

    Poseidon->play("Idle");
    const Ref<Object> body = Poseidon->parent();
    // Fall and turn both take the 3 s waited below, so the blast, jolt and camera shake come as he
    // lands.
    tween::move_local_y(body, -11, 3).ease(Ease::InQuad);
    tween::turn_to(body, 30, 3).ease(Ease::InQuad);
    co_await seconds(3);
    if (guardian) {
        PlayerShakeIfGuardianOrSummoner(3);
        turn_head(-30);
    } else {
        PlayerBang->set_active(true);
    }
    PoseidonEffects[1]->set_active(true);
    Jolt();
    camera().ShakeCamera(1, 2);
    sound().PlaySound(Explosion);
    co_await seconds(2);
    PlayerBang->set_active(false);
    co_await seconds(1);
    for (const Ref<Particles>& eye : PoseidonEyes) {
        eye->playback_speed = 0.25f;
        eye->set_active(true);
    }
    co_await seconds(2.5f);

    // The hold is zero because the waits in each branch already time the line before its prompt.
    const Voice poseidon(FriendDialogueText, FriendDialogueTriangle, {.hold = 0});
    for (int line = 0; line < 3; ++line) {
        co_await SayPoseidon(line);
        if (line == 0) {
            frame(camTarget[0]);
            Poseidon->cross_fade("Talk", 0.05f);
            co_await seconds(1);
            Poseidon->cross_fade("Idle", 0.2f);
            co_await seconds(4);
        } else if (line == 1) {
            Eyes(1, 0.5f);
            Bob(1, 0.25f);
            Poseidon->cross_fade("Talk", 0.05f);
            if (guardian) turn_head(0);
            co_await seconds(1);
            Poseidon->cross_fade("Idle", 0.2f);
            co_await seconds(4);
        } else {
            Eyes(1.5f, 1);
            // Four passes of 0.75 s match the Bob below and the 3 s wait, so "Excite" starts once
            // the swaying is over.
            tween::turn_to(body, 15, 0.75f).ease(Ease::OutQuad).loops(4, Loop::BackAndForth);
            Bob(3.5f, 0.75f);
            co_await seconds(3);
            Poseidon->cross_fade("Excite", 0.05f);
            co_await seconds(2);
            Poseidon->cross_fade("Idle", 0.2f);
            co_await seconds(2);
        }
        co_await poseidon.prompt();
    }

    FriendDialogueText->set_active(false);
    FriendDialogueTriangle->set_active(false);
    PlayerBang->set_active(true);
    // The camera holds at the height where Poseidon stands, so that the hero's alarm stays in the picture while he
    // is flung up and falls back.
    const float level = camTarget[0]->position().y;
    camTarget[0]->set_position({body->position().x, body->position().y, camTarget[0]->position().z});
    camera().target = camTarget[0];
    for (int twice = 0; twice < 2; ++twice) {
        Poseidon->play("Hurt");
        clone(PoseidonEffects[1], body->position());
        // Reset so that the second burst swells from 1 again instead of starting at the 2 the
        // first one reached. The body keeps scale 2 afterwards.
        body->set_scale(1);
        tween::scale(body, 2, 1).ease(Ease::OutBounce);
        sound().PlaySound(Explosion);
        if (guardian) PlayerShakeIfGuardianOrSummoner(1);
        co_await seconds(1.5f);
        Poseidon->play("Idle");
        co_await seconds(0.5f);
    }

    for (const Ref<Particles>& eye : PoseidonEyes) eye->set_active(false);
    if (guardian) {
        PlayerBang->set_active(false);
        King->set_active(true);
        turn_head(0);
        PlayerShakeIfGuardianOrSummoner(7);
    }
    Poseidon->play("None");
    // Slows the flight until FixGameSpeed is called before the fall.
    game().gameSpeed = 0.8f;
    clone(PoseidonEffects[1], body->position());
    sound().PlaySound(Explosion);
    sound().PlaySoundSlow(Explosion);
    PoseidonEffects[2]->set_active(true);
    if (guardian) turn_head(10);
    set_all_active(PoseidonParts, false);
    // One full turn and 60 degrees more. In the guardian branch its 3.5 s cover the 2 s climb and
    // the 1.5 s fall.
    tween::turn_by(body, 420, 3.5f);
    tween::move_local_y(body, body->position().y + 10, 2).ease(Ease::OutQuad);
    if (guardian) {
        co_await seconds(2);
    } else {
        turn_head(30);
        co_await seconds(1.5f);
    }
    game().FixGameSpeed();
    // Measured from the height he has now: after a finished climb of 10, falling 11 leaves him 1
    // below where he took off.
    tween::move_local_y(body, body->position().y - 11, 1.5f).ease(Ease::InQuad);
    co_await seconds(1.5f);
    clone(PoseidonEffects[1], PoseidonHead->position());
    Jolt();
    camera().ShakeCamera(1, 2);
    sound().PlaySound(Explosion);
    turn_head(-10);
    co_await seconds(2.5f);
    PlayerBang->set_active(false);
    co_await seconds(1.5f);

    BangAt(0.02f / 0.03f);
    King->set_active(false);
    PlayerBang->set_active(true);
    for (const Ref<Particles>& eye : PoseidonEyes) {
        eye->set_active(true);
        tween::scale(eye, 0.5f, 0.5f);
        eye->playback_speed = 0.25f;
    }
    Poseidon->speed = 0.5f;
    co_await seconds(1.5f);

    PlayerBang->set_active(false);
    camera().target = camTarget[0];
    // Gives the target back the height saved in level, which following the body's position had
    // overwritten.
    camTarget[0]->set_position({-12, level, camTarget[0]->position().z});
    co_await SayPoseidon(3);
    Jolt();
    co_await seconds(2);
    co_await poseidon.prompt();

    FriendDialogueText->set_active(false);
    if (!guardian) turn_head(0);
    tween::turn_by(body, -90, 2.5f).ease(Ease::InOutCirc);
    tween::move_local_y(body, body->position().y - 6, 2.5f).ease(Ease::InOutCirc);
    camTarget[0]->set_x(-9);
    co_await seconds(3.5f);

    if (guardian) turn_head(0);
    for (int line = 4; line < PoseidonLine.size(); ++line) {
        co_await SayPoseidon(line);
        switch (line) {
        case 5:
            tween::turn_to(PoseidonHead, 10, 1);
            Eyes(0.5f, 0.1f);
            if (guardian) turn_head(-10);
            break;
        case 6: tween::turn_to(PoseidonHead, 0, 1); break;
        case 7:
            Eyes(0.75f, 0.5f);
            Bob(3.5f, 0.75f);
            break;
        case 11:
            if (guardian) turn_head(0);
            break;
        case 12:
            // The hands must be visible by now, because the next line turns the first one.
            tween::fade(PoseidonHands, 1, 1);
            Eyes(1.5f, 0.75f);
            break;
        case 13:
            Poseidon->speed = 0.675f;
            Eyes(0.5f, 75);
            tween::turn_by(PoseidonHands[0], -45, 5);
            // Started and not awaited, so the blinking runs beside the line. It ends lit after
            // about a second, well before the health objects are switched off below.
            start(Flicker(PoseidonHealth, 10, 0.1f));
            break;
        default: break;
        }
        Poseidon->cross_fade("Talk", 0.05f);
        co_await seconds(1);
        if (line != 13) Poseidon->cross_fade("Idle", 0.2f);
        co_await seconds(2.5f);
        if (line == 8 || line == 11 || line == 12) co_await seconds(2.5f);
        co_await poseidon.prompt();
    }

    FriendDialogueText->set_active(false);
    FriendDialogueTriangle->set_active(false);
    // Lets the boss piece run out instead of repeating. Both ways out of the question have to
    // switch looping on again.
    sound().Loop = false;
    sound().ChangeMusicCertainTime(BossMusic, 46);
    game().gameSpeed = 0.65f;
    set_all_active(PoseidonHealth, false);
    Poseidon->cross_fade("Idle", 0.2f);
    tween::turn_by(PoseidonHands[0], 45, 1).ease(Ease::OutBounce);
    camera().TickleCamera(10, 0.25f);
    sound().PlaySound(Dash);
    sound().PlaySound(Laugh);
    sound().PlaySoundSlow(Laugh);
    BangAt(0.04f / 0.03f);
    PlayerBang->set_active(true);
    PoseidonBang->set_active(true);
    co_await seconds(1.5f);

    PlayerBang->set_active(false);
    PoseidonBang->set_active(false);
    for (const Ref<TilemapColorTween>& water : Waters) water->Fade();
    BoilSound->set_active(true);
    // The target follows the player's sound setting: a SoundVolume of 0.8 gives 0.6.
    tween::field(BoilSound, BoilSound->volume, game().optionData.SoundVolume * 0.75f, 1);
    StartBubble->set_active(true);
    frame(camTarget[1]);
    const vec3 bubbles = StartBubble->position();
    // Three bursts half a second apart: centre, then 15 to the left, then 15 to the right, all at
    // depth 15.
    for (const float side : {0.f, -15.f, 15.f}) {
        clone(BoilParticle, vec3(bubbles.x + side, bubbles.y, 15));
        sound().PlaySoundFast(Explosion);
        co_await seconds(0.5f);
    }

    // The cues are now positions in the boss piece, on the same scale as the 46 it was entered at.
    co_await music_passes(48);
    game().gameSpeed = 0.35f;
    camera().target = member().object();
    camera().speed = 1;
    LockPlayer({-8, -13.5f});
    co_await next_frame();

    const Ref<Sprite> hand = PoseidonHands[0];
    // The hand's sweep is measured from the hero's height, read a frame after LockPlayer placed
    // him. It rises from 2 below him to 1 above while moving 10 to the left.
    const float y = member().position().y;
    hand->set_position({hand->local_position().x, y - 2, 0});
    tween::turn_by(hand, 165, 0.5f);
    tween::move(hand, vec3(hand->local_position().x - 10, y + 1, 0), 0.3f);
    co_await seconds(0.125f);
    sound().PlaySoundSlow(Dash);
    // The push comes 0.125 s into the hand's 0.3 s sweep, so he is struck while it is still
    // passing. With the default PushForce he flies left and up.
    member().stop = false;
    member().clear = true;
    member().pushX = PushForce.x;
    member().pushY = PushForce.y;
    PirateKing->set_active(true);

    co_await music_passes(52.25f);
    camera().speed = 0.2f;
    camera().target = PoseidonHead;
    camera().zoom = 42.5f;
    camera().addY = 10;
    PirateKing->MeteorChoppingAttack(true);
    tween::field(BoilSound, BoilSound->volume, 0.f, 2.5f);
    // A short delay after the attack begins, Poseidon is switched off and the fourth effect takes
    // his place.
    co_await seconds(0.15f);
    Poseidon->object().set_active(false);
    PoseidonEffects[3]->set_active(true);
    co_await seconds(2.5f);

    sound().PlaySound(AwakeningMusic);
    // This is the stage's own cover, a different image from the Cover member faded out at the
    // start.
    const Ref<Image> stage_cover = screens().Cover;
    stage_cover->color = CoverColor;
    fade_cover(1, 2.5f);
    co_await seconds(2.5f);

    game().FixGameSpeed();
    FinalDialogueLine = text::lines("Story/Final6PoseidonAsk");
    const Voice last(FinalDialogueText, FinalDialogueTriangle, {.hold = 0});
    // Runs through the last line before the pretended end. That one gets no prompt: it stays for
    // AskHold(9) = 4.5 s and then fades by itself.
    for (int line = 0; line <= false_end_line; ++line) {
        last.show(FinalDialogueLine[line]);
        switch (line) {
        case 0:
        case 1: Pop(0.4f, 1.5f); break;
        case 2: Jiggle(10, 0.05f, 20); break;
        case 3: Jiggle(5, 0.1f, 10); break;
        case 4:
        case 5:
            Pop(0.65f, 0.5f);
            // Pop changes the scale and Jiggle the height, so both can run on the same text at
            // once.
            Jiggle(10, 0.05f, 20);
            sound().PlaySoundSlowHalf(Dash);
            break;
        case 6:
            Pop(0.55f, 1.5f);
            Jiggle(10, 0.1f, 10);
            break;
        case 7:
        case 8: Jiggle(10, 0.1f, 10); break;
        default: break;
        }
        co_await seconds(AskHold(line));
        if (line < false_end_line) co_await last.prompt();
    }

    tween::fade(FinalDialogueText, 0, 2);
    co_await seconds(2);
    FinalDialogueText->set_active(false);
    co_await seconds(2);
    FalseEndingText->set_active(true);
    FalseEndingText->text = text::get("App_Name") + "\n<size=40> = The End = </size>";
    FalseEndingText->color.a = 0;
    tween::fade(FalseEndingText, 1.5f, 1);
    co_await seconds(3.5f);
    tween::fade(FalseEndingText, 0, 1);
    co_await seconds(2);
    FalseEndingText->text = text::get("0Essentials/Thank You For Playing");
    tween::fade(FalseEndingText, 1, 1);
    co_await seconds(5);
    tween::fade(FalseEndingText, 0, 0.5f);
    // The longest silence keeps up the pretence that the game is over. From the fade of the last
    // line to the next one, 24.5 s pass without asking for input.
    co_await seconds(10);

    FinalDialogueText->set_active(true);
    for (int line = false_end_line + 1; line < FinalDialogueLine.size(); ++line) {
        last.show(FinalDialogueLine[line]);
        switch (line) {
        case 10:
            // Brings the text back from the fade-out before the false ending; the lines after it
            // rely on this alpha.
            FinalDialogueText->color.a = 0;
            tween::fade(FinalDialogueText, 1, 0.5f);
            Pop(2.5f, 1);
            Jiggle(10, 0.1f, 10);
            sound().PlaySound(Dash);
            break;
        case 11: Pop(0.65f, 1); break;
        case 12:
            Pop(0.75f, 0.5f);
            Jiggle(7, 0.1f, 20);
            sound().PlaySound(Dash);
            break;
        case 13:
        case 14: Jiggle(7, 0.1f, 20); break;
        case 17: Jiggle(4, 0.1f, 10); break;
        case 18: Jiggle(6, 0.1f, 10); break;
        default: break;
        }
        co_await seconds(AskHold(line));
        co_await last.prompt();
    }
    last.hide();
    Question->set_active(true);
}

// Goes straight to the question over a black stage cover, so none of the dialogue, camera or music
// changes of ShowScene have happened when an answer arrives.
Routine FinalCutScene3::SkipScene() {
    co_await hold_member();
    isGuardianOrSummoner = member_is(characterClass::Guardian, characterClass::Summoner);
    LockPlayer({-14, -13.5f});
    const Ref<Image> stage_cover = screens().Cover;
    stage_cover->set_active(true);
    tween::color(stage_cover, Color::hex(0x000000), 2.5f);
    co_await seconds(2.5f);
    Question->set_active(true);
}

Routine FinalCutScene3::YesScene() {
    // The team fight's piece must loop again: the story let its own piece run out.
    sound().Loop = true;
    co_await seconds(1);
    game().ChangeSceneBy(1);
}

Routine FinalCutScene3::NoScene() {
    EndingScreenLine = text::lines("Story/Final8PoseidonNo");
    co_await seconds(2.5f);
    // The text may come here hidden and left over from ShowScene, or unused after SkipScene, so
    // its visibility, scale, height and alpha are all set anew.
    FinalDialogueText->set_active(true);
    FinalDialogueText->set_scale(1);
    FinalDialogueText->set_local_y(0);
    FinalDialogueText->color.a = 1;
    camera().target = EndScreenCover;
    // Replaces the offset of 10 and zoom of 42.5 that ShowScene leaves behind for the meteor.
    camera().addY = 0;
    camera().zoom = 35;
    const Voice last(FinalDialogueText, FinalDialogueTriangle, {.hold = 0});
    constexpr float holds[] = {2, 4, 5, 5};
    for (int line = 0; line < EndingScreenLine.size(); ++line) {
        last.show(EndingScreenLine[line]);
        co_await seconds(line < 4 ? holds[line] : 2.f);
        co_await last.prompt();
    }
    FinalDialogueTriangle->set_active(false);
    tween::fade(FinalDialogueText, 0, 1);
    EndScreenCover->set_active(true);
    // The end screen lies behind the stage's cover too: both give way to it.
    tween::fade(Cover, 0, 2.5f);
    tween::fade(screens().Cover, 0, 2.5f);
    co_await seconds(2.5f);
    sound().PlaySound(Quenn);
    // Ten flips take 1.75 s, so the contents are lit steadily for the rest of the 5 s before a key
    // is awaited.
    start(Flicker({EndScreenContents}, 10, 0.175f));
    co_await seconds(5);
    co_await any_key();
    sound().PlaySound(Laugh);
    fade_cover(1, 2.5f);
    co_await seconds(4.5f);
    Color tint = StartCoverColor;
    // The colour tween carries alpha as well; forcing it to 1 keeps the screen covered whatever
    // alpha StartCoverColor holds.
    tint.a = 1;
    tween::color(screens().Cover, tint, 0.5f);
    co_await seconds(0.5f);
    // Looping is restored on this way out too, before the scene is left.
    sound().Loop = true;
    exit_to(1);
}
