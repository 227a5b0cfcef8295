/*
 * Keeps captions in step with the player: their wording follows the device used last, and lesson
 * captions switch themselves off once the lesson is learnt. What has been learnt lives in the
 * shared option data, so the weapon captions see each other's progress and can take turns. They
 * look up the current member again each frame, since it can change or be missing.
 */
#include "game/stage/tutorial/captions.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/core/game_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/key_hint.h"
#include "game/stage/screens/skill_joy.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"

DESCRIBE(DeviceCaption, touch, keyboard, pad, control, marker)
DESCRIBE(TouchOnly, shown)
DESCRIBE(SubtitleTutorial, isCharacterChangeButton, isSkillChangeButton, weaponNumber, ShowTutorial, changeNumber,
         CountChange)
DESCRIBE(PCCharacterChangeTutorial)

void MirrorIfLeftHanded(Target widget) {
    if (GameManager::instance->optionData.leftHanded) widget->set_local_x(-widget->local_position().x);
}

float StickPush(const std::string& button) {
    // Only the size of the push counts: X at -0.3 and Y at 0.1 give 0.3.
    return std::max(std::abs(input::axis(button + "X")), std::abs(input::axis(button + "Y")));
}

void DeviceCaption::on_enable() {
    if (marker) marker->set_active(true);
    // Words the text at once rather than leaving old wording up until the next frame.
    on_frame();
}

void DeviceCaption::on_disable() {
    if (marker) marker->set_active(false);
}

void DeviceCaption::on_frame() {
    const input::Device device = input::last_device();
    const Term& term = device == input::Device::Touch ? touch : device == input::Device::Pad ? pad : keyboard;
    get<Text>()->text = term.text({{"Button", KeyHint::NameOf(control)}});
}

void TouchOnly::on_frame() {
    shown->set_active(input::last_device() == input::Device::Touch);
}

void SubtitleTutorial::on_create() {
    MirrorIfLeftHanded(*this);
    Text& caption = *get<Text>();
    if (GameManager::instance->optionData.leftHanded && caption.align != Align::Center)
        caption.align = caption.align == Align::Left ? Align::Right : Align::Left;
}

void SubtitleTutorial::on_frame() {
    if (isCharacterChangeButton) {
        if (input::pressed("Change")) CountChange();
        if (GameManager::instance->optionData.characterChangeTutorial) set_active(false);
    } else if (!isSkillChangeButton) {
        WatchWeapon();
    }
}

void SubtitleTutorial::CountChange() {
    // Input and the on-screen button add to the same count; the second change sets the flag, and
    // on_frame then hides the caption.
    if (++changeNumber >= 2) GameManager::instance->optionData.characterChangeTutorial = true;
}

static bool SlotHasSkill(int slot) {
    const Ref<Player> member = StageManager::Member();
    const Ref<Skill> skill = member ? member->spawnedSkills[slot] : nullptr;
    return skill && skill->live();
}

void SubtitleTutorial::WatchWeapon() {
    static constexpr std::array flags{&OptionData::weaponTutorial1End, &OptionData::weaponTutorial2End,
                                      &OptionData::weaponTutorial3End};
    if (weaponNumber < 0 || weaponNumber >= int(flags.size())) return;
    OptionData& options = GameManager::instance->optionData;
    bool& learnt = options.*flags[weaponNumber];
    if (learnt) return set_active(false);
    // One new skill is taught at a time, from the first, and none over an empty slot.
    bool waiting = !SlotHasSkill(weaponNumber);
    // The caption of slot 2 waits while slot 0 or 1 holds a skill not yet learnt; an earlier slot
    // without a skill doesn't hold it up.
    for (int earlier = 0; earlier < weaponNumber; ++earlier)
        waiting = waiting || (!(options.*flags[earlier]) && SlotHasSkill(earlier));
    ShowTutorial = !waiting;
    // Disables only the text. Switching off the object would stop on_frame, and the caption could
    // not come back.
    get<Text>()->set_enabled(ShowTutorial);
    // Checked even while the caption waits, so a stick found early needs no lesson. The return
    // above keeps a learnt flag from being set back to false.
    learnt = StickPush(UIManager::instance->skillJoys[weaponNumber]->joystick->button) >= 0.2f;
}
