/*
 * Drives the game: each call of world::frame() advances the clock, runs callbacks and registered
 * systems in a fixed order, and fits in a physics step when one is due. Clock and scene state live
 * in globals here. Loading a scene only notes the request, and the change comes near the end of
 * the frame. The rest makes, clones and finds objects, with search results sorted by serial.
 */
#include "engine/core/dice.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/reflect.h"

#include <fmt/core.h>

namespace engine {
namespace {

// 50 steps to 120 frames: a frame earns 5 ticks and a step costs 12.
constexpr int ticks_per_frame = 5, ticks_per_step = 12;
constexpr int main_menu = 1;

// `scale` is what was last asked for; `frame_scale` is the copy that the current frame uses
// throughout. `ticks` is the credit towards the next physics step.
struct Clock {
    float scale = 1, frame_scale = 1;
    double now = 0;
    std::int64_t frames = 0;
    int ticks = 0;
    bool in_step = false;
} game_clock;

// A non-empty `next_name` means that a change is pending. `requested` keeps the index asked for
// even when `next` falls back to the main menu.
struct SceneState {
    int current = scenes::unnumbered, requested = scenes::unnumbered, next = scenes::unnumbered, loads = 0;
    std::string name, next_name;
} scene;

struct SceneSource {
    std::string (*name_of)(int index) = nullptr;
    Object& (*open)(const std::string& name) = nullptr;
};

// A static inside the function, since Source objects at namespace scope may be constructed before
// this file's globals. The same goes for systems().
SceneSource& scene_source() {
    static SceneSource source;
    return source;
}

std::vector<void (*)()>& systems(world::Phase phase) {
    static std::vector<void (*)()> by_phase[int(world::Phase::Count)];
    return by_phase[int(phase)];
}

void run(world::Phase phase) {
    for (auto system : systems(phase)) system();
}

// The count goes up before the callbacks, so that their moves are stamped as this step's. Starts
// run before that are outside the step; later ones, tweens and the solver belong to it, and
// timing::delta() gives them the step's length.
void physics_step() {
    Lifecycle::run_starts();
    ++detail::step_count;
    game_clock.in_step = true;
    Lifecycle::run_steps();
    detail::update_tweens(true);
    Lifecycle::run_starts();
    run(world::Phase::Solver);
    game_clock.in_step = false;
}

void change_scene() {
    // Taken out first, so that a load requested while the new scene is being set up stays pending
    // for the next frame.
    const std::string name = std::exchange(scene.next_name, {});
    const int index = scene.next;
    // Opened before the old objects go, so an exception here leaves them standing.
    Object& stored = scene_source().open(name);
    Lifecycle::destroy_roots(false);
    scene.name = name;
    scene.current = index;
    ++scene.loads;
    clone_node(stored, {});
    run(world::Phase::SceneLoaded);
}

template <class Test> void collect(Object& object, const Test& test, std::vector<Object*>& found) {
    if (test(object)) found.push_back(&object);
    for (Object* child : object.children()) collect(*child, test, found);
}

template <class Test> std::vector<Object*> objects_where(const Test& test) {
    std::vector<Object*> found;
    for (Object* root : world::roots()) collect(*root, test, found);
    // The walk goes parent before child, which needn't be the order of creation.
    std::ranges::sort(found, {}, &Node::serial);
    return found;
}

} // namespace

float timing::scale() {
    return game_clock.scale;
}

void timing::set_scale(float scale) {
    game_clock.scale = std::max(scale, 0.0f);
}

float timing::delta() {
    return game_clock.in_step ? step() : frame_length * game_clock.frame_scale;
}

float timing::step() {
    return step_length * game_clock.frame_scale;
}

double timing::now() {
    return game_clock.now;
}

// Counted in frames, whatever the time scale: 240 frames are 2 seconds.
double timing::real_now() {
    return double(game_clock.frames) / 120;
}

std::int64_t timing::frame_count() {
    return game_clock.frames;
}

bool timing::in_step() {
    return game_clock.in_step;
}

world::System::System(Phase phase, void (*run)()) {
    systems(phase).push_back(run);
}

void world::frame() {
    ++game_clock.frames;
    game_clock.frame_scale = game_clock.scale;
    game_clock.now += double(game_clock.frame_scale) / 120;

    run(Phase::Input);
    Lifecycle::run_starts();
    run(Phase::Widgets);
    // From 0 the ticks go 5, 10, 15, so the third frame steps and keeps 3; twelve frames make five
    // steps. At scale 0 no ticks are earned and physics stands still. Other scales change a step's
    // length, not the number of steps.
    if (game_clock.frame_scale > 0 && (game_clock.ticks += ticks_per_frame) >= ticks_per_step) {
        game_clock.ticks -= ticks_per_step;
        physics_step();
    }
    Lifecycle::run_frames();
    detail::update_tweens(false);
    detail::resume_routines();
    run(Phase::Animators);
    Lifecycle::run_after_frames();
    detail::resume_end_of_frame_routines();
    run(Phase::Effects);
    Lifecycle::destroy_doomed();
    // Comes after the callbacks and the destruction of doomed objects, so the frame's callbacks
    // all see the old scene. FrameEnd sees the new one.
    if (!scene.next_name.empty()) change_scene();
    run(Phase::FrameEnd);
}

void world::prepare_drawing(float frame_fraction) {
    ++detail::drawing_stamp;
    // With 6 ticks and half a frame passed this is 8.5, a lag of about 0.29. While time stands
    // still the fraction is left out, so the picture does too.
    const float ticks = float(game_clock.ticks) + (game_clock.frame_scale > 0 ? frame_fraction * ticks_per_frame : 0);
    // Slightly negative just before a step is due: movement then carries on at its speed.
    detail::drawing_lag = 1 - ticks / ticks_per_step;
}

void world::reset(std::uint64_t seed) {
    Lifecycle::destroy_roots(true);
    detail::drop_routines();
    detail::drop_tweens();
    game_clock = {};
    // The count goes on, so that whatever keeps pictures or sounds for a scene sees the new run's first one as new.
    scene = {.loads = scene.loads};
    reset_statics();
    dice::seed(seed);
    run(Phase::Reset);
}

void world::run_pending_starts() {
    Lifecycle::run_starts();
}

std::span<Component* const> world::live_components(const Type& type) {
    return type.live;
}

std::span<const Type* const> world::family_of(const Type& type) {
    return type.family;
}

std::vector<Component*> world::find_components(const Type& type) {
    std::vector<Component*> found;
    for (const Type* member : type.family) found.insert(found.end(), member->live.begin(), member->live.end());
    std::ranges::sort(found, {}, &Node::serial);
    return found;
}

void scenes::load(int index) {
    // Lets load(current()) restart a scene that has no number.
    if (index == unnumbered && scene.current == unnumbered && !scene.name.empty()) return load(scene.name);
    scene.requested = index;
    if (scene_source().name_of(index).empty()) {
        log_warning(fmt::format("there is no scene {}; going to the main menu", index));
        index = main_menu;
    }
    scene.next = index;
    scene.next_name = scene_source().name_of(index);
    // Reached when the main menu is missing too. The name is empty by then, so no change is
    // pending.
    if (scene.next_name.empty()) throw ContentError(fmt::format("the content has no scene {}", index));
}

scenes::Source::Source(std::string (*name_of)(int), Object& (*open)(const std::string&)) {
    scene_source() = {name_of, open};
}

// Of several loads in one frame, the last one counts.
void scenes::load(const std::string& name) {
    scene.requested = scene.next = unnumbered;
    scene.next_name = name;
}

int scenes::current() {
    return scene.current;
}

int scenes::requested() {
    return scene.requested;
}

int scenes::loads() {
    return scene.loads;
}

Ref<Object> make_object(std::string name, Node* parent) {
    Object& object = *new Object;
    Lifecycle::set_name(object, std::move(name));
    Lifecycle::link(object, parent ? &parent->object() : nullptr);
    Lifecycle::refresh(object);
    return object;
}

Node& clone_node(Node& original, const Placement& placement) {
    return Lifecycle::clone(original, placement);
}

List<Ref<Object>> find_tagged(std::string_view tag) {
    const auto found = objects_where([&](const Object& object) { return object.active() && object.tag() == tag; });
    return List<Ref<Object>>(found.begin(), found.end());
}

Ref<Object> find_object(std::string_view path) {
    const std::string ending = fmt::format("/{}", path);
    // The slash in front makes whole names match: "Ok" finds "Menu/Ok" but not "Menu/BigOk". The
    // name is compared first to spare most objects the building of a path.
    const auto found = objects_where(
        [&](const Object& object) { return path.ends_with(object.name()) && ("/" + object.path()).ends_with(ending); });
    const auto active = std::ranges::find_if(found, &Node::active);
    // The oldest active match, else the oldest inactive one, else null.
    return active != found.end() ? *active : found.empty() ? nullptr : found.front();
}

} // namespace engine
