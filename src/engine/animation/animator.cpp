/*
 * Moves each live animator on once a frame: its clock advances, curves and switches pose the
 * targets, then the cues that are due fire. Starting a clip stores the values to blend from, and
 * its end leads to another pass, to the next clip or to a held last pose. Switches and cues can
 * start another clip or turn the animator off, so plays_ counts those changes and is compared
 * before the old clip is used again.
 */
#include "engine/animation/animator.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Frame lengths don't add up exactly; the slack lets a cue fire on the frame that its time is up.
constexpr double slack = 1e-5;

const world::System animators(world::Phase::Animators, [] {
    // A cue may switch other animators on or off.
    for (const Ref<Animator>& animator : find_all<Animator>())
        if (animator && animator->live()) animator->guarded([&] { animator->advance(); });
});

} // namespace

DESCRIBE(Animator, clips, first_state, speed, real_time, cross_fade, play, state, time)

float Animator::length(const std::string& state) const {
    const Clip* clip = clips.find(state);
    if (!clip) throw GameError(fmt::format("'{}' has no clip '{}'", path(), state));
    return clip->length;
}

Wait Animator::end_of_clip() const {
    // The counts are copied now, so a later start, disabling or wrap shows as a difference. A
    // one-shot clip ends by its time instead.
    return until([animator = Ref<Animator>(this), play = plays_, pass = passes_] {
        if (!animator || !animator->clip_ || animator->plays_ != play || animator->passes_ != pass) return true;
        return !animator->clip_->loop && animator->time_ + slack >= animator->clip_->length;
    });
}

void Animator::cross_fade(const std::string& state, float seconds) {
    const Clip* clip = clips.find(state);
    // Thrown before anything changes, so an unknown name leaves the playing clip as it was.
    if (!clip) throw GameError(fmt::format("'{}' has no clip '{}'", path(), state));
    clip_ = clip;
    time_ = fade_time_ = 0;
    next_cue_ = 0;
    ++plays_;
    fade_length_ = seconds;
    faded_from_.clear();
    // One value for each curve, in the clip's order, as pose_figure looks them up by the same
    // index. A missing target still takes a place.
    for (const Curve& curve : clip->curves) {
        const Node* node = clips.targets[curve.target].node();
        const float value = node ? curve.read(*node) : 0, first = curve.at(0);
        // A figure that has spun round doesn't unwind.
        faded_from_.push_back(curve.channel == Curve::Channel::Rotation ? first - angle_between(value, first) : value);
    }
}

void Animator::on_enable() {
    if (clip_ || !clips.list || clips.list->empty()) return;
    play(first_state.empty() ? clips.list->front().name : first_state);
}

void Animator::on_disable() {
    // Disabling just the component keeps the clip, and on_enable then resumes it. With the object
    // off it is forgotten, so the first state starts over.
    if (!active()) clip_ = nullptr;
    ++plays_;
}

void Animator::advance() {
    if (!clip_) return;
    const float passed = (real_time ? timing::frame_length : timing::delta()) * std::max(speed, 0.0f);
    time_ += passed;
    fade_time_ += passed;
    const unsigned play = plays_;
    pose_figure();
    if (play != plays_ || passed == 0) return;

    // Each pass fires its remaining cues before wrapping: at length 1 and time 2.3, two passes
    // finish and 0.3 is left. A length of zero would never leave this loop; the clip reader
    // doesn't let such a clip loop.
    for (; clip_->loop && time_ + slack >= clip_->length; time_ -= clip_->length, next_cue_ = 0, ++passes_)
        if (!fire_cues(clip_->length)) return;
    if (fire_cues(time_) && !clip_->next.empty() && time_ + slack >= clip_->length)
        cross_fade(clip_->next, clip_->next_fade);
}

void Animator::pose_figure() {
    const Clip& clip = *clip_;
    const float time =
        float(clip.loop ? std::fmod(time_ + slack, clip.length) : std::min<double>(time_ + slack, clip.length));
    // Without a fade the weight is 1 at once, and the division by zero is never reached.
    const float weight = fade_time_ < fade_length_ ? eased(Ease::InOutSine, fade_time_ / fade_length_) : 1;
    for (std::size_t index = 0; index < clip.curves.size(); ++index) {
        const Curve& curve = clip.curves[index];
        if (Node* node = clips.targets[curve.target].node())
            curve.write(*node, blend(faded_from_[index], curve.at(time), weight));
    }
    for (const Switch& keyed : clip.switches)
        if (Node* node = clips.targets[keyed.target].node()) keyed.apply(*node, time);
}

bool Animator::fire_cues(double until) {
    const unsigned play = plays_;
    // The count is compared first, as a cue that switches the object off leaves clip_ null. The
    // index moves on before the call, so a clip started by the cue keeps its own index of 0.
    while (play == plays_ && next_cue_ < clip_->cues.size() && clip_->cues[next_cue_].time <= until + slack)
        clips.events[clip_->cues[next_cue_++].event]();
    return play == plays_;
}

} // namespace engine
