// A scale tweener multiplies the size that it starts from. A pulse written as its growth alone (0.08 for "eight per
// cent larger") shrinks to a speck what it should swell, so a uniform pulse below half its size is that slip.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {

TEST(ContentPulses, ALoopingSwellIsAFactorOfTheSizeNotItsGrowth) {
    static const std::regex pulse(R"(kind: Scale, by: \[([0-9.]+), ([0-9.]+)\][^}]*loops: -1)");
    int pulses = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        std::ifstream stream(entry.path());
        const std::string data((std::istreambuf_iterator<char>(stream)), {});
        for (std::sregex_iterator match(data.begin(), data.end(), pulse), end; match != end; ++match) {
            ++pulses;
            const float x = std::stof((*match)[1]), y = std::stof((*match)[2]);
            EXPECT_FALSE(x == y && x < 0.5f) << entry.path().string() << ": " << match->str();
        }
    }
    EXPECT_GT(pulses, 5);
}

} // namespace
