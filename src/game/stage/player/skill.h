#pragma once

#include "engine/render/effects/line.h"
#include "engine/render/picture.h"
#include "game/prelude.h"

class Projectile;

/// An attack that is aimed in slow time while its button is held, and fired when it is let go.
class Skill : public Component {
public:
    /// A member's first three skills are its class's own; the party shares the last two.
    static constexpr int special = 3, ultimate = 4, slots = 5;

    bool canUseOnlyOnce = false;
    int skillNumber = 0;
    int bindedPlayerNumber = -1;
    Picture skillIcon;
    /// Shown while aiming.
    List<Ref<Sprite>> sr;

    MaybeTemplate<Object> Melee;
    Maybe<Transform> spawnPos;
    /// One bullet for each launch point. A point's `Line` shows its flight.
    List<Template<::Projectile>> Projectile;
    List<Ref<Transform>> startPos;

    List<Ref<Object>> dontRotate;
    bool dontDrawLine = false, drawOneLineOnly = false, cantRotate = false;
    float slowTime = 0.2f;

    /// Rings shorten `coolTime`, but not `safetyCoolTime`.
    float coolTime = 0, safetyCoolTime = 0;
    bool noCoolTimeOnStart = false;
    float initCoolTime = 0, actualCoolDown = 0;
    bool isGroupSkill = false;
    /// Stays set once a single-use skill is spent.
    bool skillUsed = false;
    float skillCancelRadius = 0.3f;

    void SetCoolDown();
    void ForceCoolDown();
    void MakeReady();
    void FireSkill();
    /// Hides the aim, and leaves the game's speed alone.
    void CancelSkill();
    /// Hides the aim and frees the other controls.
    void SkillDisabledLogic();
    /// Where a bullet from a launch point will be after `t` seconds.
    vec2 PointPos(const ::Projectile& p, int index, float t) const;

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_frame() override;

    Routine coolDown();
    void SkillEnabledLogic();
    void Aim(vec2 stick);
    void Release();
    void Face(vec2 stick);
    void ShowAim(bool on);
    void DrawFlights();
    void LockOtherControls(bool locked);

    List<Ref<Line>> lr;
    /// The stick a frame ago, since it reads 0 as it is let go.
    vec2 prev{0};
    bool aiming = false;
    RoutineHandle countdown;
};

/// Marks a stage's aim line.
class AimLine : public Component {
public:
    Maybe<Object> Line;
};
