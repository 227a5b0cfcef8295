/*
 * Builds the party when a stage begins and again after a continue, and passes control between its
 * members when they are swapped, die or return. One member is active at a time; currentPlayer
 * points to it and the camera follows it, so the two are changed together. A death runs through
 * CharacterDieEvent to the next living member or, with nobody left, to the game-over screen, whose
 * continue comes back through Revive. Destroyed members stay in spawnedPlayers as null entries,
 * which is why loops over the party test each one.
 */
#include "game/stage/stage_manager.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hand_over.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/ui_manager.h"

DESCRIBE(StageManager, instance, newGameHealthMultiplier, newGameDamageMultiplier, actualHealthMultiplier,
         actualDamageMultiplier, spawnedPlayers, currentPlayer, AimLine, DoubleCoin, Coin, dontSpawnChestOnGameClear,
         chestEffect, Chest, reviveEffect, Musics, lavaSound, changeSound, isSkillShielded, isHitInvincible,
         isTreasureShielded, isFinalSkillInvincible, Clear, noHit, noDamage, ContinueUsed, TrueGameOver, AutoStart,
         sharedMaxHealth, sharedHealth, UltimateCharacterLight, TitleScreenNumber, SpecialSkillWeak, SpecialSkillStrong,
         UltimateSkill, shieldDestroyEffect, treasureDestroyEffect, PassiveShieldSkillWeak, PassiveShieldSkillStrong,
         shieldGetSound, treasureBreakSound, shieldBreakSounds, CharacterDieEvent, GameOverEvent,
         AdditionalGameOverEvent, DieChangeDelay, changeEffect, CanChange, ChangeCharacterTowards, ChangeCharacter,
         ChangeCoolDown, DefaultCharacterDieEvent, DefaultGameOverEvent, Revive, GameClear, SpawnChest,
         GameClearWithoutChest, HitInvincible, SkillShield, ShieldBreak, TreasureBreak, TreasureShielding,
         GetJewelTearNecklaceItem, GetDemonRaceMedalItem, LavaFall)

namespace {

/// From the flash at the entry point to the member stepping out of it.
constexpr float entry_time = 1.25f;

// Runs from one end of the range to the other as Difficulty goes from 0 to 2. For a range of 1 to
// 3, the difficulties 0, 1 and 2 give 1, 2 and 3.
float at_difficulty(vec2 range) {
    return range.x + (range.y - range.x) * 0.5f * float(GameManager::instance->gameData.Difficulty);
}

/// The last episode's members glow plain white. They keep their drawing order, which is above every enemy body: a
/// low one would hide them under the foes that they fight.
void whiten(const Player& member) {
    const auto paint = [](const auto& graphics) {
        for (const auto& graphic : graphics) graphic->color = Color();
    };
    paint(member.sr);
    paint(member.ps);
}

} // namespace

// Only what belongs to the whole stage is set here. Reviving calls SpawnPlayer but not this, so
// the purse, noHit and noDamage carry over a continue.
void StageManager::on_create() {
    GameManager& game = *GameManager::instance;
    instance = this;
    Coin = 0;
    actualHealthMultiplier = at_difficulty(newGameHealthMultiplier);
    actualDamageMultiplier = at_difficulty(newGameDamageMultiplier);
    noHit = noDamage = DoubleCoin = true;

    SpawnPlayer();
    if (AimLine) clone(AimLine, position());
    game.ApplyGameSpeed();
    // The silent grant is used because the UI manager is created after this object, and
    // RefillTreasureShield would reach for its instance.
    if (!useTutorialCharacters() && game.gameData.jewelTearNecklace > 0) GrantTreasureShield();
    SoundManager::instance->ChangePitchInstantly(1);
    if (game.currentArea != Area::Final) MainMenuHandOver::TitleScreenNumber = TitleScreenNumber;
    start(MusicStart());
}

void StageManager::on_frame() {
    // A party of one has nobody to change to, so neither the button nor the input is handled.
    if (spawnedPlayers.size() < 2) return;
    UIManager::instance->changeButton->set_active(CanChange());
    if (input::pressed("Change")) ChangeCharacterTowards(false);
}

