/*
 * Shows the given words, moves them by `MoveY`, then fades and destroys them, each stage starting
 * when the one before completes.
 */
#include "game/stage/screens/floating_damage_text.h"

#include "engine/ui/text.h"

DESCRIBE(FloatingDamageText, DamageText, MoveY, MoveTime, FadeTime, ShowText)

void FloatingDamageText::ShowText(const std::string& Text) {
    DamageText->text = Text;
    DamageText->set_enabled(true);
    tween::move_local_by(DamageText, {0, MoveY}, MoveTime).on_complete([this] { Fade(); });
}

void FloatingDamageText::Fade() {
    tween::fade(DamageText, 0, FadeTime).on_complete([this] { Destroy(); });
}
