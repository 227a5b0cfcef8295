#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "game/prelude.h"

class Chain;
class BossNameShowEvent;
class TilemapColorTween;

/// The first episode opens: at the bottom of the sea a trap takes the allies and chains the hero, and the traitors
/// and the king rise to gloat. It plays in full on every visit.
class FinalCutScene1 : public Component {
public:
    List<Ref<Chain>> Chains;
    Sound Ambient, BossMusic;
    Sound Warp, Dash, Laugh, Impact;
    Color enemyColor, originalColor;
    List<Ref<Object>> camTarget;
    Ref<Object> PlayerBang, TrapDialogue;
    List<Ref<Object>> Traitors;
    Ref<Object> PirateKing;
    List<std::string> TraitorLine, PirateLine;
    bool isMagicianOrHealer = false;
    Ref<Animator> CutSceneAnimator;
    Ref<Text> EnemyDialogueText;
    Ref<Image> EnemyDialogueTriangle;
    Ref<Object> FinalTraitorName, FinalPirateKingName;
    List<Ref<TilemapColorTween>> Waters;
    Ref<Particles> BoilParticle;
    Ref<AudioSource> BoilSound;
    Template<Object> PirateAppearParticle;
    Template<Object> FriendsDieSmall, FriendsDieBig;
    List<Ref<Object>> Friends;
    Sound SmallDie, BigDie;

    void SceneStart();
    void LockPlayer(vec2 Place);
    void UnlockPlayer();
    void FieldClean();
    void GameOver();
    void ShowCover(float Time);
    void BlinkCover(float Time);
    void EndCover();
    void PlayerShake(int Count);

private:
    void on_create() override;
    Routine ShowScene();
    Routine FriendsDestroy();
    Routine Trying();
    void Head(float mage_angle, int shiver, float other_angle);
};
