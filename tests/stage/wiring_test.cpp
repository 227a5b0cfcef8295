#include "engine/content/library.h"
#include "engine/ui/panel.h"
#include "game/core/visibility/cleanup.h"
#include "game/core/visibility/disappear.h"
#include "game/stage/allies/dog_dragon.h"
#include "game/stage/allies/friend.h"
#include "game/stage/attacks/lifetime.h"
#include "game/stage/attacks/melee.h"
#include "game/stage/attacks/projectile.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/enemies/enemy_projectile.h"
#include "game/stage/pickups/goal.h"
#include "game/stage/pickups/items.h"
#include "game/stage/player/skill.h"
#include "game/stage/stage_manager.h"
#include "game/stage/waves/wave.h"
#include "support/game_test.h"

#include <set>

// What the components leave to the scenes and templates, checked over all of them as they are stored.
namespace {

/// Every object of a stored tree, with whether it is switched on when its tree is.
void each_object(const Object& root, const std::function<void(const Object&, bool on)>& visit, bool on = true) {
    visit(root, on && root.active_self());
    for (const Object* child : root.children()) each_object(*child, visit, on && root.active_self());
}

template <class T> bool holds(const Object& root) {
    bool found = false;
    each_object(root, [&](const Object& object, bool) { found |= bool(object.get<T>()); });
    return found;
}

class Wiring : public GameTest {
protected:
    Wiring() { driver(); }