Routine StageManager::MusicStart() {
    co_await seconds(1);
    if (!Musics.empty()) SoundManager::instance->ChangeMusic(dice::pick(Musics));
}

bool StageManager::useTutorialCharacters() const {
    return GameManager::instance->currentArea == Area::Classic && GameManager::instance->selectedLevelNumber == 0;
}

bool StageManager::useUltimateCharacters() const {
    return GameManager::instance->currentArea == Area::Final && GameManager::instance->selectedLevelNumber == 3;
}

bool StageManager::Fighting() const {
    return !Clear && currentPlayer && currentPlayer->InControl();
}

Ref<Player> StageManager::AddMember(const Ref<Player>& form) {
    const Ref<Player> member = clone(form, position(), 0);
    // The number is taken before the member is added and so equals its index in the list.
    // ChangeCharacterTowards counts on that.
    member->playerNumber = spawnedPlayers.size();
    spawnedPlayers.push_back(member);
    return member;
}

void StageManager::SpawnTutorialMember() {
    const GameManager& game = *GameManager::instance;
    bool archer = dice::flip();
    if (game.selectedCharacterA >= 0 && game.characterSlots[game.selectedCharacterA]) {
        const auto chosen = characterClass(game.characterSlots[game.selectedCharacterA]->Class);
        // An archer or knight profile gets its own class in the tutorial. Any other class, or no
        // profile at all, leaves it to the coin flip above.
        archer = chosen == characterClass::Archer || (archer && chosen != characterClass::Knight);
    }
    AddMember(archer ? game.tutorialArcher : game.tutorialKnight)->SetPlayerTutorial();
}

// Repairs the selection in place, so that the slots it settles on stay selected. It returns false
// when no slot holds a profile.
bool StageManager::FillEmptyChoices(bool pair) {
    GameManager& game = *GameManager::instance;
    const auto holds = [&](int slot) { return game.characterSlots.has_index(slot) && game.characterSlots[slot]; };
    const auto first_other = [&](int than) {
        for (int slot = 0; slot < game.characterSlots.size(); ++slot)
            if (slot != than && holds(slot)) return slot;
        // With no other profile to find, the excluded slot itself is returned. A pair chosen from
        // a single profile therefore fields that profile twice.
        return than;
    };
    int& a = game.selectedCharacterA;
    int& b = game.selectedCharacterB;
    // An empty first choice takes over the second, which is then filled anew. With profiles in
    // slots 0 and 2, a = -1 and b = 2 become a = 2 and then b = 0. For a single hero, the first
    // filled slot is taken and b is left alone.
    if (!holds(a)) a = pair && holds(b) ? std::exchange(b, -1) : first_other(-1);
    if (!holds(a)) return false;
    if (pair && !holds(b)) b = first_other(a);
    return true;
}

void StageManager::SpawnProfile(int slot) {
    const GameManager& game = *GameManager::instance;
    const int Class = game.characterSlots[slot]->Class;
    const bool ultimate = useUltimateCharacters();
    const Ref<Player> member =
        ultimate ? AddMember(game.finalPlayerTemplates[Class]) : AddMember(game.playerTemplates[Class]);
    member->SetPlayer(slot);
    if (ultimate) whiten(*member);
}

