#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "game/prelude.h"

class FinalPirateKing;
class TilemapColorTween;
class QuestionSystem;

/// The second episode opens: Poseidon confides in the hero, is taken over, crushed by the King's meteor, pretends
/// that the game is over, and asks for help. Once told, later visits only ask.
class FinalCutScene3 : public Component {
public:
    Ref<Animator> Poseidon;
    Sound StartMusic, BossMusic, AwakeningMusic;
    Sound Explosion, Dash, Laugh, Quenn;
    Ref<Image> Cover;
    Color PlayerColor, StartCoverColor;
    List<Ref<Particles>> PoseidonEyes;
    List<Ref<Object>> PoseidonEffects;
    Ref<Object> PlayerBang, PoseidonBang;
    Ref<Object> King;
    List<std::string> PoseidonLine;
    Ref<Text> FriendDialogueText;
    Ref<Image> FriendDialogueTriangle;
    List<Ref<Object>> camTarget;
    Ref<Object> PoseidonHead;
    List<Ref<Object>> PoseidonParts, PoseidonHealth;
    List<Ref<Sprite>> PoseidonHands;
    Ref<FinalPirateKing> PirateKing;
    vec2 PushForce{-15, 15};
    List<Ref<TilemapColorTween>> Waters;
    Ref<Particles> StartBubble;
    Template<Object> BoilParticle;
    Ref<AudioSource> BoilSound;
    Color CoverColor;
    List<std::string> FinalDialogueLine;
    Ref<Text> FinalDialogueText;
    Ref<Image> FinalDialogueTriangle;
    Ref<Text> FalseEndingText;
    Ref<QuestionSystem> Question;
    List<std::string> EndingScreenLine;
    Ref<Object> EndScreenCover;
    Ref<Object> EndScreenContents;
    bool isGuardianOrSummoner = false;

    void LockPlayer(vec2 Place);
    void YesEvent() { start(YesScene()); }
    void NoEvent() { start(NoScene()); }
    void PlayerShakeIfGuardianOrSummoner(int Count);

    /// The lines of the last words: nine, the pretended end, and nine more up to the question.
    static constexpr int ask_lines = 19;

    /// How long a line of the last words stays before its marker: its hold and the two seconds after it.
    static float AskHold(int line);

private:
    void on_create() override;
    Routine ShowScene();
    Routine SkipScene();
    Routine YesScene();
    Routine NoScene();
    void Jolt();
    void Bob(float rise, float time);
    void Eyes(float size, float speed);
    void LinePop();
    void Pop(float from, float time);
    void Jiggle(float height, float time, int passes);
    Routine SayPoseidon(int line);
    /// The member's exclamation at its size in the scene; it shrinks and grows from there.
    void BangAt(float share);

    float bang_size_ = 1;
};
