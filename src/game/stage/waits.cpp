#include "game/stage/waits.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/core/sound/sound_manager.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

namespace story {

namespace {

std::int64_t frame_of_last_press = -1;
const world::System forget_press(world::Phase::Reset, [] { frame_of_last_press = -1; });

} // namespace

Wait any_key() {
    return until([] {
        return input::any_key() && std::exchange(frame_of_last_press, timing::frame_count()) != timing::frame_count();
    });
}

Wait music_passes(float mark) {
    return until([mark, piece = Sound(), reached = 0.f]() mutable {
        const SoundManager& sound = *SoundManager::instance;
        const Sound playing = sound.GetCurrentClip();
        // A mark that the piece playing as the wait begins can never reach: the scene's cue and its piece disagree.
        // The wait still ends as below, so that the story goes on.
        if (!piece && playing && mark >= playing.length())
            report_error(fmt::format("{} is {:.2f} s long: a story waits for its point {:.2f} s", playing.name(),
                                     playing.length(), mark));
        const float point = sound.GetCurrentMusicPoint();
        const bool looped = piece == sound.GetCurrentClip() && point < reached;
        piece = sound.GetCurrentClip();
        reached = point;
        return point > mark || looped || !(sound.usingA ? sound.MusicA : sound.MusicB)->is_playing();
    });
}

Wait member_in_play() {
    return until([] {
        const Ref<Player> member = StageManager::Member();
        return member && member->active() && !member->doomed();
    });
}

} // namespace story
