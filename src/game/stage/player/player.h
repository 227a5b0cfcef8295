#pragma once

#include "engine/audio/sound.h"
#include "game/core/sheets.h"
#include "game/prelude.h"

class Skill;
struct CharacterData;
enum class characterClass;

/// One member of the party: a ball that rolls sideways, rises while jump is held, and sinks when it isn't.
class Player : public Component, public HeroSheet {
public:
    /// At a speed bonus of 1.
    static constexpr float run_speed = 10, rise_speed = 7.5f, sink_acceleration = 20;

    characterClass Class{};
    int playerNumber = 0;
    /// One badge, or two: the second is for a profile that has all three skills.
    List<Ref<Object>> Ranks;

    int maxHealth = 0, health = 0;
    int classHealth = 1, classHealthMultiplier = 1;
    float classPowerMultiplier = 1, classSpeed = 1;
    int healthBonus = 0;
    float powerBonus = 1, coolBonus = 1, speedBonus = 1;

    Ref<Collider> Col;
    Ref<Body> rb;
    List<Ref<Sprite>> sr;
    List<Ref<Particles>> ps;
    float jumpVal = 0;
    Template<Object> deadEffect;
    Sound hitSound;

    /// Frozen, and safe from hits.
    bool stop = false;
    /// Deaf to input, and sinking.
    bool clear = false;

    /// One entry for each upgrade level.
    List<Template<Skill>> skill1, skill2, skill3;
    List<int> skill1Price, skill2Price, skill3Price;
    int skill_levels(int skill) const override { return skill_list(skill).size(); }
    Picture skill_icon(int skill, int level) const override;
    const List<int>& skill_prices(int skill) const override {
        return skill == 0 ? skill1Price : skill == 1 ? skill2Price : skill3Price;
    }
    List<Maybe<Skill>> spawnedSkills;

    bool dontLockRotationOnStop = false, dontLockMoveOnStop = false;
    float pushX = 0, pushY = 0;
    /// Tied in place: it only leans the way that it is steered.
    bool Binded = false;

    void SetPlayer(int characterDataNumber);
    void SetPlayerTutorial();

    void TakeDamage(int dmg);
    void Heal(int amount);
    /// Whether it has health left. The tutorial's member always has, being topped up here.
    bool Survives();
    bool InControl() const { return active() && !stop && !clear; }

    void RotateHead(float Angle);
    /// Stops it where it is, upright; or at a place.
    void Hold();
    void HoldAt(vec2 place);

    void EnableAllSprites(bool Enable);
    void BlinkAllSprites();
    void EnableCollision(bool Enable);
    /// Switches its skill objects, putting down any aim in progress.
    void SwitchSkills(bool on);

private:
    const List<Template<Skill>>& skill_list(int skill) const {
        return skill == 0 ? skill1 : skill == 1 ? skill2 : skill3;
    }

    void on_frame() override;
    void on_after_frame() override;
    void on_trigger_enter(Collider& other) override;

    void ResetStats();
    void ApplyUpgrades(const CharacterData& profile);
    void AddSkill(int number, const List<Template<Skill>>& levels, int level);
    int& HealthPool();
    bool Gone();
    void Steer(float move, bool rising);
    void Emit(bool on);

    float prevMoveValue = 0;
};
