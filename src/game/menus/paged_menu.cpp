/*
 * Glides the camera rig toward the current page every frame, and moves a menu from one page to the
 * next. A page change only swaps which page is usable and updates PageNumber. The rig then follows
 * by itself, because on_frame reads the Center of whatever page is current. The cover helpers
 * share CoverColor, which Uncover stores and DisableCover puts back.
 */
#include "game/menus/paged_menu.h"

#include "engine/ui/image.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/pages.h"

DESCRIBE(PagedMenu, AllPages, PageNumber, PrevNumber, speed, addXSpeed, mainCam, Cover, CoverColor, GamePadCursor,
         randomButtonSounds, warningSound, applySound, rewardSound, ChangePageNumber, ChangePageNumberWithoutSound,
         AddToPrevPage, ChangeToPrevPage, PlayRandomButtonSound, PlayRandomButtonSoundFastHalf, PlayWarningSound,
         PlayApplySound, PlayApplySoundFastHalf, PlayRewardSound, PlayRewardSoundFastHalf, ShakeCamera, TickleCamera,
         DisableCover)

void PagedMenu::on_frame() {
    const vec3 goal = CurrentPage().Center->position();
    // The share of the remaining distance covered in this frame. At speed 4.25 and a delta of 0.02
    // it is 0.085, so y closes 8.5% of the gap. The clamps below keep a long frame from
    // overshooting the page.
    const float share = speed * timing::delta();
    set_x(std::lerp(position().x, goal.x, std::clamp(share * addXSpeed, 0.f, 1.f)));
    set_y(std::lerp(position().y, goal.y, std::clamp(share, 0.f, 1.f)));
}

Pages& PagedMenu::CurrentPage() const {
    return *AllPages[PageNumber];
}

void PagedMenu::ChangePageNumber(int Number) {
    // Undoes a speed that something else has set, such as the faster glide of the awakening
    // ceremony.
    speed = defaultCamSpeed;
    ChangePageNumberWithoutSound(Number);
    PlayRandomButtonSound();
}

void PagedMenu::ChangePageNumberWithoutSound(int Number) {
    Pages& next = *AllPages[Number];
    // Closing comes before PageNumber changes, since CurrentPage() reads it. Opening comes last,
    // so a change to the page already in use still leaves it usable.
    CurrentPage().ClosePage();
    PageNumber = Number;
    next.OpenPage();
}

void PagedMenu::CloseAllPages() {
    for (const Ref<Pages>& page : AllPages) page->ClosePage();
}

void PagedMenu::PlayRandomButtonSound() {
    SoundManager::instance->PlaySound(dice::pick(randomButtonSounds));
}

void PagedMenu::PlayRandomButtonSoundFastHalf() {
    SoundManager::instance->PlaySoundFastHalf(dice::pick(randomButtonSounds));
}

void PagedMenu::PlayWarningSound() {
    SoundManager::instance->PlaySound(warningSound);
}

void PagedMenu::PlayApplySound() {
    SoundManager::instance->PlaySound(applySound);
}

void PagedMenu::PlayApplySoundFastHalf() {
    SoundManager::instance->PlaySoundFastHalf(applySound);
}

void PagedMenu::PlayRewardSound() {
    SoundManager::instance->PlaySound(rewardSound);
}

void PagedMenu::PlayRewardSoundFastHalf() {
    SoundManager::instance->PlaySoundFastHalf(rewardSound);
}

void PagedMenu::ShakeCamera(float time, float strength, bool /*fade*/) {
    shake_camera(mainCam, time, strength);
}

void PagedMenu::ResetCamera() {
    mainCam->set_local_position(vec3(0));
}

void PagedMenu::TickleCamera(float time, float strength) {
    start(CameraTickling(mainCam, time, strength));
}

void PagedMenu::FadeCoverIn(float time) {
    // A fade that is still running would hide the cover as it ends.
    tween::kill(Cover);
    Cover->set_active(true);
    tween::fade(Cover, 1, time);
}

void PagedMenu::DisableCover() {
    Cover->set_active(false);
    Cover->color = CoverColor;
    // Starts the next FadeCoverIn from a clear cover.
    Cover->color.a = 0;
}

void PagedMenu::Uncover(float time, Ease ease) {
    CoverColor = Cover->color;
    tween::fade(Cover, 0, time).ease(ease).on_complete([this] { DisableCover(); });
}

void PagedMenu::DropOntoPage() {
    // Only the height is off the page, so on_frame brings the rig straight down. The rig keeps its
    // own depth.
    const vec3 center = CurrentPage().Center->position();
    set_position(vec3(center.x, center.y + 350, position().z));
}
