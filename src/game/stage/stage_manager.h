#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Goal;
class Player;
class Skill;
enum class characterClass;

/// Runs one stage: the party, its guards, death and continue, the purse and the chest.
/// Its own position is where members enter.
class StageManager : public Component {
public:
    static inline Ref<StageManager> instance;

    /// The current member of the running stage; empty outside a stage and between members.
    static Ref<Player> Member() { return instance ? instance->currentPlayer : Maybe<Player>(); }

    /// At the easiest (x) and the hardest (y) difficulty.
    vec2 newGameHealthMultiplier{1, 3}, newGameDamageMultiplier{1, 2};
    float actualHealthMultiplier = 1, actualDamageMultiplier = 1;

    List<Maybe<Player>> spawnedPlayers;
    Maybe<Player> currentPlayer;
    MaybeTemplate<Object> AimLine;

    bool DoubleCoin = false;
    int Coin = 0;

    bool dontSpawnChestOnGameClear = false;
    Maybe<Particles> chestEffect;
    Maybe<Goal> Chest;
    Template<Object> reviveEffect;
    List<Sound> Musics;
    Sound lavaSound, changeSound;

    bool isSkillShielded = false, isHitInvincible = false, isTreasureShielded = false, isFinalSkillInvincible = false;
    bool Clear = false;
    /// Never hit at all; and never hit in a way that the treasure shield didn't take.
    bool noHit = true, noDamage = true;
    bool ContinueUsed = false, TrueGameOver = false;
    /// The opening holds the member and lets go of it. Off where a script does that.
    bool AutoStart = true;

    /// The last episode's party has one health between them.
    int sharedMaxHealth = 0, sharedHealth = 0;
    MaybeTemplate<Object> UltimateCharacterLight;
    int TitleScreenNumber = 0;

    MaybeTemplate<Skill> SpecialSkillWeak, SpecialSkillStrong, UltimateSkill;

    MaybeTemplate<Object> shieldDestroyEffect, treasureDestroyEffect, PassiveShieldSkillWeak, PassiveShieldSkillStrong;
    Sound shieldGetSound, treasureBreakSound;
    List<Sound> shieldBreakSounds;

    Event CharacterDieEvent, GameOverEvent, AdditionalGameOverEvent;
    float DieChangeDelay = 1;
    Template<Object> changeEffect;

    bool useTutorialCharacters() const;
    bool useUltimateCharacters() const;
    /// Whether a member is in play and the fight is on. Shared skills and the shield recharge only then.
    bool Fighting() const;

    void SpawnPlayer();
    bool CanChange() const;
    /// To the previous (`Left`) or the next living member.
    void ChangeCharacterTowards(bool Left);
    /// The on-screen button's change.
    void ChangeCharacter();
    Routine ChangeCoolDown(float coolDown);

    void DefaultCharacterDieEvent();
    void DefaultGameOverEvent();
    void Revive();

    void GameClear();
    void SpawnChest();
    void GameClearWithoutChest();

    void HitInvincible();
    void SkillShield(float Time);
    void ShieldBreak();
    void TreasureBreak();
    void TreasureShielding();
    void GetJewelTearNecklaceItem();
    void GetDemonRaceMedalItem();
    void LavaFall();

private:
    void on_create() override;
    void on_frame() override;

    Routine MusicStart();
    Ref<Player> AddMember(const Ref<Player>& form);
    void SpawnTutorialMember();
    /// A chosen slot may have lost its profile since it was chosen. Its place goes to the other member chosen, or
    /// else to the first profile there is (a pair may then be one profile twice). False when there is no profile.
    bool FillEmptyChoices(bool pair);
    void SpawnProfile(int slot);
    void SpawnSpecialSkill();
    void SpawnUltimateSkill();
    bool HasSynergyWith(characterClass first, characterClass second) const;
    Ref<Player> FirstLivingMember() const;
    void ChangeTo(const Ref<Player>& next);
    Routine DieChange();
    Routine Reviving();
    Routine ChestSpawning();

    Routine Blinking();
    Routine ResetAll();
    void GrantTreasureShield();
    void RefillTreasureShield();
    Routine SuperShieldCharging();
    void PayForFall(Player& member);
    Routine LavaFalling();

    Ref<Skill> SpawnedSpecialSkill, SpawnedUltimateSkill;
    /// The treasure shield's refill: its full length, and the seconds left.
    int shieldFillCoolDown = 0;
    float shieldCoolDown = 0;
    bool firstStart = false, changeAvaliable = false;
    RoutineHandle CurrentInvincible, CurrentShielding, CurrentRefill;
};
