#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

/// The message scene: shows the message that `MessageKey` names, line by line, and sends the player on.
class MessageManager : public Component {
public:
    static constexpr int scene = 20;
    /// Set before changing to the message scene; "None" while no message is queued.
    static inline std::string MessageKey = "None";

    /// The panel that slides in and out.
    Ref<Image> Cover;
    Ref<engine::Text> Text;
    /// The press-any-key prompt.
    Ref<Image> Triangle;
    Sound MainMusic;
    Sound WarningSound, ApplySound, CheerSound;
    List<Sound> RewardSound, ClickSound;
    /// The music that a warning has interrupted.
    Sound PrevClip;
    float PrevMusicPoint = 0;

    static void Init() { MessageKey = "None"; }
    void ChangeScene(int SceneNumber);
    /// Leaves for the stage that the menus have chosen.
    void StartGame();

private:
    void on_start() override;

    Routine Messaging();
    void Announce();
    Routine ShowLine(std::string line);
    Routine Flicker();
    void Leave();
    Routine ReturnToMenu();
};
