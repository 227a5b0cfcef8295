#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

/// The gallery: the game's own pictures one at a time, on a choice of backgrounds. It keeps its place for the run.
class GraphicTest : public Component {
public:
    static inline int Number = 0;
    List<Picture> Sprites;
    Ref<Image> SpriteImage;
    Color White, Blue, Red, Purple;

    void ClickPageChange(int i);
    void SetColor(int colorIndex);

private:
    void on_create() override;
    void Show();
};
