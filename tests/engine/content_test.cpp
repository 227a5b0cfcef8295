/*
 * Writes small YAML files into a temporary content folder and checks what the content system makes
 * of them. Templates are cloned and their fields compared, verify() collects the mistakes, scenes
 * are loaded by number, and field paths read and write live objects. Gadget has a field of nearly
 * every kind the loader must fill, and Needy has one that may not stay empty. The folder must be
 * set before anything loads, and the world is reset before the folder goes.
 */
#include "engine/content/field_path.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

using testing::HasSubstr;

namespace {

// Content may give a mood by name or by number: Cross and 1 mean the same.
enum class Mood { Calm, Cross };

struct Snack {
    std::string name;
    int bites = 1;
};
DESCRIBE(Snack, name, bites)

struct Gadget : Component {
    // A static outlives every Gadget, yet world::reset() puts it back to 0, as the test of paths
    // shows.
    static inline int made = 0;
    int power = 0;
    Mood mood = Mood::Calm;
    std::string label;
    Maybe<Object> aim;
    MaybeTemplate<Gadget> spare;
    List<Nullable<Snack>> snacks;
    List<Ref<Object>> muzzles;
    Event fired;

    void Mix(int a, int b) { power = a * 10 + b; }
};
DESCRIBE(Gadget, made, power, mood, label, aim, spare, snacks, muzzles, fired, Mix)

struct Needy : Component {
    // A Ref has to be filled by the content, unlike a Maybe: leaving it out is an error, except in
    // an abstract template.
    Ref<Gadget> gadget;
};
DESCRIBE(Needy, gadget)

/// Loads from a content folder of its own.
class ContentTest : public WorldTest {
protected:
    ContentTest() { content::set_folders({folder_}); }
    ~ContentTest() override {
        // Objects made from this folder's content go first, while the folder is still there and
        // still set.
        world::reset();
        content::set_folders(usual_);
        std::filesystem::remove_all(folder_);
    }

