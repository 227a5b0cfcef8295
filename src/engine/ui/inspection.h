#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

/// The screen as a player would find it, for scripts and tests.
namespace engine::inspection {

/// The texts that can be seen, oldest first, without their tags and with blanks for line breaks.
std::vector<std::string> visible_texts();

/// The screen pixel at which to press the control with that text on it, or that path, or the end of it.
/// A `GameError` says why it can't be pressed: there is none, or it is off screen, covered or locked.
vec2 press_point(const std::string& text_or_path);

/// Whether a control with that text on it, or that path, or the end of it, is shown, whether it can be pressed or not.
bool shows_control(const std::string& text_or_path);

/// The same for every control that can be pressed, oldest first.
std::vector<vec2> press_points();

/// Whether the control with that text or path has the focus.
bool has_focus(const std::string& text_or_path);

/// One line for each text that is clipped, off screen, too small, over another or has a letter that the font lacks,
/// for each control that is too small or partly off screen, and for a focus that can't be seen.
std::vector<std::string> flaws();

} // namespace engine::inspection
