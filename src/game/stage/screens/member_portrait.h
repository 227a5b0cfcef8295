#pragma once

#include "game/prelude.h"

/// Shows the figure of the member in play, and keeps the last one while there is none.
class MemberPortrait : public Component {
public:
    Ref<Image> portrait;

private:
    void on_frame() override;
};
