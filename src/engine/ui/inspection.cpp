/*
 * Reports what can be read, pressed and focused at this moment, and lists layout flaws in words.
 * Controls are looked up by the text on them or by path in controls_called, and obstacle_to then
 * tells why one can't be pressed. The flaw checks run over the texts and controls found, adding
 * their messages to one list, while has_ink and is_visible decide which texts are judged. Nothing
 * is kept between calls.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/canvas.h"
#include "engine/ui/focus.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointers.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float faintest_alpha = 0.05f, opaque_alpha = 0.95f;
constexpr float least_touch_size = 110;
constexpr float tolerance = 1;
// Lines are taller than their letters, so two may touch by this much without harm.
constexpr float harmless_overlap = 8;

using Flaws = std::vector<std::string>;

std::string wording(const Text& text) {
    return replace_all(plain_text(text.text), "\n", " ");
}

Bounds bounds_of(const Text& text) {
    return view_bounds(text, text.extent());
}

Bounds shown_part(const Text& text) {
    return bounds_of(text).overlap(clip_of(text));
}

bool has_ink(const Text& text) {
    return text.color.a > faintest_alpha && !text.layout().characters.empty() && !bounds_of(text).empty();
}

// Images up to the covering alpha are taken as see-through. The test point is the middle of the
// part that shows, since the text's own middle may be scrolled away.
bool is_visible(const Text& text, float covering_alpha = opaque_alpha) {
    return has_ink(text) && !shown_part(text).empty() && !is_covered(text, centre_of(shown_part(text)), covering_alpha);
}

// Inside a list the clip is normally smaller than the view, and hanging over the edge is no flaw
// there.
bool is_scrolled(const Node& node) {
    return clip_of(node) != whole_view();
}

/// The controls that the words could mean, the likeliest first.
std::vector<Ref<Control>> controls_called(const std::string& words) {
    // A whole match on the text or on the end of the path beats a partial text. For "Play", a
    // label "Play" or the path "Menu/Play" counts, "Menu/Replay" doesn't because of the added
    // slash, and "Play again" is used if nothing else matched.
    std::vector<Ref<Control>> named, partly_named;
    for (const Ref<Text>& text : find_all<Text>()) {
        const Ref<Control> control = text->get_in_parents<Control>();
        if (control && wording(*text).find(words) != std::string::npos)
            (wording(*text) == words ? named : partly_named).push_back(control);
    }
    for (const Ref<Control>& control : find_all<Control>())
        if (("/" + control->path()).ends_with("/" + words)) named.push_back(control);
    return named.empty() ? partly_named : named;
}

// The order sets the reason given: a locked control that is also covered is called covered. A null
// result means that it can be pressed.
const char* obstacle_to(const Control& control) {
    if (!is_on_screen(control)) return "off screen";
    if (control_at(centre_of(view_bounds(control))).get() != &control) return "covered";
    return control.usable() ? nullptr : "locked";
}

void check_text(const Text& text, Flaws& flaws) {
    const auto note = [&](const std::string& flaw) {
        flaws.push_back(fmt::format("text \"{}\" on {} {}", wording(text), text.path(), flaw));
    };
    if (!has_ink(text)) return;
    // In the world, what is wholly out of view is simply elsewhere.
    const bool belongs_in_view = !is_scrolled(text) && (Canvas::screen_of(text) || is_visible(text));
    // This comes before the visibility test below, as a text wholly off screen shows no part and
    // would be passed over there.
    if (belongs_in_view && !contains(grown(whole_view(), tolerance), bounds_of(text))) note("is off screen");
    if (!is_visible(text)) return;

    const Ref<Rect> rect = text.get<Rect>();
    if (rect && !rect->area().empty() && !contains(grown(rect->area(), tolerance), text.extent())) {
        const vec2 needed = text.extent().size(), room = rect->area().size();
        note(
            fmt::format("is clipped: it takes {:.0f} x {:.0f} of {:.0f} x {:.0f}", needed.x, needed.y, room.x, room.y));
    }
    const std::vector<PlacedCharacter>& characters = text.layout().characters;
    // Sizes are judged as seen: a text 50 units high locally and 25 in the view has zoom 0.5, so
    // letters of size 40 count as 20.
    const float zoom = bounds_of(text).size().y / text.extent().size().y;
    // The check with has_ink has ensured at least one character, without which the minimum is
    // undefined.
    const float size = std::ranges::min(characters, {}, &PlacedCharacter::size).size * zoom;
    if (size < least_readable_size - tolerance) note(fmt::format("is too small: {:.0f} units", size));
    const auto lacking = std::ranges::find_if_not(characters, font::has_glyph, &PlacedCharacter::code);
    if (lacking != characters.end()) note(fmt::format("has U+{:04X}, which the font lacks", unsigned(lacking->code)));
}

void check_overlaps(List<Ref<Text>> texts, Flaws& flaws) {
    // With a covering alpha of 0, a text whose middle is behind a blocking image drops out, so a
    // dimmed menu doesn't count against the window over it.
    std::erase_if(texts,
                  [](const Ref<Text>& text) { return !text->get_in_parents<Canvas>() || !is_visible(*text, 0); });
    // Compares each pair once. The shared box is shrunk by 4 on each side, so an overlap 7 high
    // passes and one 12 high is reported.
    for (int first = 0; first < texts.size(); ++first)
        for (int second = first + 1; second < texts.size(); ++second)
            if (!grown(shown_part(*texts[first]).overlap(shown_part(*texts[second])), -harmless_overlap / 2).empty())
                flaws.push_back(fmt::format("texts on {} and {} overlap", texts[first]->path(), texts[second]->path()));
}

void check_control(const Control& control, Flaws& flaws) {
    if (obstacle_to(control)) return;
    const Bounds bounds = view_bounds(control);
    if (std::min(bounds.size().x, bounds.size().y) < least_touch_size - tolerance)
        flaws.push_back(fmt::format("control {} is too small to touch: {:.0f} x {:.0f} units", control.path(),
                                    bounds.size().x, bounds.size().y));
    if (!is_scrolled(control) && !contains(grown(whole_view(), tolerance), bounds))
        flaws.push_back(fmt::format("control {} is partly off screen", control.path()));
}

} // namespace

std::vector<std::string> inspection::visible_texts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : find_all<Text>())
        if (is_visible(*text)) texts.push_back(wording(*text));
    return texts;
}

vec2 inspection::press_point(const std::string& text_or_path) {
    std::vector<Ref<Control>> controls = controls_called(text_or_path);
    if (controls.empty()) throw GameError(fmt::format("no control is shown with the text or path '{}'", text_or_path));
    for (const Ref<Control>& control : controls)
        if (!obstacle_to(*control)) return view_to_pixel(centre_of(view_bounds(*control)));
    // Brings the controls on screen to the front, so the error says covered or locked where it
    // can, rather than off screen.
    std::ranges::stable_partition(controls, [](const Ref<Control>& control) { return is_on_screen(*control); });
    throw GameError(fmt::format("{} is {}", controls.front()->path(), obstacle_to(*controls.front())));
}

bool inspection::shows_control(const std::string& text_or_path) {
    // Obstacles are not asked about, so a locked or covered control counts too.
    return !controls_called(text_or_path).empty();
}

std::vector<vec2> inspection::press_points() {
    std::vector<vec2> points;
    for (const Ref<Control>& control : find_all<Control>())
        if (!obstacle_to(*control)) points.push_back(view_to_pixel(centre_of(view_bounds(*control))));
    return points;
}

bool inspection::has_focus(const std::string& text_or_path) {
    return std::ranges::any_of(controls_called(text_or_path),
                               [](const Ref<Control>& control) { return control.get() == focus::current().get(); });
}

std::vector<std::string> inspection::flaws() {
    Flaws flaws;
    const List<Ref<Text>> texts = find_all<Text>();
    for (const Ref<Text>& text : texts) check_text(*text, flaws);
    check_overlaps(texts, flaws);
    for (const Ref<Control>& control : find_all<Control>()) check_control(*control, flaws);
    if (const Ref<Selectable> holder = focus::current()) {
        if (!is_on_screen(*holder)) flaws.push_back(fmt::format("the focus is off screen, on {}", holder->path()));
        if (!holder->mark()) flaws.push_back(fmt::format("the focus on {} has no mark", holder->path()));
    }
    return flaws;
}

} // namespace engine
