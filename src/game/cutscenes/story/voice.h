#pragma once

#include "game/prelude.h"

namespace story {

/// How a line comes on: at once, typed through a scramble, faded in, or flickering.
enum class Entrance { Plain, Typed, Faded, Flicker };

/// How a voice delivers its lines. Times are game seconds.
struct Delivery {
    Entrance entrance = Entrance::Plain;
    float entrance_time = 0.25f;
    /// From the line coming on to the marker. Presses don't count until then.
    float hold = 2.5f;
    /// After the press the line fades for this long; with 0 it stays until the next replaces it.
    float fade_out = 0;
    /// From the press to whatever follows.
    float pause = 0;
};

/// What a cue is told about the line that has just come on. It may change the hold.
struct Line {
    int number = 0;
    float hold = 0;
};

/// A text and its continue marker, showing story lines. Keep it in a variable for as long as it speaks.
class Voice {
public:
    using Cue = std::function<void(Line&)>;
    using LeaveCue = std::function<void(int number)>;

    Voice(Ref<Text> text, Ref<Image> marker, Delivery delivery = {});

    Delivery delivery;

    /// Says the lines in turn and switches the text off. `cue` runs as a line comes on, `leave` on its press.
    Routine tell(List<std::string> lines, Cue cue = {}, LeaveCue leave = {}) const;
    /// One line, from its entrance to the end of its pause. The text stays on.
    Routine say(std::string line, std::optional<float> hold = {}) const;

    // The steps of a line, for scenes that wait or act between them.

    /// Switches the text on with this line, and hides the marker.
    void show(std::string line) const;
    /// Shows the marker and waits for a press.
    Routine prompt() const;
    /// Fades the line out and pauses, as the delivery has it.
    Routine dismiss() const;
    void hide() const;

private:
    Ref<Text> text_;
    Ref<Image> marker_;
};

} // namespace story
