#include "challenge_support.h"

namespace {

using ChallengeAutoplay = ChallengeTest;

/// The seconds to the clear screen, if the bot got there.
std::optional<float> cleared_after(const std::string& said) {
    const std::size_t at = said.find("clear after ");
    if (at == std::string::npos) return std::nullopt;
    return std::stof(said.substr(at + 12));
}

TEST_F(ChallengeAutoplay, TwoTopHeroesClearEachOnMostSeedsAndAnIdlePartyLoses) {
    struct Challenge {
        int level, scene;
    };
    for (const Challenge challenge : {Challenge{0, 13}, Challenge{1, 13}, Challenge{2, 14}, Challenge{3, 15}}) {
        SCOPED_TRACE(challenge.level);
        int clears = 0;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            quit();
            options.seed = seed;
            // Each try is a first clear, story and all.
            game().gameData.clearChallenge0 = game().gameData.clearChallenge1 = false;
            game().gameData.clearChallenge2 = game().gameData.clearChallenge3 = false;
            game().optionData.challenge1StoryShowed = false;
            game().optionData.challenge2StoryShowed = game().optionData.challenge3StoryShowed = false;
            open_challenge(challenge.level, challenge.scene);
            const std::optional<float> seconds = cleared_after(play("autoplay 450"));
            if (!seconds) continue;
            ++clears;
            // The fight itself takes two to five minutes; the first clear's story adds up to two more.
            EXPECT_GE(*seconds, 120) << "seed " << seed;
            EXPECT_LE(*seconds, 420) << "seed " << seed;
        }
        EXPECT_GE(clears, 4);

        quit();
        open_challenge(challenge.level, challenge.scene);
        EXPECT_TRUE(driver().run_until([] { return screens().ContinueButton->active(); }, 400)) << "idle";
    }
}

} // namespace
