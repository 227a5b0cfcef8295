#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

/// Switches one of several objects on when it is made.
class RandomObjectSelector : public Component {
public:
    List<Ref<Object>> RandomObjects;

private:
    void on_create() override { RandomObjects[dice::looks.whole(0, RandomObjects.size())]->set_active(true); }
};

/// Gives its sprite or image one of several pictures.
class RandomSpriteSelector : public Component {
public:
    List<Picture> RandomSprites;
    Maybe<Sprite> Sr;
    Maybe<Image> Img;

    void SelectRandomSprite();

private:
    void on_create() override;
};

/// Keeps swapping the pictures of some sprites, as lightning does.
class RandomSpriteSwapEffect : public Component {
public:
    List<Picture> RandomSprites;
    List<Ref<Sprite>> Srs;
    float SwapTime = 0;

private:
    void on_enable() override { start(Swapping()); }
    void on_disable() override { stop_routines(); }
    Routine Swapping();
};
