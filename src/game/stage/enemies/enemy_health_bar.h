#pragma once

#include "game/prelude.h"

class Enemy;

/// The small bar over an ordinary enemy, shown once it has been hurt.
class EnemyHealthBar : public Component {
public:
    Ref<Enemy> body;
    Ref<Object> Bar;
    Ref<Transform> Fill;

private:
    void on_frame() override;
};
