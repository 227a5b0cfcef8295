/*
 * Steps through a list of pictures and recolours the image that shows them. The current index is
 * static and outlives the component, so Show clamps it to this list before using it.
 */
#include "game/menus/extras/graphic_test.h"

#include "engine/ui/image.h"
#include "game/menus/extras/extra_menu_manager.h"

DESCRIBE(GraphicTest, Number, Sprites, SpriteImage, White, Blue, Red, Purple, ClickPageChange, SetColor)

void GraphicTest::on_create() {
    Show();
}

void GraphicTest::Show() {
    if (Sprites.empty()) return;
    Number = std::clamp(Number, 0, Sprites.size() - 1);
    SpriteImage->image = Sprites[Number];
}

void GraphicTest::ClickPageChange(int i) {
    const int count = std::max(1, Sprites.size());
    // Only -1 steps back; any other value steps forward. With 5 pictures, back from 0 gives (0 +
    // 4) % 5 = 4.
    Number = i == -1 ? (Number + count - 1) % count : (Number + 1) % count;
    Show();
    ExtraMenuManager::instance->PlayRandomButtonSoundFastHalf();
}

void GraphicTest::SetColor(int colorIndex) {
    const List<Color> colors{White, Blue, Red, Purple};
    if (colors.has_index(colorIndex)) SpriteImage->color = colors[colorIndex];
    ExtraMenuManager::instance->PlayRandomButtonSoundFastHalf();
}
