#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// A screen filter that unlocks once a difficulty has been unlocked.
class ChangeFilter : public Component {
public:
    /// 0 none, 1 and 2 television, 3 comic book, 4 big pixels.
    int FilterIndex = 0;
    /// 0 easy, 1 normal, 2 hard.
    int UnlockDifficulty = 0;
    Ref<Object> Locked, Unlocked;
    Ref<Text> LockedText;
    Sound rewardSound, warningSound;

    void ClickFilter();

private:
    void on_create() override;
    bool IsUnlocked() const;
};
