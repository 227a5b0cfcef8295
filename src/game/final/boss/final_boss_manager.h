#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Enemy;
class PlayerPusher;

/// The health of one phase of the last boss, as the share of the whole fight counts it.
struct PhaseHealth {
    int health = 0;  ///< its maximum; scaled only once the phase has come on
    int current = 0; ///< what is left; may be below 0
};

/// The share of the last boss's health over all its phases that is left, in whole percent (halves to even), when the
/// fight is lost in `phase` (1 to 3; 0 before any phase ran). Phases not yet reached still hold their unscaled health,
/// which `multiplier` scales as their coming on would; a beaten phase that went below 0 counts as 0 left.
int FinalBossShareLeft(const List<PhaseHealth>& phases, int phase, float multiplier);

/// The speed that the arena's spouts and background take at a point of the fight's music, in seconds.
float FinalBossBubbleSpeedAt(float seconds);

/// The arena of the last boss, which its three phases share: the four walls, the member's place at each phase start,
/// the spouts and the background that run with the fight's music, the cover's flashes, the round titles, the field
/// cleaned between phases, and the loss, which hands the share of health left to the game-over scene.
class FinalBossManager : public Component {
public:
    static inline Ref<FinalBossManager> instance;

    /// The phase alive now; each living phase writes its number every frame.
    int Phase = 0;
    /// The health body of each phase, in order.
    List<Ref<Enemy>> FinalBosses;
    Sound FinalBossMusic;
    List<Ref<Tweener>> SpoutTweens, BackGroundTweens;
    List<Ref<Particles>> SpoutParticles;
    float SpoutTweenSpeed = 1, BackGroundTweenSpeed = 1, SpoutParticleSpeed = 1;
    /// A factor on all three; only the last phase changes it.
    float AdditionalSpeed = 1;
    Ref<PlayerPusher> UpPusher, DownPusher, LeftPusher, RightPusher;
    Color originalColor, enemyColor;
    Sound HalfRecoverSound;
    MaybeTemplate<Object> HalfRecoverSpawnEffeect;
    List<Template<Object>> DieEffect;
    List<Sound> DieSound;
    Sound GameOverMusic;

    void SetBoundariesPos(float UpPos, float DownPos, float LeftPos, float RightPos);
    void SetBoundariesForce(float UpForce, float DownForce, float LeftForce, float RightForce);
    void LockPlayer(float Pos_x, float Pos_y);
    void UnlockPlayer();
    void ChangeBubbleSpeed(float Speed);
    /// A gust: every spout and background runs at this speed at once, and eases back.
    void BlowBubble(float Power);
    void BlinkCover(float duration);
    void ShowCover(float duration);
    void EndCover();
    void ShowTitle(int Round) { start(TitleShowing(Round)); }
    Routine TitleShowing(int Round);
    void FieldClean();
    void DefaultPhaseChangeEvent();
    void GameOver();
    void GameClear();
    void ChangeToGameOverMusic();
    void HalfRecover() {}

    /// The fight has been lost or won: whichever came first holds, and the other does nothing.
    bool Ended() const { return ended; }
    /// The share of health left, as the game-over scene is told it.
    int Progress() const;

private:
    void on_create() override;
    void on_frame() override;
    void on_destroy() override;
    Routine GameOvering();

    bool ended = false;
};
