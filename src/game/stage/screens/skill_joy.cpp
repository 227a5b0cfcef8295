/*
 * Polls the current member's skill for one slot and shows either the stick or the gauge, or
 * neither if there is no live skill. `Lock` is read here each frame and has to be set from
 * outside.
 */
#include "game/stage/screens/skill_joy.h"

#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/stage_manager.h"

DESCRIBE(SkillJoy, joystickNumber, joystick, Image, knobImage, afterImage, Lock)

void SkillJoy::on_create() {
    joystick->button = fmt::format("Skill{}", joystickNumber);
    Lock = false;
}

void SkillJoy::on_frame() {
    const Ref<Player> member = StageManager::Member();
    const Ref<Skill> skill = member ? member->spawnedSkills[joystickNumber] : nullptr;
    if (!skill || !skill->live()) return Show(false, false);

    knobImage->image = Image->image = afterImage->image = skill->skillIcon;
    const bool cooling = skill->actualCoolDown != 0;
    // With 2 of 8 seconds left the gauge is 1 - 2 / 8 = 0.75 full. A locked skill that isn't
    // cooling shows a full icon.
    Image->fill = cooling ? 1 - skill->actualCoolDown / skill->initCoolTime : 1;
    Show(!cooling && !Lock, cooling || Lock);
}

void SkillJoy::Show(bool stick, bool gauge) {
    joystick->set_active(stick);
    afterImage->set_active(stick);
    Image->set_active(gauge);
}
