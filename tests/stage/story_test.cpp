#include "engine/ui/text.h"
#include "game/cutscenes/story/stagecraft.h"
#include "game/cutscenes/story/voice.h"
#include "game/stage/waits.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>

namespace {

class Story : public StageTest {
protected:
    void SetUp() override { open_classic(); }

    /// Runs a step or a wait of a story on the stage. The flag tells whether it has ended.
    template <class Step> std::shared_ptr<bool> tell(Step step) {
        auto ended = std::make_shared<bool>(false);
        stage().start(noting_end(std::move(step), ended));
        return ended;
    }

private:
    template <class Step> static Routine noting_end(Step step, std::shared_ptr<bool> ended) {
        co_await std::move(step);
        *ended = true;
    }
};

TEST_F(Story, TheHoldWaitsForAMemberInPlayWhenTheHeroFallsJustBefore) {
    member().health = 1;
    member().TakeDamage(1 << 20);
    const auto held = tell(story::hold_member());
    ASSERT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 30));
    EXPECT_FALSE(*held);
    play("wait 0.3\npad South\npad South");
    ASSERT_TRUE(driver().run_until([&] { return *held; }, 20));
    EXPECT_TRUE(member().active());
    EXPECT_TRUE(member().stop);
}

TEST_F(Story, OnePressEndsOneLineEvenWhenTheNextHasNoHold) {
    const story::Voice voice(screens().titleText, screens().Shield, {.hold = 0});
    const auto told = tell(voice.tell({"first", "second", "third"}));
    run(0.2f);
    play("key Space\nwait 0.2");
    EXPECT_EQ(screens().titleText->text, "second");
    play("key Space\nwait 0.2");
    EXPECT_EQ(screens().titleText->text, "third");
    play("key Space\nwait 0.2");
    EXPECT_TRUE(*told);
}

TEST_F(Story, AWaitForAMarkOfTheMusicEndsAlsoWhenThePieceCannotReachIt) {
    sound().ChangeMusic(Sound::named("music/boss"));
    run(0.5f);
    const auto reached = tell(story::music_passes(2));
    run(1);
    EXPECT_FALSE(*reached);
    run(2);
    EXPECT_TRUE(*reached);

    // Near its end the piece starts again, or stops: either way the mark will never come.
    const Sound piece = Sound::named("music/story");
    sound().ChangeMusicCertainTime(piece, piece.length() - 1);
    run(0.2f);
    const auto beyond_the_end = tell(story::music_passes(piece.length() + 10));
    // Such a cue is a slip in the scene, and it says so; the wait ends all the same, so that the story goes on.
    world::frame();
    EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("music/story is 72.00 s long")));
    EXPECT_FALSE(*beyond_the_end);
    EXPECT_TRUE(driver().run_until([&] { return *beyond_the_end; }, 5));

    sound().ChangeMusic({});
    run(0.5f);
    EXPECT_TRUE(*tell(story::music_passes(5)));
}

} // namespace
