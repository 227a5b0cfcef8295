// Every component of the game sits in a scene or template that players can reach, or waits below for a stage that is
// still to come.

#include "support/world_test.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

/// The scenes that players can reach now: boot, menu, tutorial, the classic descent, the message scene and the last
/// episode.
const std::vector<int> reachable_scenes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 28, 29, 30, 31, 37};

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
    {"ChallengeReward", "hands over a challenge's treasure (stage/rewards/treasure)"},
    {"ChasingTarget", "the allied Poseidon and the true ending"},
    {"ClassNameTag", general},
    {"ColliderDisabler", general},
    {"DestroyFunction", general},
    {"DialogBox", "what the question and choice dialogs share (dialogs/question, dialogs/selection)"},
    {"FalseGoalCharacter", "the pale memories of the duo's and the dog's endings (pickups/memory)"},
    {"FlowerRotate", "the dog's ending and the new-game-plus offer"},
    {"FocusEffect", general},
    {"IceExplosion", general},
    {"LanguageSpecificEvent", general},
    {"NewGameConfirm", "the new-game-plus setup, reached once the offer of the new tide has been told"},
    {"NewGameManager", "the new-game-plus setup, reached once the offer of the new tide has been told"},
    {"NewGameSetDifficulty", "the new-game-plus setup, reached once the offer of the new tide has been told"},
    {"NewGameSetGameMode", "the new-game-plus setup, reached once the offer of the new tide has been told"},
    {"OnStartClassEvent", general},
    {"ParticleLookCenter", general},
    {"PlatformSpecificEvent", general},
    {"QuestionSystem", "the yes-or-no question of the duo's story (dialogs/question)"},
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
    {"TilemapColorTween", "the opening of the final chapter's first episode, and its rising wave"},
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

} // namespace