    void write(const std::string& file, const std::string& text) {
        // An ofstream makes no directories, so the parent has to exist first. The stream is a
        // temporary, closed at the end of its statement, so the text can be loaded straight away.
        std::filesystem::create_directories((folder_ / file).parent_path());
        std::ofstream(folder_ / file) << text;
    }

private:
    // Members are initialised before the constructor's body, so this still sees the folders that
    // were set before the test.
    const std::vector<std::string> usual_ = content::folders();
    // The process id keeps test programs running at the same time out of each other's files. Tests
    // of one process share the path, which is why the destructor empties it.
    const std::filesystem::path folder_ = testing::TempDir() + "quennkelmo-content-" + std::to_string(getpid());
};

TEST_F(ContentTest, TemplatesDeriveOverrideAndTakeParameters) {
    write("templates/turret.yaml", R"(
with: {power: 1, kind: plain}
Gadget: {power: $power, mood: Cross, label: $kind turret, spare: {with: {kind: spare}, Gadget: {power: $power, label: $kind}}}
children:
  Barrel: {at: [1, 0], children: {Tip: {at: [2, 0], Gadget: {power: 3}}}}
  Flag: {}
)");
    // The tilde removes the inherited Flag, and the override finds Tip by its name alone although
    // it lies below Barrel.
    write("templates/big.yaml",
          "{from: turret, with: {power: 9}, children: {Flag: ~}, overrides: {Tip: {Gadget: {mood: 1}}}}");
    const auto big = clone(content::template_named<Gadget>("big"));
    EXPECT_EQ(big->name(), "big");
    EXPECT_EQ(big->power, 9);
    EXPECT_EQ(big->mood, Mood::Cross);
    EXPECT_EQ(big->label, "plain turret");
    // The spare's own parameters change only kind; power still comes from the outer 9.
    EXPECT_EQ(big->spare->power, 9);
    EXPECT_EQ(big->spare->label, "spare");
    EXPECT_FALSE(big->child("Flag"));
    const auto tip = big->child("Barrel/Tip")->get<Gadget>();
    // The offsets of Barrel and Tip add up: 1 + 2 = 3.
    EXPECT_EQ(tip->position().x, 3);
    // Tip's power is written as a plain 3, so neither the parameter 9 nor the override of its mood
    // touches it.
    EXPECT_EQ(tip->power, 3);
    EXPECT_EQ(tip->mood, Mood::Cross);
    // Deriving leaves the base template with its own default.
    EXPECT_EQ(content::template_named<Gadget>("turret")->power, 1);
}

TEST_F(ContentTest, ARepeatedChildOrEntryIsWrittenAsACountAndAStep) {
    write("templates/fan.yaml", R"(
with: {power: 4}
Gadget:
  muzzles: [{repeat: 3, named: Muzzle}, Tail]
  snacks: [{repeat: 2, each: {name: crumb, bites: $power}}, {name: pie}]
children:
  Muzzle: {repeat: 3, at: [-1, 2], angle: 150, step: {angle: 30, at: [1, 0]}, Gadget: {power: $power}}
  Tail: {}
)");
    write("templates/wide_fan.yaml", "{from: fan, overrides: {Muzzle: {repeat: 4}}}");
    const auto fan = clone(content::template_named<Gadget>("fan"));
    ASSERT_EQ(fan->children().size(), 4u);
    // Copy n stands at x = -1 + (n - 1) and turns to 150 + 30 * (n - 1), so the third is at 1 and
    // 210.
    const struct {
        const char* name;
        float x, angle;
    } muzzles[] = {{"Muzzle 1", -1, 150}, {"Muzzle 2", 0, 180}, {"Muzzle 3", 1, 210}};
    for (int index = 0; index < 3; ++index) {
        const Ref<Object> muzzle = fan->child(muzzles[index].name);
        ASSERT_TRUE(muzzle) << muzzles[index].name;
        EXPECT_EQ(fan->muzzles[index], muzzle);
        EXPECT_FLOAT_EQ(muzzle->local_position().x, muzzles[index].x);
        EXPECT_FLOAT_EQ(muzzle->local_position().y, 2);
        EXPECT_FLOAT_EQ(muzzle->local_angle(), muzzles[index].angle);
        EXPECT_EQ(muzzle->get<Gadget>()->power, 4);
    }
    // The list's repeated entry expands to three names in place, which moves Tail to index 3.
    EXPECT_EQ(fan->muzzles[3], fan->child("Tail"));
    ASSERT_EQ(fan->snacks.size(), 3);
    EXPECT_EQ(fan->snacks[1]->name, "crumb");
    EXPECT_EQ(fan->snacks[1]->bites, 4);
    EXPECT_EQ(fan->snacks[2]->name, "pie");
    // The override changes the count and keeps the inherited step: 150 + 3 * 30 = 240.
    EXPECT_EQ(clone(content::template_named<Gadget>("wide_fan"))->child("Muzzle 4")->local_angle(), 240);
}

TEST_F(ContentTest, EachPlacementFindsItsOwnNearestObjects) {
    write("templates/turret.yaml", "{Gadget: {aim: Tip, spare: turret}, children: {Barrel: {children: {Tip: {}}}}}");
    const auto pair = spawn("children: {Left: turret, Right: turret, Far: {Gadget: {aim: Right/Barrel}}}");
    // Left has a Tip too, and comes first, but a name is looked up near the object that uses it.
    EXPECT_EQ(pair->child("Right")->get<Gadget>()->aim, pair->child("Right/Barrel/Tip"));
    EXPECT_EQ(pair->child("Far")->get<Gadget>()->aim, pair->child("Right/Barrel"));

    const auto stored = content::template_named<Gadget>("turret");
    // A template that names itself as spare keeps pointing at the stored template; the clone does
    // not become its own spare.
    EXPECT_EQ(clone(stored)->spare, stored);
}

TEST_F(ContentTest, EveryMistakeIsReportedWithItsFileAndLine) {
    // Each pair holds the faulty line and a part of the message it must give.
    const std::pair<std::string, std::string> mistakes[] = {
        {"Gizmo: {}", "no component 'Gizmo'"},
        {"Gadget: {powr: 1}", "no field 'powr'"},
        {"Gadget: {power: 1.5}", "a whole number"},
        {"Gadget: {mood: Glad}", "Calm Cross"},
        {"Gadget: {aim: Nobody}", "no object 'Nobody'"},
        {"Gadget: {spare: nothing}", "no template 'nothing'"},
        {"Gadget: {fired: [[., Gadget.Stir]]}", "no method or field 'Stir'"},
        {"Gadget: {fired: [[., Gadget.Mix, 1]]}", "takes 2"},
        {"Needy: {}", "Needy.gadget"},
        {"Needy: {gadget: .}", "has no Gadget"},
        {"from: nothing", "no templates/nothing.yaml"},
        {"overrides: {Nobody: {}}", "names 0 objects"},
        {"tag: Twice", "written twice"},
        {"at: [1, 2}", "flow"},
        {"children: {Muzzle: {repeat: 0}}", "1 to 1000"},
        {"children: {Muzzle: {repeat: 2}, Muzzle 2: {}}", "also written by hand"},
        {"Gadget: {snacks: [{repeat: 2, each: {name: a}, name: b}]}", "and no more"},
    };
    for (int index = 0; const auto& mistake : mistakes)
        write(fmt::format("templates/{:02}.yaml", index++), "tag: Fine\n" + mistake.first + "\n");
    // An abstract template may leave its required fields open, so this one must add no error to
    // the count.
    write("templates/base.yaml", "{abstract: true, Needy: {}}");

    const std::vector<std::string> errors = content::verify();
    ASSERT_EQ(errors.size(), std::size(mistakes));
    for (std::size_t index = 0; index < errors.size(); ++index) {
        EXPECT_THAT(errors[index], testing::StartsWith(fmt::format("templates/{:02}.yaml:2: ", index)));
        EXPECT_THAT(errors[index], HasSubstr(mistakes[index].second));
    }
}

TEST_F(ContentTest, ASceneChangeSparesOnlyWhatIsKeptAndAMissingSceneLeadsToTheMenu) {
    write("scenes/01_menu.yaml", "children: {Logo: {}}");
    write("scenes/02_stage.yaml", "children: {Rock: {}}");
    scenes::load(2);
    run_frames(1);
    const auto rock = find_object("Rock"), loose = spawn("{}"), kept = spawn("{}");
    kept->keep_across_scenes();
    scenes::load(9);
    // Loading only asks for the change; the old scene lives until the next frame.
    EXPECT_TRUE(rock);
    run_frames(1);
    // Scene 9 has no file, so scene 1 is loaded, while the number asked for stays readable.
    EXPECT_EQ(scenes::current(), 1);
    EXPECT_EQ(scenes::requested(), 9);
    EXPECT_TRUE(find_object("Logo") && kept && !rock && !loose);
}

// The first scene's own pictures end with it; what it clones from a template may live on, and keeps its pictures.
TEST_F(ContentTest, AfterTheFirstSceneOnlyTheTemplatesItNamesStayInUse) {
    const std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";
    write("art/splash.svg", picture);
    write("art/badge.svg", picture);
    write("art/sign.svg", picture);
    write("templates/keeper.yaml", "{Gadget: {}, Sprite: {image: badge}}");
    write("scenes/00_boot.yaml", "children: {Splash: {Sprite: {image: splash}, Gadget: {spare: keeper}}}");
    write("scenes/01_menu.yaml", "children: {Sign: {Sprite: {image: sign}}}");
    const auto names = [] {
        std::set<std::string> names;
        for (const Asset* asset : content::assets_in_use()) names.insert(asset->name);
        return names;
    };
    scenes::load(0);
    run_frames(1);
    // The badge counts as in use though no keeper has been cloned: the Gadget in the scene names
    // that template.
    EXPECT_TRUE(names().contains("splash") && names().contains("badge"));
    scenes::load(1);
    run_frames(1);
    EXPECT_THAT(names(), testing::IsSupersetOf({"badge", "sign"}));
    EXPECT_FALSE(names().contains("splash"));
}

TEST_F(ContentTest, PathsReachFieldsStaticsRecordsAndMethods) {
    const auto gadget = spawn("{at: [4, 5], Gadget: {snacks: [~, {name: kelp}]}}")->get<Gadget>();
    const auto read = [](const char* path) { return field_path::get(path).to_json(); };
    // Entry 0 is null, so setting one of its fields creates a Snack whose name keeps its default.
    field_path::set("Gadget.snacks.0", Data::parse_json(R"({"bites": 3})"));
    field_path::set("Gadget.made", Data::parse_json("2"));
    field_path::call("Gadget.Mix", Data::parse_json("[4, 2]"));
    EXPECT_EQ(read("Gadget.snacks"), R"([{"name":"","bites":3},{"name":"kelp","bites":1}])");
    EXPECT_EQ(read("Gadget.aim"), "null");
    EXPECT_EQ(read("Gadget.position.y"), "5");
    EXPECT_EQ(gadget->power, 42);
    EXPECT_EQ(Gadget::made, 2);
    // In turn: an index past the end, a step through an empty reference, an unknown field, a
    // component nobody has and an unknown type.
    for (const char* nowhere : {"Gadget.snacks.2", "Gadget.aim.name", "Gadget.nope", "Needy.gadget", "Gizmo"})
        EXPECT_THROW(field_path::get(nowhere), ContentError) << nowhere;
    world::reset();
    EXPECT_EQ(read("Gadget.made"), "0");
}

} // namespace
