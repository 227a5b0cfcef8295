/*
 * Fits the camera's viewport to the screen on creation and again each frame, so a resized window
 * is followed. The filter number is kept in the store and shown again when the next camera is
 * created.
 */
#include "game/core/camera/camera_letter_box.h"

#include "engine/platform/screen.h"
#include "engine/platform/store.h"

namespace {

constexpr const char* shaderKey = "Shader";
constexpr float narrowestAspect = 16.0f / 9, widestAspect = 21.0f / 9;

} // namespace

DESCRIBE(CameraLetterBox, LetterBoxSize, Shader, NoLetterBox, mainCamera, letterBoxCamera, ApplyShader)

void CameraLetterBox::on_create() {
    mainCamera = get<Camera>();
    if (!NoLetterBox) MakeBarCamera();
    if (!store::has(shaderKey)) store::set_int(shaderKey, 0);
    ShowFilter(store::get_int(shaderKey));
    // A new scene is drawn once before its first frame.
    FitViewport();
}

void CameraLetterBox::ApplyShader(int ShaderNumber) {
    Shader = ShaderNumber;
    store::set_int(shaderKey, ShaderNumber);
    ShowFilter(ShaderNumber);
}

void CameraLetterBox::MakeBarCamera() {
    letterBoxCamera = make_object("LetterBoxCamera", this)->add<Camera>();
    letterBoxCamera->shows_world = false;
    letterBoxCamera->depth = mainCamera->depth - 1;
    letterBoxCamera->background = {0, 0, 0, 0};
}

void CameraLetterBox::ShowFilter(int number) {
    const List<Filter> filters{Filter::None, Filter::Television, Filter::VideoTape, Filter::Comic, Filter::Pixels};
    // A stored number outside the list falls back to no filter.
    mainCamera->filter = filters.has_index(number) ? filters[number] : Filter::None;
}

void CameraLetterBox::FitViewport() {
    const vec2 pixels = screen::size();
    const float aspect = pixels.x / pixels.y;
    // One side at most is cut. A 4:3 screen keeps its full width and gets height 0.75, starting at
    // 0.125; a 32:9 screen keeps its height and gets a width of about 0.66.
    const float width = std::min(widestAspect / aspect, 1.0f);
    const float height = std::min(aspect / narrowestAspect, 1.0f);
    mainCamera->viewport = {(1 - width) / 2, (1 - height) / 2, width, height};
}
