/*
 * Starts by itself, records the clear, and picks the long or the short scene by the saved story
 * flag. The long one runs in two routines, the second of which can also be entered through
 * ClickNo; the short one sets the faces straight at their end positions. Both then go through
 * Blast and Ending, which hand back control, save the story flag and bring the chest. The cues are
 * tied to line numbers, so a change to the story text has to keep its order.
 */
#include "game/cutscenes/traitors/traitors_cut_scene.h"

#include "game/core/events/tween_event.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(TraitorsCutScene, playerTransform, originalColor, enemyColor, cutSceneMusic, dashSound, hahaSound,
         explosionSound, DialogueText, DialogueTriangle, PlayerText, Dialogues, DialNumber, Explosion, Traitors,
         TraitorFace, HeadStartParticles, BodyParticles, ArmorTweens, TraitorShake, TraitorSuperShake, TraitorStartPos,
         TraitorEndPos, TraitorsGraphics, LittleSmile, BigSmile, BiggestSmile, Smug, Happy, Bad, ClickNo)

void TraitorsCutScene::on_start() {
    stage().Clear = true;
    // The story frames the member, whatever height the fight's camera kept.
    camera().dontMoveY = false;
    game().FixGameSpeed();
    GameData& progress = game().gameData;
    // first_time stands first so that the flag is set whatever the other two say. The message is
    // chosen only when this first clear completes the three challenges.
    if (first_time(progress.clearChallenge3) && progress.clearChallenge0 && progress.clearChallenge2)
        MessageManager::MessageKey = "PirateKing";
    start(game().optionData.challenge3StoryShowed ? SecondDeathCutScene() : FirstDeathCutScene());
}

void TraitorsCutScene::Faces(const Picture& face) {
    for (const Ref<Sprite>& sprite : TraitorFace) sprite->image = face;
}

void TraitorsCutScene::Shake(bool on) {
    for (const Ref<TweenEvent>& shake : TraitorShake) {
        // Switching off only clears the repeat; it does not halt a move in progress.
        shake->repeat = on;
        if (on) shake->Move();
    }
}

void TraitorsCutScene::TextAt(float x) {
    DialogueText->set_position({x, 15, 0});
}

Routine TraitorsCutScene::FirstDeathCutScene() {
    clean_field();
    sound().ChangeMusic(cutSceneMusic);
    screens().Hud->set_active(false);
    screens().Cover->color = enemyColor;
    // The cover, the status display and the camera are set before hold_member, which may have to
    // wait for a member.
    screens().Cover->set_active(true);
    camera().zoom = 30;
    camera().addY = -2;
    co_await hold_member(playerTransform);
    turn_head(0);
    // Behind the cover, the unseen faces are placed where the armours are, ready to come out of
    // them.
    for (int index = 0; index < Traitors.size(); ++index) {
        TraitorFace[index]->color.a = 0;
        HeadStartParticles[index]->set_active(false);
        Traitors[index]->set_position(ArmorTweens[index]->position());
    }
    co_await seconds(0.5f);

    tween::fade(screens().Cover, 0, 1);
    co_await seconds(4);
    for (const Ref<TweenEvent>& rise : ArmorTweens) rise->Move();
    // The cover's fade took 1 of the 4 seconds, so it is already clear when it is switched off.
    screens().Cover->set_active(false);
    co_await seconds(2.5f);

    PlayerText->set_active(true);
    turn_head(-30);
    // The armours stop repeating, and the faces fade in and glide to their start positions in 2
    // seconds, within the 2.5 that follow.
    for (int index = 0; index < Traitors.size(); ++index) {
        ArmorTweens[index]->repeat = false;
        tween::fade(TraitorFace[index], 1, 2);
        HeadStartParticles[index]->set_active(true);
        tween::move(Traitors[index], TraitorStartPos[index]->position(), 2);
    }
    camera().zoom = 45;
    camera().addY = 10;
    co_await seconds(2.5f);

    PlayerText->set_active(false);
    turn_head(20);
    camera().zoom = 20;
    camera().addY = 7.5f;
    sound().PlaySound(dashSound);
    // The dash to the end positions takes half a second, the turn to the end angle a full one, and
    // the shake begins along with them.
    for (int index = 0; index < Traitors.size(); ++index) {
        HeadStartParticles[index]->set_active(false);
        BodyParticles[index]->set_active(true);
        tween::move(Traitors[index], TraitorEndPos[index]->position(), 0.5f);
        tween::rotate_local(TraitorFace[index], TraitorEndPos[index]->local_angle(), 1);
        TraitorShake[index]->Move();
    }
    co_await seconds(2.5f);
    turn_head(10);
    co_await seconds(1);

    camera().zoom = 35;
    Dialogues = {"...", ".......", "............"};
    DialNumber = 0;
    const Voice mutter(DialogueText, DialogueTriangle, {.entrance = Entrance::Typed, .hold = 2.5f});
    co_await mutter.tell(
        Dialogues,
        [this](Line& line) {
            if (line.number == 1) {
                // Ends the shaking that began with the dash, and the text moves to x 18.5 on the
                // same line.
                for (const Ref<TweenEvent>& shake : TraitorShake) shake->repeat = false;
                TextAt(18.5f);
            }
            if (line.number == 2) Faces(BigSmile);
        },
        [this](int number) { DialNumber = number + 1; });
    turn_head(0);
    // Started as its own routine, because ClickNo enters the story at the same point.
    start(FirstDeathCutSceneAfter());
}

