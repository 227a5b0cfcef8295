/*
 * Shows story lines as a fixed sequence: the entrance, a hold, the marker with its wait for a
 * press, then the fade and pause. tell and say both run it through the same small steps, and tell
 * adds cues around them.
 */
#include "game/cutscenes/story/voice.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/stage/waits.h"

namespace story {

namespace {

Routine hold_for(float time) {
    // A time of zero or less goes straight on without waiting.
    if (time > 0) co_await seconds(time);
}

void flicker(Ref<Text> text, float time) {
    constexpr float toggles = 10;
    tween::number(text, 0, toggles, time, [text](float toggled) {
        // Odd counts show the text and even ones hide it, so it starts hidden and blinks on five
        // times. The first test leaves it on at the end.
        text->set_enabled(toggled >= toggles || int(toggled) % 2 == 1);
    }).ease(Ease::Linear);
}

} // namespace

Voice::Voice(Ref<Text> text, Ref<Image> marker, Delivery delivery) : delivery(delivery), text_(text), marker_(marker) {}

Routine Voice::tell(List<std::string> lines, Cue cue, LeaveCue leave) const {
    for (int number = 0; number < lines.size(); ++number) {
        show(lines[number]);
        Line line{number, delivery.hold};
        // The cue runs before the hold is read, so a change it makes to the line's hold takes
        // effect.
        if (cue) cue(line);
        co_await hold_for(line.hold);
        co_await prompt();
        if (leave) leave(number);
        co_await dismiss();
    }
    hide();
}

Routine Voice::say(std::string line, std::optional<float> hold) const {
    show(std::move(line));
    co_await hold_for(hold.value_or(delivery.hold));
    co_await prompt();
    co_await dismiss();
}

void Voice::show(std::string line) const {
    marker_->set_active(false);
    text_->set_active(true);
    // As a tween, so that it wins over what may be left of the last line's fade.
    if (delivery.entrance == Entrance::Faded) text_->color.a = 0;
    tween::fade(text_, 1, delivery.entrance == Entrance::Faded ? delivery.entrance_time : 0);

    if (delivery.entrance == Entrance::Typed) {
        text_->text.clear();
        tween::type(text_, std::move(line), delivery.entrance_time, tween::Scramble::Printable);
    } else {
        text_->text = std::move(line);
    }
    if (delivery.entrance == Entrance::Flicker) flicker(text_, delivery.entrance_time);
}

Routine Voice::prompt() const {
    marker_->set_active(true);
    co_await any_key();
}

Routine Voice::dismiss() const {
    if (delivery.fade_out > 0) tween::fade(text_, 0, delivery.fade_out);
    // The fade runs inside the pause: a pause of 1 and a fade of 0.5 take 1 second together, not
    // 1.5.
    co_await hold_for(std::max(delivery.pause, delivery.fade_out));
    marker_->set_active(false);
}

void Voice::hide() const {
    marker_->set_active(false);
    text_->set_active(false);
}

} // namespace story