void StageManager::SpawnPlayer() {
    const GameManager& game = *GameManager::instance;
    // Each step of the boots takes 5 seconds off: 35 at 0, 25 at 2. This must be set before
    // SpawnSpecialSkill, which reads it.
    shieldFillCoolDown = 35 - 5 * game.gameData.seaKingsBoots;
    spawnedPlayers.clear();
    sharedMaxHealth = useUltimateCharacters() ? 50 : 0;

    const bool pair = game.currentArea == Area::Extra || game.currentArea == Area::Final;
    // Without any profile, the tutorial's hero stands in rather than nobody.
    const bool stand_in = useTutorialCharacters() || !FillEmptyChoices(pair);
    if (stand_in)
        SpawnTutorialMember();
    else
        SpawnProfile(game.selectedCharacterA);
    if (pair && !stand_in) {
        SpawnProfile(game.selectedCharacterB);
        changeAvaliable = true;
    }
    // Filled after the members have spawned, from whatever the shared maximum is by then.
    sharedHealth = sharedMaxHealth;

    // The whole party moves at the speed of its fastest member, so a swap does not change the
    // pace: speeds of 5 and 7 both become 7.
    float fastest = 0;
    for (const Ref<Player>& member : spawnedPlayers) fastest = std::max(fastest, member->classSpeed);
    for (const Ref<Player>& member : spawnedPlayers) member->classSpeed = member->speedBonus = fastest;

    if (game.gameData.demonRaceMedal > 0) SpawnSpecialSkill();
    if (useUltimateCharacters() && game.gameData.lastHale == 2) SpawnUltimateSkill();

    // The skills above are handed to every member while the list is complete; then all are
    // switched off and only the first is woken.
    set_all_active(spawnedPlayers, false);
    currentPlayer = spawnedPlayers[0];
    currentPlayer->set_active(true);

    CameraManager& camera = *CameraManager::instance;
    camera.target = currentPlayer->object();
    // The camera is placed only for the first party. After a continue it keeps its position and
    // just gets a new target.
    if (!std::exchange(firstStart, true))
        camera.set_position({position().x, (camera.dontMoveY ? camera.position() : position()).y, -camera.zoom});
    if (useUltimateCharacters()) clone(UltimateCharacterLight, position());
}

// One member of either class is enough; the two need not be together. Without newGameSynergy the
// answer is false.
bool StageManager::HasSynergyWith(characterClass first, characterClass second) const {
    return GameManager::instance->gameData.newGameSynergy != 0 &&
           std::ranges::any_of(spawnedPlayers, [&](const Ref<Player>& member) {
               return member && (member->Class == first || member->Class == second);
           });
}

void StageManager::SpawnSpecialSkill() {
    // Made once per stage and kept across a continue, so its strength depends on the first party.
    // A later party is only given the existing skill.
    if (!SpawnedSpecialSkill) {
        const bool strong = HasSynergyWith(characterClass::Guardian, characterClass::Summoner);
        SpawnedSpecialSkill = clone(strong ? SpecialSkillStrong : SpecialSkillWeak, position());
        SpawnedSpecialSkill->safetyCoolTime = float(shieldFillCoolDown);
        SpawnedSpecialSkill->SetCoolDown();
        SpawnedSpecialSkill->skillNumber = Skill::special;
        SpawnedSpecialSkill->canUseOnlyOnce = GameManager::instance->gameData.demonRaceMedal < 2;
    }
    // The tutorial hero is not given the skill, even though it has been made.
    if (useTutorialCharacters()) return;
    for (const Ref<Player>& member : spawnedPlayers) member->spawnedSkills[Skill::special] = SpawnedSpecialSkill;
}

void StageManager::SpawnUltimateSkill() {
    // A new party gets a new one; two would both answer the button.
    if (SpawnedUltimateSkill) SpawnedUltimateSkill->destroy();
    SpawnedUltimateSkill = clone(UltimateSkill, position());
    SpawnedUltimateSkill->SetCoolDown();
    SpawnedUltimateSkill->skillNumber = Skill::ultimate;
    SpawnedUltimateSkill->canUseOnlyOnce = true;
    // All members share one object, so a swap brings no second use.
    for (const Ref<Player>& member : spawnedPlayers) member->spawnedSkills[Skill::ultimate] = SpawnedUltimateSkill;
}

Ref<Player> StageManager::FirstLivingMember() const {
    for (const Ref<Player>& member : spawnedPlayers)
        if (member) return member;
    return nullptr;
}

// A fallen member leaves a null entry, so a party that has lost someone can no longer swap by
// hand; DieChange does the handing over instead.
bool StageManager::CanChange() const {
    // Below this speed a skill is being aimed, or the game is paused.
    return spawnedPlayers.size() > 1 && !spawnedPlayers.contains(nullptr) && currentPlayer &&
           currentPlayer->InControl() && timing::scale() >= 1.3f && changeAvaliable;
}

