// Every component of the game sits in a scene or template that players can reach, or waits below for a stage that is
// still to come; and the pages of docs say which.

#include "engine/ui/text/terms.h"
#include "support/world_test.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

/// The scenes that players can reach now: boot, menu, tutorial, the classic descent, the message scene and the
/// challenges and episodes built so far.
const std::vector<int> reachable_scenes{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                        19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

const std::string general =
    "a general scene piece that no classic scene needs; kept for the challenges and the final chapter";

/// Components that no reachable scene uses yet, and why.
const std::map<std::string, std::string> waiting{
    {"AlternativeBestFit", general},
    {"AnimationCrossFadeEvent", general},
    {"ArenaGoal", "ends a round of a fight in rounds, as the challenges have (pickups/round_prize)"},
    {"ButtonColorTinter", general},
    {"ButtonEventInvoker", general},
    {"CamChangeEvent", general},
    {"ClassNameTag", general},
    {"ColliderDisabler", general},
    {"DestroyFunction", general},
    {"FinalCutScene", "the stand-alone awakening, which only the developer workshop opens"},
    {"FocusEffect", general},
    {"IceExplosion", general},
    {"LanguageSpecificEvent", general},
    {"OnStartClassEvent", general},
    {"ParticleLookCenter", general},
    {"PlatformSpecificEvent", general},
    {"RandomForce", general},
    {"RandomObjectSelector", general},
    {"RandomRotateOnSpawn", general},
    {"RandomSpriteSelector", general},
    {"RandomSpriteSwapEffect", general},
    {"RotateParticle", general},
    {"SelectionSystem", "a choice among several buttons, for the story scenes (dialogs/selection)"},
    {"SpecialItem", "the speed pickup (pickups/speed), which no classic level places"},
    {"SpriteBlinker", general},
    {"SpriteFlipper", general},
    {"SpriteSheetViewer", general},
    {"TapEffect", general},
    {"TeamNameShowEvent", "the team battles of the challenges (titles/team_card)"},
    {"TextFollower", general},
    {"TransformMoveFunction", general},
    {"TranslationReplacer", general},
    {"TwoTargetCamera", "frames the hero and a boss together; no classic boss asks for it"},
    {"TypingEffect", general},
    {"UIBlinker", general},
    {"URLHyperLink", general},
    {"VersionLabel", general},
    {"VibrationEvent", general},
};

/// The components that the game's own code describes, but for the developer's test scenes.
std::set<std::string> game_components() {
    static const std::regex described(R"(DESCRIBE(_DERIVED)?\((\w+))");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src/game")) {
        if (!entry.is_regular_file() || entry.path().string().find("core/workshop") != std::string::npos) continue;
        std::ifstream stream(entry.path());
        const std::string code((std::istreambuf_iterator<char>(stream)), {});
        for (std::sregex_iterator match(code.begin(), code.end(), described), end; match != end; ++match)
            names.insert((*match)[2]);
    }
    const Type& component = type_named("Component");
    std::erase_if(names, [&](const std::string& name) {
        const Type* type = find_type(name);
        return !type || !type->is_a(component);
    });
    return names;
}

void add_types(const Object& object, std::set<std::string>& used) {
    for (const auto& component : object.components())
        for (const Type* type = &component->type(); type; type = type->base) used.insert(std::string(type->name));
    for (const Object* child : object.children()) add_types(*child, used);
}

std::string page(const std::string& path) {
    std::ifstream stream(path);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::set<std::string> components_in_reach() {
    std::set<std::string> used;
    for (const int index : reachable_scenes)
        for (const Asset* asset : content::assets_of_scene(content::scene_name(index)))
            if (const Object* tree = content::tree_of(*asset)) add_types(*tree, used);
    return used;
}

TEST(ReachableComponents, EachSitsInAReachableSceneOrWaitsForAStageToCome) {
    const std::set<std::string> used = components_in_reach(), described = game_components();
    // The search of the sources and the walk of the scenes both find the stage's first pieces, or they are broken.
    for (const char* name : {"StageManager", "Player", "Enemy", "MainMenuManager", "MessageManager"}) {
        EXPECT_TRUE(described.contains(name)) << name;
        EXPECT_TRUE(used.contains(name)) << name;
    }
    for (const std::string& name : described) {
        if (used.contains(name))
            EXPECT_FALSE(waiting.contains(name)) << name << " is in use now: take it off the waiting list";
        else
            EXPECT_TRUE(waiting.contains(name)) << name << " is in no scene that players can reach";
    }
}

TEST(ReachableComponents, TheComponentsPageListsThoseThatNoSceneUsesApart) {
    const std::string doc = page("docs/components.md");
    const std::size_t apart = doc.find("## Not in any scene yet");
    ASSERT_NE(apart, std::string::npos);
    const std::set<std::string> used = components_in_reach(), described = game_components();
    static const std::regex quoted("`(\\w+)`");
    int named = 0;
    for (std::sregex_iterator match(doc.begin(), doc.end(), quoted), end; match != end; ++match) {
        const std::string name = (*match)[1];
        if (!described.contains(name)) continue;
        ++named;
        if (std::size_t(match->position()) < apart)
            EXPECT_TRUE(used.contains(name)) << name << " is in no scene that players can reach: list it apart";
        else
            EXPECT_TRUE(waiting.contains(name)) << name << " is in use now: list it with the others";
    }
    EXPECT_GT(named, 50) << "the page names hardly any component";
}

TEST(ReachableComponents, TheStoryPageShowsScenesTemplatesAndTermsThatExist) {
    const std::string doc = page("docs/story.md");
    const std::set<std::string> used = components_in_reach();
    // A scene's name ends in CutScene and its number; `ShowCutScene` is the call that starts its story.
    static const std::regex scene(R"(\b(?!Show)\w+CutScene\d*\b)"), from(R"((?:from: |`)(story/\w+))"),
        term("\"(Story/\\w+)\"");
    int named = 0;
    for (std::sregex_iterator match(doc.begin(), doc.end(), scene), end; match != end; ++match, ++named)
        EXPECT_TRUE(used.contains(match->str())) << match->str() << " is in no scene that players can reach";
    for (std::sregex_iterator match(doc.begin(), doc.end(), from), end; match != end; ++match)
        EXPECT_FALSE(content::find_file("templates/" + (*match)[1].str() + ".yaml").empty()) << (*match)[1];
    for (std::sregex_iterator match(doc.begin(), doc.end(), term), end; match != end; ++match)
        EXPECT_TRUE(text::has((*match)[1].str())) << (*match)[1];
    EXPECT_GT(named, 0) << "the page shows no story scene";
}

} // namespace
