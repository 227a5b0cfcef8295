#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class GamePadCursor;
class Pages;

/// The setup of the next new-game-plus cycle: difficulty, mode, and a long lift-off into it.
class NewGameManager : public Component {
public:
    static constexpr int scene = 36;
    static inline Ref<NewGameManager> instance;

    Ref<Pages> StartPage;
    int SelectedDifficulty = 0;
    /// 0 story, 1 action.
    int SelectedGameMode = 0;
    Sound Ambient, Main;
    Ref<Image> Cover;
    /// The camera, and the holder that shakes it.
    Ref<Transform> Cam, CamShake;
    List<Ref<engine::Particles>> Particles;
    List<Sound> randomButtonSounds;
    Sound ApplySound, WarningSound;
    List<Sound> StartSounds;
    Ref<GamePadCursor> Cursor;

    /// The keys that the final clear of a cycle gives, by difficulty and mode.
    static int KeyReward(int difficulty, int mode);
    /// "Easy", "Normal" or "Hard".
    static std::string DifficultyName(int difficulty);
    /// The term of a difficulty's name; its description is the same key followed by "Info".
    static std::string DifficultyTerm(int difficulty) { return "NewGame/DifficultyLevel" + DifficultyName(difficulty); }

    void PlayApplySound();
    void PlayWarningSound();
    void PlayRandomButtonSound();
    void PlayRandomButtonSoundFastHalf();
    /// Both run once: later calls, and every press meanwhile, are ignored.
    void StartNewGamePlus();
    void BackToMainMenu();

private:
    void on_create() override;
    void on_start() override { start(ShowSettings()); }
    Routine ShowSettings();
    Routine StartNewGamePlusAnimation();
    Routine BackToMainMenuAnimation();
    void SpeedUpParticles(float by);
    /// Back to normal time, for the scene that comes next.
    void RestoreTime();

    bool leaving_ = false;
};
