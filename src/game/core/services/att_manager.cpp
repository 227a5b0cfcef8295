#include "game/prelude.h"

/// The pause after launch before a phone would ask for consent to ads. A desktop has nothing to ask.
class AttManager : public Component {
public:
    float RequestDelay = 0;

private:
    void on_create() override { start(Delay()); }
    Routine Delay() { co_await seconds(RequestDelay); }
};

DESCRIBE(AttManager, RequestDelay)