void StageManager::ChangeTo(const Ref<Player>& next) {
    const Ref<Player> leaving = currentPlayer;
    clone(changeEffect, leaving->position());
    next->set_position(leaving->position());
    leaving->set_active(false);
    currentPlayer = next;
    next->set_active(true);
    // Velocity and jump state are carried over, so a swap in mid-air goes on with the same jump.
    next->rb->velocity = leaving->rb->velocity;
    next->jumpVal = leaving->jumpVal;
    CameraManager::instance->target = next->object();
    SoundManager::instance->PlaySoundHalf(changeSound);
}

void StageManager::ChangeCharacterTowards(bool Left) {
    if (!CanChange()) return;
    const int count = spawnedPlayers.size();
    // Wraps round at both ends. Going left adds count - 1 instead of subtracting 1, because `%` on
    // a negative number would give a negative index: with three members, left of 0 is (0 + 2) % 3
    // = 2.
    ChangeTo(spawnedPlayers[(currentPlayer->playerNumber + (Left ? count - 1 : 1)) % count]);
}

void StageManager::ChangeCharacter() {
    if (!CanChange()) return;
    ChangeCharacterTowards(false);
    // During hit protection the blinking controls the sprites, so they are left to it.
    if (!isHitInvincible) currentPlayer->EnableAllSprites(true);
}

Routine StageManager::ChangeCoolDown(float coolDown) {
    changeAvaliable = false;
    co_await seconds(coolDown);
    changeAvaliable = true;
}

void StageManager::DefaultCharacterDieEvent() {
    GameManager::instance->FixGameSpeed();
    currentPlayer->destroy();
    // The size still includes the dead, so it tells how large the party was, not whether anyone is
    // left. DieChange finds that out after its delay.
    if (spawnedPlayers.size() > 1)
        start(DieChange());
    else
        GameOverEvent();
}

Routine StageManager::DieChange() {
    co_await seconds(DieChangeDelay);
    currentPlayer = FirstLivingMember();
    if (!currentPlayer) {
        GameOverEvent();
        co_return;
    }
    // The camera follows the entry effect until the member steps out of it, and is then moved on
    // to the member.
    CameraManager::instance->target = clone(reviveEffect, position());
    co_await seconds(entry_time);
    currentPlayer->set_position(position());
    currentPlayer->set_active(true);
    HitInvincible();
    CameraManager::instance->target = currentPlayer->object();
}

void StageManager::DefaultGameOverEvent() {
    UIManager::instance->GameOver();
}

void StageManager::Revive() {
    start(Reviving());
}

// Brings back a whole party, not just the member who fell last. The order matters at the end:
// HitInvincible does nothing without a currentPlayer, which SpawnPlayer provides.
Routine StageManager::Reviving() {
    UIManager& screens = *UIManager::instance;
    GameManager::instance->FixGameSpeed();
    ContinueUsed = true;
    screens.gameOverMenu->set_active(false);
    tween::fade(screens.Cover, 0, 1.5f);
    CameraManager::instance->target = clone(reviveEffect, position());
    co_await seconds(entry_time);

    if (SpawnedSpecialSkill) SpawnedSpecialSkill->MakeReady();
    // The shield returns at once, even where the necklace is too weak to recharge it.
    if (GameManager::instance->gameData.jewelTearNecklace > 0) {
        GrantTreasureShield();
        screens.ShowShield(1);
    }
    screens.Cover->set_active(false);
    SpawnPlayer();
    HitInvincible();
    // GameOvering hid the display, so it is shown again once there is a party for it.
    screens.Hud->set_active(true);
}

void StageManager::GameClear() {
    // Raised before the chest appears. From here on falls cost nothing and the treasure shield
    // stops recharging.
    Clear = true;
    if (Chest && !dontSpawnChestOnGameClear) SpawnChest();
}

void StageManager::SpawnChest() {
    start(ChestSpawning());
}

Routine StageManager::ChestSpawning() {
    chestEffect->set_position(Chest->position());
    chestEffect->set_active(true);
    // The chest appears half a second after the effect's own duration: an effect of 2 seconds
    // gives a wait of 2.5.
    co_await seconds(chestEffect->duration + 0.5f);
    Chest->set_active(true);
}

void StageManager::GameClearWithoutChest() {
    currentPlayer->Hold();
    UIManager::instance->GameClear();
}
