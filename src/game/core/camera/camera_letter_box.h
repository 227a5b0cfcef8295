#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

/// Keeps its camera's view between 16:9 and 21:9, and gives it the player's screen filter.
class CameraLetterBox : public Component {
public:
    /// The options page's aspect choice: 0 for 16:9, 1 for 21:9. It shapes the window, not the view.
    static inline int LetterBoxSize = 0;
    /// The filter last chosen in this run.
    static inline int Shader = 0;

    bool NoLetterBox = false;
    Maybe<Camera> mainCamera;
    Maybe<Camera> letterBoxCamera;

    /// Shows and remembers a filter: 1 and 2 television, 3 comic book, 4 big pixels, any other none.
    void ApplyShader(int ShaderNumber);

private:
    void on_create() override;
    void on_frame() override { FitViewport(); }

    void MakeBarCamera();
    void ShowFilter(int number);
    void FitViewport();
};