void TraitorsCutScene::ClickNo() {
    start(FirstDeathCutSceneAfter());
}

Routine TraitorsCutScene::FirstDeathCutSceneAfter() {
    co_await seconds(1);
    // Drops the framing of the first part before the gloating starts.
    camera().ResetCamera();
    Faces(LittleSmile);
    co_await seconds(1.5f);

    DialogueText->set_active(true);
    DialNumber = 0;
    Dialogues = text::lines("Story/Traitors");
    const Voice gloat(DialogueText, DialogueTriangle, {.entrance = Entrance::Typed, .hold = 2.5f});
    co_await gloat.tell(
        Dialogues,
        [this](Line& line) {
            switch (line.number) {
            case 1: Shake(true); break;
            case 2:
                Shake(false);
                TextAt(18.5f);
                break;
            case 3: Faces(Smug); break;
            case 4: Faces(Bad); break;
            case 5:
                Faces(LittleSmile);
                TextAt(-18.5f);
                break;
            case 6: Faces(Smug); break;
            case 7:
                Faces(BiggestSmile);
                for (const Ref<TweenEvent>& shake : TraitorSuperShake) shake->Move();
                sound().PlaySound(hahaSound);
                break;
            case 8:
                for (const Ref<TweenEvent>& shake : TraitorSuperShake) shake->repeat = false;
                Faces(LittleSmile);
                TextAt(18.5f);
                break;
            case 10: Faces(BigSmile); break;
            // This shaking goes on through the remaining lines until Shake(false) after the story.
            case 11: Shake(true); break;
            case 12: Faces(Happy); break;
            case 13:
                TextAt(-18.5f);
                Faces(Smug);
                break;
            case 15: Faces(BigSmile); break;
            case 16:
                TextAt(18.5f);
                Faces(Happy);
                break;
            case 17:
                TextAt(-18.5f);
                Faces(BiggestSmile);
                // Turns the faces upright again from the angle they took in the dash.
                for (const Ref<Sprite>& face : TraitorFace) tween::rotate_local(face, 0, 0.5f);
                break;
            default: break;
            }
        },
        [this](int number) { DialNumber = number + 1; });

    Shake(false);
    Faces(Happy);
    // The swelling to double size lasts 3 seconds, the same as the wait, so the blast comes as it
    // ends.
    for (const Ref<Sprite>& face : TraitorFace) tween::scale(face, 2, 3).ease(Ease::OutSine);
    co_await seconds(3);
    co_await Blast();
    co_await Ending();
}

Routine TraitorsCutScene::SecondDeathCutScene() {
    clean_field();
    sound().ChangeMusic(cutSceneMusic);
    screens().Hud->set_active(false);
    screens().Cover->color = enemyColor;
    screens().Cover->set_active(true);
    co_await seconds(1);

    tween::fade(screens().Cover, 0, 2);
    camera().zoom = 40;
    camera().addY = 5;
    co_await hold_member(playerTransform);
    turn_head(0);
    for (int index = 0; index < Traitors.size(); ++index) {
        // No dash here: the traitors appear at their end positions with faces visible and already
        // shaking.
        Traitors[index]->set_position(TraitorEndPos[index]->position());
        TraitorFace[index]->color.a = 1;
        BodyParticles[index]->set_active(true);
        TraitorShake[index]->repeat = true;
        TraitorShake[index]->Move();
    }
    Faces(BiggestSmile);
    const List<std::string> lines = text::lines("Story/Traitors");
    DialogueText->set_active(true);
    DialogueTriangle->set_active(false);
    // With story_lines at 18 this is lines[17]. A shorter text gives an empty string, and the
    // exclamation marks are shown alone.
    DialogueText->text = (lines.size() >= story_lines ? lines[story_lines - 1] : std::string()) + "!!";
    // The line is shown without a Voice, so the wait that makes early presses not count is written
    // out here.
    co_await seconds(3.5f);
    co_await any_key();
    co_await Blast();
    co_await Ending();
}

Routine TraitorsCutScene::Blast() {
    // The explosions take their positions from the faces, so they are made before the traitors are
    // destroyed.
    for (const Ref<Sprite>& face : TraitorFace) clone(Explosion, face->position(), 0);
    camera().ShakeCamera(2, 2.5f);
    sound().PlaySound(explosionSound);
    // Only the alpha is set, so the flash keeps the enemyColor given to the cover at the start of
    // either scene.
    screens().Cover->color.a = 1;
    screens().Cover->set_active(true);
    tween::fade(screens().Cover, 0, 1.5f);
    for (const Ref<Transform>& traitor : Traitors) traitor->destroy();
    TraitorsGraphics->destroy();
    DialogueText->set_active(false);
    turn_head(0);
    // Matches the cover's fade, so it is clear when switched off.
    co_await seconds(1.5f);
    screens().Cover->set_active(false);
    co_await seconds(1);
}

Routine TraitorsCutScene::Ending() {
    // The normal speed and the coins come back a second before release_member gives the member
    // control.
    game().ApplyGameSpeed();
    screens().coinText->set_active(true);
    co_await seconds(1);
    release_member();
    camera().zoom = 40;
    camera().addY = 3.5f;
    co_await seconds(1.5f);
    // The cover still has enemyColor, so its own colour is put back before the stage goes on.
    restore_cover(originalColor);
    // Saved before the chest appears; from then on on_start picks the short scene.
    mark_told(game().optionData.challenge3StoryShowed);
    stage().SpawnChest();
}
