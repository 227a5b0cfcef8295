// Every component of the game sits in a scene or template that players can reach, or waits below for a stage that is
// still to come.

#include "support/world_test.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

/// The scenes that players can reach now: boot, menu, tutorial, the classic descent and the message scene.
const std::vector<int> reachable_scenes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20};

/// Components that no reachable scene uses yet, and why.
const std::map<std::string, std::string> waiting{
    {"AfterImage", "the fading copies behind a dashing challenge boss (effects/after_image)"},
    {"AfterImageEmitter", "leaves those copies behind; placed by the challenge bosses"},
    {"AlarmButton", "the pulsing marker of a new menu entry; the main menu does not place one yet"},
    {"AlternativeBestFit", "fits unwrapped titles on the shop and extras cards"},
    {"AnimationCrossFadeEvent", "lets story scenes of the final chapter drive an animator from events"},
    {"ArenaGoal", "ends a round of a challenge fought in rounds (pickups/round_prize)"},
    {"ButtonColorTinter", "the five-colour buttons of the shops"},
    {"ButtonEventInvoker", "passes a click to another button; for the shops' large cards"},
    {"CamChangeEvent", "reframes the camera from events in the challenge arenas"},
    {"Chain", "the hanging chains of the pirates' challenge (objects/chain)"},
    {"ChallengeReward", "hands over a challenge's treasure (stage/rewards/treasure)"},
    {"ChasingTarget", "a pursuer of the final chapter"},
    {"ClassNameTag", "writes a class's name on the shop's class cards"},
    {"ColliderDisabler", "short-lived blasts of the challenge bosses"},
    {"DestroyFunction", "lets events of the story scenes to come remove props"},
    {"DialogBox", "what the yes-or-no and choice dialogs share (dialogs/question, dialogs/selection)"},
    {"DynamicWeaponImage", "a profile's skill icons, for the menus and story scenes; no page shows them yet"},
    {"FPS", "the frame counter of the options page, which does not place it yet"},
    {"FalseGoalCharacter", "the pale memory of a sunken hero in the final chapter (pickups/memory)"},
    {"FirstSelectedButtonChanger", "reopens a page on its last focus; for the shops' long lists"},
    {"FlowerRotate", "the petal patterns of the challenge bosses"},
    {"FocusEffect", "the closing circle of the final chapter's story scenes"},
    {"GamePadCursor", "the spinning ornament of the menus; the main menu marks the focus without it for now"},
    {"GamePadCursorTarget", "the frame of the ornament above"},
    {"IceExplosion", "the freezing bursts of the cursed sword's challenge"},
    {"KeyBindButton", "a row of the key panel below"},
    {"KeyBinder", "the key panel of the options page; keys are fixed, and the controls page lists them instead"},
    {"LanguageSpecificEvent", "story scenes to come that differ by language"},
    {"MenuSelector", "tabs onto one menu page; the main menu reaches its pages by other buttons for now"},
    {"NetworkManager", "watches the network for the cloud page, which does not place it yet"},
    {"OnStartClassEvent", "challenges that change with the classes in the party"},
    {"ParticleLookCenter", "particles that face their centre, in the final chapter's vortex"},
    {"PlatformSpecificEvent", "the touch hints of the challenges"},
    {"PlatformSpecificTranslation", "words by device on the challenges' hint cards"},
    {"QuestionSystem", "the yes-or-no dialog of the new-game-plus offer (dialogs/question)"},
    {"RandomForce", "debris tossed by the challenge bosses"},
    {"RandomObjectSelector", "varied props of the final chapter's places"},
    {"RandomRotateOnSpawn", "debris that starts at a random angle, with the above"},
    {"RandomSpriteSelector", "varied pictures of the final chapter's props"},
    {"RandomSpriteSwapEffect", "the lightning of the squids' challenge"},
    {"RotateParticle", "tumbling particles of the challenge bosses"},
    {"SelectionSystem", "the choice dialog of the final chapter (dialogs/selection)"},
    {"SpecialItem", "the speed pickup (pickups/speed), which the challenges place"},
    {"SpriteBlinker", "props that blink before they go, in the challenges"},
    {"SpriteFlipper", "the puppets of the circus challenge"},
    {"SpriteSheetViewer", "the picture gallery of the extras scene"},
    {"TapEffect", "marks presses on the extras scene's touch lessons"},
    {"TeamNameShowEvent", "the team battle of the traitors' challenge (titles/team_card)"},
    {"TextFollower", "copies one text into another, for the shops' price tags"},
    {"TilemapColorTween", "the tile maps that change colour in the final chapter"},
    {"TransformMoveFunction", "lets story scenes place objects from events"},
    {"TranslationReplacer", "fills placeholders with other terms on the shops' cards"},
    {"TwoTargetCamera", "frames the hero and a challenge boss together"},
    {"TypingEffect", "lights a key while it is held, on the extras scene's key lesson"},
    {"UIBlinker", "blinking prompts of the challenges"},
    {"URLHyperLink", "opens a web page; no page of the menu links out yet"},
    {"VersionLabel", "the game's name and version; no page of the menu shows it yet"},
    {"VibrationEvent", "pad rumble from events in the challenges"},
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
