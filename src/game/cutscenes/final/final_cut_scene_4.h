#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class TilemapColorTween;

/// A fish of the rising wave: it breathes, faces the way it swims, and keeps right way up.
class Fish : public Component {
public:
    Ref<Sprite> sr;
    vec2 MovePos{0};
    float MoveTime = 1, Delay = 0;
    Ease MoveEase = Ease::InOutQuad;
    int Repeat = 1;
    bool AutoStart = false;
    bool CustomFlip = false;
    /// A window of angles, upper bound first, in which the picture is turned upside down.
    vec2 CustomAngle{0};

    void Move();
    void Flip();

    /// Whether a fish turned to this angle (0 to 360) shows its picture upside down.
    static bool UpsideDown(float angle, bool custom, vec2 window);

private:
    void on_create() override;
    void on_frame() override;
};

/// A wordless interlude of the second episode: the wave rises through two views, with fish, on the music's beats.
class FinalCutScene4 : public Component {
public:
    Ref<Camera> Cam;
    Sound RisingMusic;
    List<Ref<Text>> FinalDialgoues;
    Ref<Image> Cover;
    Template<Object> Wave;
    Ref<Object> Scene1, Scene2;
    Ref<Object> WavePoint1, WavePoint2;
    List<Ref<TilemapColorTween>> Tilemaps1, Tilemaps2;
    List<Ref<Fish>> Fishes1, Fishes2;

private:
    void on_create() override { start(ShowScene()); }
    Routine ShowScene();
    void Rise(Ref<Object> point);
    void Drift(Ref<Text> line, float to);
    /// Drifts the line in once the moving camera has brought the whole of it into the picture.
    Routine DriftInView(Ref<Text> line, float to);
};
