/*
 * Tells the ending line by line while a glitch effect follows two shared numbers. ShowEnding steps
 * through the text and awaits Cue for each line; Cue and the finale only set CamEffectMultiplier
 * and CamChangeSpeed, and on_frame eases the effect towards them. A key is read only after a
 * line's hold is over.
 */
#include "game/cutscenes/endings/ending_cut_scene.h"

#include "engine/render/camera.h"
#include "engine/render/glitch.h"
#include "game/cutscenes/endings/curtain.h"
#include "game/cutscenes/story/story.h"

using namespace story;
using endings::fade_cover;

DESCRIBE(EndingCutScene, Cam, Cover, titleText, EndingMusic, EndingDialogueLine, DialogueText, DialogueTriangle,
         AfterImageTexts, CamEffect, CamEffectMultiplier, CamChangeSpeed, GlitchSound)

namespace {

/// How long each line stays before its marker, by line number; lines 13 and 19 wait for the music instead.
constexpr float holds[] = {2.5f, 4.5f, 5.5f, 4.5f, 3.5f, 3.5f, 4.5f, 5.5f, 6.5f, 6.5f, 5.5f, 5.5f, 3.5f,
                           0,    3.5f, 4.5f, 2.5f, 4.5f, 3.5f, 0,    3.5f, 4.5f, 5.5f, 6.5f, 3.5f};
constexpr int cued_lines = int(std::size(holds));
// The table and the count in the header must change together, or this stops the build.
static_assert(cued_lines == EndingCutScene::story_lines);

} // namespace

void EndingCutScene::on_create() {
    CamEffectMultiplier = 1;
    CamChangeSpeed = 1;
}

void EndingCutScene::on_frame() {
    for (const Ref<Text>& copy : AfterImageTexts) {
        copy->text = DialogueText->text;
        copy->color = DialogueText->color;
        // The copies have half the line's opacity, so they fade in and out with it.
        copy->color.a = DialogueText->color.a / 2;
    }
    // The clamp keeps a slow frame from overshooting: at speed 10 a frame of 0.02 seconds covers
    // 0.2 of the gap, while one of 0.5 would give 5 and is held to 1, landing exactly on the goal.
    const float m = CamEffectMultiplier, k = std::clamp(timing::delta() * CamChangeSpeed, 0.f, 1.f);
    Glitch& glitch = *CamEffect;
    // At m = 1 the goals are scrambling 0, calibration 0.25 and noise 1; at m = 0 they are full
    // scrambling and 0 for the other two.
    glitch.scrambling += ((1 - m) * Glitch::full_scrambling - glitch.scrambling) * k;
    glitch.calibration += (m * 0.25f - glitch.calibration) * k;
    glitch.noise += (m - glitch.noise) * k;
}

Routine EndingCutScene::ShowEnding() {
    co_await seconds(5);
    sound().Loop = false;
    sound().ChangeMusic(EndingMusic);
    titleText->set_active(true);
    titleText->text.clear();
    tween::type(titleText, text::get("Levels/Heart"), 1, tween::Scramble::Printable);
    tween::move_local_y(Cam, -2.5f, 10);
    co_await seconds(2.5f);
    fade_cover(Cover, 0, 5);
    co_await seconds(2.5f);
    titleText->set_active(false);
    co_await seconds(5);

    EndingDialogueLine = text::lines("Story/TrueEnding");
    DialogueText->set_scale(0.04f);
    for (int number = 0; number < EndingDialogueLine.size(); ++number) {
        DialogueText->text = EndingDialogueLine[number];
        DialogueText->set_active(true);
        DialogueTriangle->set_active(false);
        tween::fade(DialogueText, 1, 1);
        co_await Cue(number);
        // The previous line faded the marker to 0, so its opacity has to be restored before it is
        // shown again.
        DialogueTriangle->color.a = 1;
        DialogueTriangle->set_active(true);
        co_await any_key();
        tween::fade(DialogueText, 0, 1);
        tween::fade(DialogueTriangle, 0, 1);
        co_await seconds(1);
    }
    DialogueText->set_active(false);
    DialogueTriangle->set_active(false);

    CamEffectMultiplier = 0;
    CamChangeSpeed = 10;
    tween::move_local_y(Cam, 50, 2.5f).ease(Ease::OutQuad);
    co_await seconds(2.5f);
    fade_cover(Cover, 1, 7.5f).ease(Ease::InQuad);
    tween::move_local_y(Cam, -1000, 7.5f).ease(Ease::InQuad);
    co_await seconds(7.5f);
    // Ten toggles of half a second flicker for 5 seconds and end in the state they began with,
    // hence the explicit switch-off after them.
    for (int toggle = 0; toggle < 10; ++toggle) {
        CamEffect->set_enabled(!CamEffect->enabled());
        co_await seconds(0.5f);
    }
    CamEffect->set_enabled(false);
    co_await seconds(2.5f);
    endings::leave_by(1);
}

Routine EndingCutScene::Cue(int number) {
    switch (number) {
    case 8:
        DialogueText->set_local_position(vec3(0, 15, DialogueText->local_position().z));
        tween::move_local_y(Cam, 25, 3.5f);
        break;
    case 10:
        DialogueText->set_local_position(vec3(0, -10, DialogueText->local_position().z));
        tween::move_local_y(Cam, -2.5f, 1);
        break;
    case 13:
        CamEffect->set_enabled(true);
        // A jolt: on_frame then draws calibration from 10 down to 0, its goal while the multiplier
        // is 0.
        CamEffect->calibration = 10;
        CamEffectMultiplier = 0;
        sound().PlaySound(GlitchSound);
        co_await music_passes(first_mark);
        co_return;
    case 19: co_await music_passes(second_mark); co_return;
    case 20:
        CamEffectMultiplier = 0.25f;
        sound().PlaySound(GlitchSound);
        for (const Ref<Text>& copy : AfterImageTexts) copy->set_active(true);
        break;
    default: break;
    }
    // Lines beyond the table get no hold and show their marker at once.
    if (number < cued_lines) co_await seconds(holds[number]);
}
