/*
 * Checks sound playback in two ways. Tests on the plain fixture open no output device, so a source
 * has to keep its place by the clock alone. Tests on the mixing fixture own a loopback device,
 * step the world frame by frame and measure the samples pulled from it. Between them stand checks
 * on the lengths of the music pieces, and the last test runs the render script on sources that
 * must not build.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/content/library.h"
#include "engine/core/loading.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

using Samples = std::vector<float>;

class Audio : public WorldTest {
protected:
    // The settings follow the component's name directly, so they are either a block that begins
    // with a line break or a map in braces.
    static Ref<AudioSource> source(const std::string& settings) {
        return spawn("AudioSource: " + settings)->get<AudioSource>();
    }
};

TEST_F(Audio, AnUnknownSoundIsAContentErrorWithItsLine) {
    // The line break in the settings puts the clip on the second line of the spawned text, which
    // is the 2 in the expected message.
    EXPECT_THAT([] { source("\n  clip: music/nothing"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(":2: there is no sound 'music/nothing'")));
}

TEST_F(Audio, PositionRunsInRealSecondsTimesPitchWithoutADevice) {
    const auto music = source("{clip: music/title, volume: 0, pitch: 0.5, play_on_enable: true}");
    // With game time stopped, only real seconds can move the music: 2 s at pitch 0.5 gives 1, and
    // later 81 plus 1 s at pitch 2 gives 83.
    timing::set_scale(0);
    run_seconds(2);
    EXPECT_NEAR(music->time(), 1, 0.001);
    music->seek(81);
    music->pitch = 2;
    run_seconds(1);
    EXPECT_NEAR(music->time(), 83, 0.001);
}

TEST_F(Audio, TheLoopFlagCountsWhenTheEndIsReached) {
    const auto music = source("{clip: music/clear, play_on_enable: true}");
    const float length = music->clip.length();
    // One second is run from half a second before the end, so a looping piece wraps round and
    // stands at 0.5. The flag is set while the piece already plays.
    music->seek(length - 0.5f);
    music->loop = true;
    run_seconds(1);
    EXPECT_NEAR(music->time(), 0.5, 0.001);

    // The same approach without the loop: the source stops, goes back to 0 and lets go of its
    // clip.
    music->seek(length - 0.5f);
    music->loop = false;
    run_seconds(1);
    EXPECT_FALSE(music->is_playing());
    EXPECT_EQ(music->time(), 0);
    EXPECT_FALSE(music->clip);
}

/// Notes when each of its waits for a music mark ends.
struct MarkWaiter : Component {
    // In game time, and in the order in which the waits end, not the order in which they were
    // started.
    List<float> ended_at;

    Routine WaitFor(Ref<AudioSource> music, float mark) {
        co_await music->passes(mark);
        ended_at.push_back(float(timing::now()));
    }
};
DESCRIBE(MarkWaiter)

TEST_F(Audio, AWaitForAMarkEndsAtItOrWhenThePieceEndsFirstOrNoneIsPlaying) {
    const auto music = source("{clip: music/clear, play_on_enable: true}");
    MarkWaiter& waiter = music->add<MarkWaiter>();
    const float length = music->clip.length();
    waiter.start(waiter.WaitFor(music, 1));
    // This mark lies five seconds past the end, so only the end of the piece can finish the wait.
    waiter.start(waiter.WaitFor(music, length + 5));
    run_seconds(1.5f);
    ASSERT_EQ(waiter.ended_at.size(), 1u);
    EXPECT_NEAR(waiter.ended_at[0], 1, 0.01);

    // About 1.5 s have run by now and half a second of music is left, so the second wait ends near
    // 2.
    music->seek(length - 0.5f);
    run_seconds(1);
    ASSERT_EQ(waiter.ended_at.size(), 2u);
    EXPECT_NEAR(waiter.ended_at[1], 2, 0.01);

    // The piece is over, so the wait must end inside the start call itself: no frame runs before
    // the count is checked.
    waiter.start(waiter.WaitFor(music, 3));
    EXPECT_EQ(waiter.ended_at.size(), 3u);
}

TEST_F(Audio, PiecesOutlastThePointsAtWhichTheyAreEntered) {
    // Each piece with the second at which it is entered; more than ten seconds must remain after
    // that point.
    const std::pair<const char*, float> entries[] = {
        {"music/title", 81}, {"music/message", 29.5f}, {"music/extras", 29.5f}, {"music/new_game", 114.5f}};
    for (const auto& [name, entry] : entries) EXPECT_GT(Sound::named(name).length(), entry + 10) << name;
}

// A level lasts two to four minutes; its piece should not come round again every half minute.
TEST_F(Audio, EveryStagePiecePlaysAMinuteAndAHalfBeforeItRepeats) {
    // Only scenes built from the stage kit count. The group in the second pattern captures the
    // bare name of the piece.
    const std::regex kit("from: stage/kit"), piece("music: (music/[a-z_]+)");
    std::set<std::string> pieces;
    for (const auto& file : std::filesystem::directory_iterator(content::default_folder() + "/scenes")) {
        std::ifstream stream(file.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        if (!std::regex_search(text, kit)) continue;
        for (std::sregex_iterator match(text.begin(), text.end(), piece), end; match != end; ++match)
            pieces.insert((*match)[1]);
    }
    // Guards the loop below, which would pass without checking anything if the patterns stopped
    // matching the scene files.
    EXPECT_GE(pieces.size(), 10u);
    for (const std::string& name : pieces) EXPECT_GE(Sound::named(name).length(), 90) << name;
}

/// Listens to the real mix.
class Mix : public Audio {
protected:
    // Pulls a 120th of a second of sound after each world frame, so 0.05 s makes 6 frames. The
    // world moves on while listening.
    Samples listen(float seconds) {
        Samples heard;
        for (int frame = 0; frame < round_to_int(seconds * 120); ++frame) {
            world::frame();
            const Samples more = device.listen(AudioDevice::loopback_rate / 120);
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }
    static float peak(const Samples& samples) {
        float highest = 0;
        for (const float sample : samples) highest = std::max(highest, std::abs(sample));
        return highest;
    }
    // Root mean square of the samples. The list must not be empty, since the sum is divided by its
    // size.
    static float loudness(const Samples& samples) {
        double sum = 0;
        for (const float sample : samples) sum += sample * sample;
        return float(std::sqrt(sum / double(samples.size())));
    }
    // Trims the quiet tail from its own copy and turns what is left into seconds. The halving is
    // for two channels of samples per moment. Quiet stretches before the last loud sample still
    // count.
    static float seconds_until_silent(Samples samples) {
        while (!samples.empty() && std::abs(samples.back()) < 0.002f) samples.pop_back();
        return float(samples.size()) / 2 / AudioDevice::loopback_rate;
    }

    AudioDevice device{AudioDevice::Output::Loopback};
};

TEST_F(Mix, AOneShotFollowsVolumeAndPitch) {
    const auto effects = source("{}");
    // An empty sound is accepted and adds nothing to the mix.
    effects->play_once({});
    EXPECT_EQ(peak(listen(0.1f)), 0);

    const Sound warning = Sound::named("warning");
    effects->play_once(warning);
    const Samples plain = listen(1);
    EXPECT_GT(peak(plain), 0.1f);
    EXPECT_NEAR(seconds_until_silent(plain), warning.length(), 0.03);

    effects->volume = 0.5f;
    effects->pitch = 0.5f;
    effects->play_once(warning, 0.5f);
    const Samples slow = listen(1);
    // The source's volume and that of the call multiply: 0.5 times 0.5 is 0.25 of the plain peak.
    EXPECT_NEAR(peak(slow) / peak(plain), 0.25, 0.03);
    EXPECT_NEAR(seconds_until_silent(slow), warning.length() * 2, 0.05);
}

TEST_F(Mix, MusicSeeksLoopsWithoutAGapAndEnds) {
    const auto music = source("{clip: music/boss, loop: true, play_on_enable: true}");
    music->seek(music->clip.length() - 1);
    listen(0.1f);
    // Forty slices of 0.05 s cover two seconds, and the seam comes after about 0.9 s. Measuring
    // each slice alone keeps a short gap from being averaged away.
    for (int slice = 0; slice < 40; ++slice) EXPECT_GT(loudness(listen(0.05f)), 0.01f) << "slice " << slice;

    music->loop = false;
    music->seek(music->clip.length() - 1);
    EXPECT_NEAR(seconds_until_silent(listen(2)), 1, 0.05);
}

TEST_F(Mix, APieceAsAOneShotStreamsAndStopsWithItsSource) {
    const auto effects = source("{}");
    // Counted just before the call and compared right after it, before a frame runs, so a read
    // made by the call itself would show.
    const std::int64_t reads = loading::done(loading::Work::FileRead);
    effects->play_once(Sound::named("music/clear"));
    EXPECT_EQ(loading::done(loading::Work::FileRead), reads) << "nothing was read on the game's thread";
    listen(0.2f);
    EXPECT_GT(loudness(listen(0.5f)), 0.01f);
    effects->stop();
    // What is still heard just after the stop is thrown away; from then on the mix must be exactly
    // silent.
    listen(0.1f);
    EXPECT_EQ(peak(listen(0.2f)), 0);
}

TEST_F(Mix, ASourceCatchesUpWithMusicThatPlayedOnThroughAStall) {
    const auto music = source("{clip: music/title, play_on_enable: true}");
    listen(1);
    // Two seconds of sound are pulled without a single world frame. With the second before and the
    // one after, the source must stand near 4.
    for (int tenth = 0; tenth < 20; ++tenth) device.listen(AudioDevice::loopback_rate / 10);
    listen(1);
    EXPECT_NEAR(music->time(), 4, 0.12);
}

TEST_F(Mix, FloodsOfOneShotsDoNotClip) {
    const auto effects = source("{}");
    const Sound hit = Sound::named("hit");
    effects->play_once(hit);
    const float single = peak(listen(0.5f));
    // All 200 copies start before the next frame and must peak no higher than one, so their
    // volumes may not simply add up.
    for (int copy = 0; copy < 200; ++copy) effects->play_once(hit);
    EXPECT_NEAR(peak(listen(0.5f)), single, 0.02);

    source("{clip: music/boss, play_on_enable: true}");
    for (int volley = 0; volley < 20; ++volley) {
        for (const std::string& name : content::list_files("sounds", ".sox")) effects->play_once(Sound::named(name));
        const float highest = peak(listen(0.05f));
        // The lower bound shows that the mix is held down, not muted.
        EXPECT_GT(highest, 0.3f);
        EXPECT_LE(highest, 1.0001f) << "the limiter lands on full scale, give or take its rounding";
    }
}

TEST(AudioBuild, ABrokenSourceFailsByNameAndLeavesNoRender) {
    namespace fs = std::filesystem;
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::path(testing::TempDir()) / ("broken_audio_" + std::to_string(getpid()));
    const fs::path script = fs::canonical(content::default_folder()).parent_path() / "tools/audio/render.sh";
    // Each source breaks in its own way: an effect that does not exist, a stray second line, a
    // sound of pure silence, and a bar of seven eighths (E7) among bars of eight.
    const std::pair<const char*, const char*> sources[] = {
        {"unknown_effect.sox", "synth 0.1 sine 440 wobble 3\n"},
        {"unknown_line.sox", "synth 0.1 sine 440\nlouder 3\n"},
        {"silent.sox", "synth 0.1 sine 440 vol 0\n"},
        {"short_bar.abc", "X:1\nT:t\nM:4/4\nL:1/8\nK:C\nC8|D8|E7|F8|G8|\n"},
    };
    fs::create_directories(folder);
    for (const auto& [name, text] : sources) {
        std::ofstream(folder / name) << text;
        std::ostringstream command;
        // Streaming a path puts it in quotes, so folders with spaces reach the shell whole. Errors
        // go to a log that is read back below.
        command << "bash " << script << ' ' << folder / name << ' ' << folder / "out.wav"
                << " font 2>" << folder / "log";
        EXPECT_NE(std::system(command.str().c_str()), 0) << name;
        std::ostringstream log;
        log << std::ifstream(folder / "log").rdbuf();
        EXPECT_THAT(log.str(), testing::HasSubstr(std::string(name) + ": error"));
        // The cases share one output name, so a render left by one would also fail those after it.
        EXPECT_FALSE(fs::exists(folder / "out.wav")) << name;
    }
    fs::remove_all(folder);
}

} // namespace
