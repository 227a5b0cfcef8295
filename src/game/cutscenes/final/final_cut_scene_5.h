#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/tween/tweener.h"
#include "game/core/records/character_data.h"
#include "game/prelude.h"

class Chain;
class Lazer;
class DynamicProfileImage;
class Tentacle;

/// The second episode closes: the depths break open, the sword Quennhale is torn loose, the last foe wakes and takes
/// it, every other hero fuses into the two chosen, and a voice explains while the squids gather.
class FinalCutScene5 : public Component {
public:
    List<Ref<Object>> Scenes;
    Ref<Image> Cover;
    Sound AwakeningMusic, MainMusic;
    List<Ref<Object>> CamTarget;
    Color playerColor, enemyColor, awakenendColor, haleColor;
    Sound Explosion, Glass, Screaming, Impact, Dive, Thunder, MagicStart, MagicEnd, Warp, Dash, Laugh;
    List<Ref<Object>> UpDebris;
    List<Ref<Particles>> BackGroundParticles;
    List<Ref<Chain>> Chains;
    List<Ref<Sprite>> Quennhales;
    List<Ref<Sprite>> Debris;
    List<Ref<Lazer>> Spouts;
    Ref<Object> BackGrounds;
    Ref<engine::Animator> FinalBossAnimator;
    Ref<Particles> FuseLight;
    List<Ref<Tweener>> SpoutTweens, BackGroundTweens;
    List<Ref<Particles>> SpoutParticles;
    Ref<Object> Bang;
    List<Ref<DynamicProfileImage>> Normals, Finals;
    Ref<Text> Dialogue;
    Ref<Particles> EyeLight;
    Ref<Sprite> SwordTransform, Sword;
    Ref<Object> AppearHand, QuennhaleHand;
    Template<Object> PlayerGleam, PlayerBeam;
    Ref<Object> FinalUI;
    Ref<Text> FinalUIText;
    Ref<Image> FinalUITriangle, FinalUICover;
    List<Ref<Sprite>> SquidSprites;
    List<Ref<Object>> Squids;
    Ref<Object> Squid1Head;
    List<Ref<Tentacle>> Squid1Tentacle, Squid2Tentacle, Squid3Tentacle;
    List<Ref<Object>> AlliesAngry, AlliesLaugh;
    Ref<Object> episodeClearUI;
    Ref<Image> episodeClearCover;
    Ref<Text> episodeClearText, episodeResultText;
    Ref<Object> episodeClearButton;

    void ClickHome() { start(GoHome()); }

    /// The lines of the last foe, one for each of its music's moments, and of the voice that explains.
    static constexpr int boss_lines = 3, voice_lines = 11;

    /// The heroes who fuse into the party: every profile of slots 0 to 8 but the two chosen, in slot order.
    static List<int> OtherHeroes(const List<Nullable<CharacterData>>& slots, int first, int second);

private:
    void on_create() override;
    Routine ShowScene();
    Routine PlayerFuse(int n);
    Routine Quennhaling();
    Routine Spoutering();
    Routine Squidings();
    Routine GameClear();
    Routine GoHome();
    Routine Flicker(std::string line);
    void Frame(int point);
    /// The boss's line comes on five times its size in the scene and settles at that size times `settle`.
    void Speak(float settle);

    float words_size_ = 1;
};
