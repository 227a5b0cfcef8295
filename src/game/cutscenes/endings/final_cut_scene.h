#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class ParticleStabilizer;

/// The sea god's awakening on its own, for the developers: its lines with the god's face, titles, music and camera
/// moves, and two keys that play its effects whenever they are pressed, Q the attack and W the allies' deaths.
/// Nothing loads it, and it ends where it is.
class FinalCutScene : public Component {
public:
    /// The lines that its cues count on, 0 to 20.
    static constexpr int story_lines = 21;

    Ref<Image> Cover;
    List<Ref<Sprite>> PoseidonFace, PoseidonFaceB;
    Ref<Transform> PoseidonDestroyed;
    Sound Stage, AwakeningA;
    Sound DashSound, SmallDie, BigDie, ImpactSound;
    List<std::string> NormalDialogues;
    Ref<Text> DialogueText;
    Ref<Image> DialogueTriangle;
    Ref<Text> MapTitle;
    Ref<engine::Particles> PoseidonEye, PoseidonTear;
    Template<Object> FriendsDieSmall, FriendsDieBig;
    List<Ref<Object>> Friends;
    List<Ref<ParticleStabilizer>> Particles;
    List<Ref<Tweener>> TweenAnimations;
    List<Ref<Object>> DestroyEffects;

private:
    void on_start() override;
    void on_frame() override;
    Routine Sequence();
    Routine Cue(int number);
    Routine Attack();
    Routine FriendsDestroy();

    /// The first face sprite bobs up and back, twice.
    void Bob(float height) const;
    /// Something drops a little, ten times over.
    static void Drop(Target what, float depth);
    /// The line comes on large and settles.
    Routine Punch(float from, float time);
};