    /// The stored trees of every scene, by name.
    static std::vector<std::pair<std::string, const Object*>> scenes() {
        std::vector<std::pair<std::string, const Object*>> trees;
        for (const std::string& name : content::list_files("scenes", ".yaml"))
            trees.emplace_back(name, content::tree_of(*content::assets_of_scene(name).front()));
        return trees;
    }
    /// And of every template.
    static std::vector<std::pair<std::string, const Object*>> templates() {
        std::vector<std::pair<std::string, const Object*>> trees;
        for (const std::string& name : content::list_files("templates", ".yaml"))
            trees.emplace_back(name, &content::load_template(name));
        return trees;
    }
    static auto everything() {
        auto trees = scenes();
        std::ranges::copy(templates(), std::back_inserter(trees));
        return trees;
    }
};

/// Whether a clone goes by itself, or stays only as long as the thing that placed it.
bool ends_by_itself(const Object& root) {
    // The dragon's flight has an end of its own.
    if (root.get<Lifetime>() || root.get<EnemyProjectile>() || root.get<DogDragon>()) return true;
    if (const auto bullet = root.get<Projectile>()) return !bullet->Melee;
    const auto ally = root.get<Friend>();
    return ally && ally->stayTime != 0;
}

bool hurts_or_helps(const Object& root) {
    return holds<Melee>(root) || holds<Friend>(root);
}

TEST_F(Wiring, EveryHitBoxAndSummonThatAnAttackPlacesGoesByItself) {
    std::set<const Object*> placed;
    for (const auto& [name, tree] : everything())
        each_object(*tree, [&](const Object& object, bool) {
            if (const auto skill = object.get<Skill>(); skill && skill->Melee) placed.insert(&*skill->Melee);
            if (const auto bullet = object.get<Projectile>())
                for (const Template<Object>& spawn : bullet->hitSpawn) placed.insert(&*spawn);
        });
    EXPECT_GT(placed.size(), 20u);
    for (const Object* attack : placed)
        EXPECT_TRUE(!hurts_or_helps(*attack) || ends_by_itself(*attack)) << attack->path();
}

/// A story that lets the hero walk in first, and takes hold only when its entry is called.
bool lets_the_hero_walk_in(std::string_view script) {
    return script == "FinalCutScene1";
}

TEST_F(Wiring, AScriptThatHoldsTheHeroFromTheStartKeepsTheOpeningFromLettingGo) {
    int held = 0;
    for (const auto& [name, tree] : scenes()) {
        bool script = false;
        Ref<StageManager> stage;
        each_object(*tree, [&](const Object& object, bool on) {
            if (!stage) stage = object.get<StageManager>();
            for (const auto& component : object.components())
                script |= on && !lets_the_hero_walk_in(component->type().name) &&
                          (component->type().name == "TutorialManager" ||
                           component->type().name.find("CutScene") != std::string_view::npos);
        });
        if (!stage || !script) continue;
        ++held;
        EXPECT_FALSE(stage->AutoStart) << name;
    }
    EXPECT_GE(held, 1);
}

/// The parts of a stage whose objects go by themselves, or when their foe falls, with all that hangs below them.
bool goes_by_itself(const Object& object) {
    return object.get<Enemy>() || object.get<Lifetime>() || object.get<Disappear>() || object.get<ObjectPacker>() ||
           object.get<DestroyFunction>() || object.get<Projectile>() || object.get<EnemyProjectile>() ||
           object.get<Friend>();
}

TEST_F(Wiring, NoChestHangsUnderAnObjectThatGoesByItself) {
    int chests = 0;
    for (const auto& [name, tree] : scenes()) {
        std::set<const Object*> goals;
        each_object(*tree, [&](const Object& object, bool) {
            if (object.get<Goal>() || object.get<EventGoal>() || object.get<ArenaGoal>()) goals.insert(&object);
            if (const auto stage = object.get<StageManager>(); stage && stage->Chest)
                goals.insert(&stage->Chest->object());
        });
        for (const Object* chest : goals) {
            ++chests;
            for (Ref<Object> above = chest->parent(); above; above = above->parent())
                EXPECT_FALSE(goes_by_itself(*above)) << name << ": " << chest->path() << " goes with " << above->path();
        }
    }
    EXPECT_GT(chests, 20);
}

/// Whether a panel hands the focus to one of its controls when it opens, itself or through a panel inside it. One
/// without controls has nothing to hand it to.
bool hands_on_the_focus(const Object& root) {
    bool controls = false, told = false;
    each_object(root, [&](const Object& object, bool on) {
        if (!on) return;
        controls |= bool(object.get<Selectable>());
        if (const auto panel = object.get<Panel>()) told |= bool(panel->first_focus);
    });
    return told || !controls;
}

TEST_F(Wiring, EveryPanelSaysWhereTheFocusGoes) {
    int panels = 0;
    for (const auto& [name, tree] : everything())
        each_object(*tree, [&](const Object& object, bool) {
            if (!object.get<Panel>()) return;
            ++panels;
            EXPECT_TRUE(hands_on_the_focus(object)) << name << ": " << object.path();
        });
    EXPECT_GT(panels, 40);
}

TEST_F(Wiring, NoWaveWaitsForAnEnemyThatGoesByItself) {
    int enemies = 0;
    for (const auto& [name, tree] : everything())
        each_object(*tree, [&](const Object& object, bool) {
            if (const auto wave = object.get<Wave>())
                for (const Ref<Enemy>& enemy : wave->enemiesToEnable) {
                    ++enemies;
                    EXPECT_EQ(enemy->autoDieTime, 0) << name << ": " << enemy->path();
                }
        });
    EXPECT_GT(enemies, 20);
}

TEST_F(Wiring, EveryFoeAndPickupIsSeenAndHeardAsItComesAndGoes) {
    int foes = 0, pickups = 0;
    for (const auto& [name, tree] : everything())
        each_object(*tree, [&](const Object& object, bool) {
            if (const auto wave = object.get<Wave>()) {
                // A boss comes with an entrance of its own.
                const bool bosses =
                    std::ranges::all_of(wave->enemiesToEnable, [](const Ref<Enemy>& enemy) { return enemy->isBoss; });
                EXPECT_TRUE(wave->spawnEffect || bosses) << name << ": " << object.path();
                for (const Ref<Enemy>& enemy : wave->enemiesToEnable) {
                    ++foes;
                    EXPECT_TRUE(enemy->enemyHit && enemy->enemyDie && enemy->effectToInstantiate)
                        << name << ": " << enemy->path();
                }
            }
            if (const auto pickup = object.get<Touchable>()) {
                ++pickups;
                EXPECT_FALSE(pickup->getSounds.empty()) << name << ": " << object.path();
            }
            const auto item = object.get<Items>();
            EXPECT_TRUE(!item || item->Effect) << name << ": " << object.path();
        });
    EXPECT_GT(foes, 20);
    EXPECT_GT(pickups, 10);
}

} // namespace
