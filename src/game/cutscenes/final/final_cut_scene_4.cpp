/*
 * Two pieces work together here: a fish that swims on tweens, and an interlude that stages two
 * views of such fish. The interlude runs as one coroutine from creation to the scene change. It
 * sets each fish's timing, sends it off, and starts side routines that slide a text line in once
 * the camera shows it whole. The fish's picture is corrected every frame from its current angle,
 * apart from the tweens.
 */
#include "game/cutscenes/final/final_cut_scene_4.h"

#include "engine/render/camera.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text.h"
#include "game/core/visibility/tilemap_color_tween.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(Fish, sr, MovePos, MoveTime, Delay, MoveEase, Repeat, AutoStart, CustomFlip, CustomAngle, Move, Flip)
DESCRIBE(FinalCutScene4, Cam, RisingMusic, FinalDialgoues, Cover, Wave, Scene1, Scene2, WavePoint1, WavePoint2,
         Tilemaps1, Tilemaps2, Fishes1, Fishes2)

bool Fish::UpsideDown(float angle, bool custom, vec2 window) {
    if (!custom) return angle >= 180;
    // The window holds its upper bound in x and its lower in y: (270, 90) turns 180 over but
    // leaves 80 alone. It cannot wrap past 0.
    return angle >= window.y && angle <= window.x;
}

void Fish::on_create() {
    tween::scale(*this, vec3(1.9f, 2.1f, 0), 1)
        .ease(Ease::InOutSine)
        .loops(Tween::forever, Loop::BackAndForth)
        .delay(dice::real(0, 0.5f));
    set_angle(angle_of(MovePos));
    if (AutoStart) Move();
}

void Fish::Move() {
    const vec3 from = position();
    tween::move(*this, from + vec3(MovePos, 0), MoveTime)
        .ease(MoveEase)
        .delay(Delay)
        .loops(Repeat, Loop::BackAndForth)
        .on_pass([this] { Flip(); });
}

void Fish::Flip() {
    // A single pass has no way back, so the fish keeps facing as it was.
    if (Repeat != 1) sr->flip_x = !sr->flip_x;
}

void Fish::on_frame() {
    float turned = std::fmod(local_angle(), 360.f);
    // fmod keeps the sign, so -90 becomes 270 here and falls in the range that UpsideDown expects.
    if (turned < 0) turned += 360;
    sr->flip_y = UpsideDown(turned, CustomFlip, CustomAngle);
}

void FinalCutScene4::Rise(Ref<Object> point) {
    clone(Wave, point->position())->set_active(true);
}

void FinalCutScene4::Drift(Ref<Text> line, float to) {
    const float size = line->local_scale().x;
    line->set_scale(size * 2);
    tween::scale(line, size, 0.25f);
    tween::fade(line, 1, 0.5f);
    tween::move_local_x(line, to, 20).ease(Ease::Linear);
}

Routine FinalCutScene4::DriftInView(Ref<Text> line, float to) {
    while (!contains(whole_view(), view_bounds(*line, line->extent()))) co_await next_frame();
    Drift(line, to);
}

Routine FinalCutScene4::ShowScene() {
    // No stage comes before to set the music straight: the interlude keeps time by it.
    sound().ChangePitchInstantly(1);
    Cam->set_y(32);
    Scene1->set_active(true);
    co_await seconds(1);
    tween::fade(Cover, 0, 0.5f);
    co_await seconds(0.5f);

    tween::move_y(Cam, 0, 7);
    sound().Loop = false;
    sound().ChangeMusic(RisingMusic);
    for (const Ref<TilemapColorTween>& map : Tilemaps1) map->Fade();
    for (const Ref<Fish>& fish : Fishes1) {
        tween::fade(fish->sr, 1, 2);
        // Move hands Delay and MoveTime to its tween when called, so both are drawn first. Here a
        // fish waits 2 to 5 seconds and swims for 5 to 7.
        fish->Delay = 2 + dice::real(0, 3);
        fish->MoveTime = 5 + dice::real(0, 2);
    }
    for (const Ref<Fish>& fish : Fishes1) fish->Move();
    start(DriftInView(FinalDialgoues[0], -8));
    Rise(WavePoint1);
    // The marks in this routine rise from 3.35 to 13.5: they are points in the music, not lengths
    // of waiting.
    co_await music_passes(3.35f);
    Rise(WavePoint1);
    co_await music_passes(7);
    tween::fade(Cover, 1, 0.5f);
    co_await seconds(0.5f);

    Cam->set_y(-32);
    tween::move_y(Cam, 0, 7);
    Scene1->set_active(false);
    Scene2->set_active(true);
    tween::fade(Cover, 0, 0.5f);
    for (const Ref<TilemapColorTween>& map : Tilemaps2) map->Fade();
    for (const Ref<Fish>& fish : Fishes2) {
        tween::fade(fish->sr, 1, 2);
        fish->Delay = dice::real(0, 3);
        fish->MoveTime = 5 + dice::real(0, 2);
    }
    for (const Ref<Fish>& fish : Fishes2) fish->Move();
    tween::fade(FinalDialgoues[0], 0, 0.5f);
    start(DriftInView(FinalDialgoues[1], 8));
    Rise(WavePoint2);
    co_await music_passes(10.5f);
    Rise(WavePoint2);
    co_await music_passes(13.5f);
    co_await seconds(1);
    tween::fade(FinalDialgoues[1], 0, 0.5f);
    co_await seconds(0.5f);
    tween::fade(Cover, 1, 0.5f);
    co_await seconds(1.5f);
    game().ChangeSceneBy(1);
}
