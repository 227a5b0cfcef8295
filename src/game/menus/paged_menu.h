#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class Pages;

/// A menu whose pages lie side by side in the world. Its own object is the camera rig, which glides to the page in use.
class PagedMenu : public Component {
public:
    static constexpr float defaultCamSpeed = 4.25f;

    /// By page number.
    List<Ref<Pages>> AllPages;
    int PageNumber = 0, PrevNumber = 0;
    /// The rate of the glide, and how much faster it is sideways.
    float speed = defaultCamSpeed, addXSpeed = 1;
    /// The camera, which shakes inside the rig.
    Ref<Transform> mainCam;
    /// Fills the screen, for fades.
    Ref<Image> Cover;
    Color CoverColor;
    Ref<Object> GamePadCursor;
    List<Sound> randomButtonSounds;
    Sound warningSound, applySound, rewardSound;

    Pages& CurrentPage() const;
    void ChangePageNumber(int Number);
    /// Also leaves `speed` as it is.
    void ChangePageNumberWithoutSound(int Number);
    void AddToPrevPage() { PrevNumber = PageNumber; }
    void ChangeToPrevPage() { ChangePageNumber(PrevNumber); }

    void PlayRandomButtonSound();
    void PlayRandomButtonSoundFastHalf();
    /// For an action that is refused.
    void PlayWarningSound();
    /// For an action that is accepted.
    void PlayApplySound();
    void PlayApplySoundFastHalf();
    void PlayRewardSound();
    void PlayRewardSoundFastHalf();

    /// A shake always fades out, whatever `fade` says.
    void ShakeCamera(float time, float strength, bool fade = false);
    void ResetCamera();
    /// Ten short shakes a second.
    void TickleCamera(float time, float strength);
    void FadeCoverIn(float time);
    /// Hides the cover, and gives it its own colour back.
    void DisableCover();

protected:
    void on_frame() override;

    void CloseAllPages();
    /// The two halves of a menu's opening: the cover fades, and the camera comes down from far above the page.
    void Uncover(float time, Ease ease);
    void DropOntoPage();
};
