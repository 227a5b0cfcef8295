/*
 * Plays a stage through the gamepad. In each frame `act` either fights, while the member can be
 * controlled and time runs, or lets go of the controls, and then presses on through texts. The
 * costly part, looking, charting and choosing, happens in `think` every 12 frames; steering and
 * holding a skill go on in the frames between. A newcomer gets the same plans from an older view
 * of things and with aim that is slightly off.
 */
#include "playtest/bot/bot.h"

#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/ui/focus.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/stage_manager.h"

namespace playtest {
namespace {

// In frames. A thought comes every fifth physics step, so that what has moved between two gives a true speed.
constexpr int thinking_time = 12, planning_time = 2 * thinking_time;
// The extra frame matters: a skill chosen at frame 0 is held through frame 24, so the thought at
// 24 can still correct the aim before the release. By the thought at 36, `aiming_` is -11, below
// -10, and the next skill may follow.
constexpr int aiming_time = 2 * thinking_time + 1, time_between_skills = 10, reading_time = 48;
constexpr float seconds_between_changes = 4;
/// A foe that keeps out of the first skill's reach for this long, by diving away or by fading out, calls for the member
/// who reaches further.
constexpr float seconds_out_of_reach = 3.5f, closing_distance = 6;

bool ready(const Ref<Skill>& skill) {
    return skill && skill->live() && skill->actualCoolDown == 0;
}

// Ultimate characters draw on one shared pool, so their own health says nothing. The casts keep
// the division from being a whole-number one.
float health_share(const Player& hero) {
    const StageManager& stage = *StageManager::instance;
    return stage.useUltimateCharacters() ? float(stage.sharedHealth) / float(stage.sharedMaxHealth)
                                         : float(hero.health) / float(hero.maxHealth);
}

Pad button_of(int skill) {
    return input::binding(fmt::format("Skill{}", skill)).pad.front();
}

// Without a first skill the reach is 0, and foes count as within reach by the closing distance
// alone.
float reach_of(const Player& member) {
    return member.spawnedSkills[0] ? Weapon(*member.spawnedSkills[0]).furthest : 0;
}

} // namespace

Bot::Bot(const Newcomer& newcomer) : newcomer_(newcomer), dice_(newcomer.seed) {}

// Otherwise the controls held last would stay pressed after the bot is gone.
Bot::~Bot() {
    let_go();
}

// Feeds changes only. `pad_` has to match what was fed, so the bot's pad input must go through
// here.
void Bot::set(Pad control, float value) {
    if (std::exchange(pad_[std::size_t(control)], value) != value) input::feed::pad(control, value);
}

void Bot::remember() {
    if (!newcomer_) return;
    // The true sight is stored before the late view replaces it below; the other way round, the
    // delay would add up.
    glimpses_.push_back({frame_, sight_.dangers, sight_.enemies});
    // With a delay of 30 frames and glimpses from frames 100, 112, 124 and 136, `late` is 106 at
    // frame 136, and the glimpse from 100 is used: the newest that is old enough. Early on, the
    // oldest there is has to do.
    const int late = frame_ - round_to_int(newcomer_->reaction / timing::frame_length);
    while (glimpses_.size() > 1 && glimpses_[1].frame <= late) glimpses_.pop_front();
    // What has gone since is forgotten; the warnings are painted on the world, and seen as they are.
    const auto late_view = [](const std::vector<Thing>& then, std::vector<Thing>& now) {
        std::vector<Thing> seen;
        for (const Thing& thing : now)
            if (!thing.collider) seen.push_back(thing);
        // A thing with a collider that has turned up since that glimpse stays unseen until a later
        // glimpse brings it.
        for (const Thing& thing : then)
            if (thing.collider) seen.push_back(thing);
        now = std::move(seen);
    };
    late_view(glimpses_.front().dangers, sight_.dangers);
    late_view(glimpses_.front().enemies, sight_.enemies);
}

vec2 Bot::rough(vec2 aim) const {
    if (!newcomer_) return aim;
    // Turns the aim by `slip_` radians and keeps its length.
    const float cos = std::cos(slip_), sin = std::sin(slip_);
    return {aim.x * cos - aim.y * sin, aim.x * sin + aim.y * cos};
}

void Bot::let_go() {
    for (int control = 0; control < pad_count; ++control) set(Pad(control), 0);
}

void Bot::act() {
    ++frame_;
    const Ref<Player> hero = StageManager::Member();
    if (hero && hero->InControl() && timing::scale() > 0) {
        // The exchange makes the release happen once, in the first frame without control. It also
        // sets the count to 0, so the bot thinks at once when control returns.
        fight(*hero);
    } else if (std::exchange(fighting_, 0) > 0) {
        aiming_ = 0;
        let_go();
    }
    read_on();
}

void Bot::read_on() {
    set(Pad::South, frame_ % reading_time < 4 && (fighting_ == 0 || focus::current()));
}

void Bot::fight(const Player& hero) {
    set(Pad::North, 0);
    // North was let go just above, so a press made in this thought lasts one frame. The count goes
    // up afterwards, which makes the first frame of a fight a thinking one.
    if (fighting_ % thinking_time == 0) think(hero);
    ++fighting_;

    const Pilot::Steering steering = pilot_.steer(hero, chart_);
    set(Pad::LeftX, steering.move);
    set(Pad::LeftTrigger, steering.rise);
    work_skill();
}

void Bot::think(const Player& hero) {
    // The order counts: the chart, the errands and the pilot must work from the late view that
    // `remember` leaves in `sight_`.
    sight_.look(hero.position());
    remember();
    const float reach = reach_of(hero) + closing_distance;
    if (std::ranges::any_of(sight_.enemies,
                            [&](const Thing& enemy) { return enemy.distance(hero.position()) < reach; }))
        last_in_reach_ = timing::now();
    if (fighting_ % planning_time == 0 && hero.spawnedSkills[0]) {
        chart_.survey(sight_, hero.position());
        errands_.plan(hero, Weapon(*hero.spawnedSkills[0]), sight_, chart_);
    }
    pilot_.think(hero, sight_, chart_);

    if (aiming_ > 0) {
        // If the target is lost while a skill is held, the last aim stays.
        if (const Ref<Skill> skill = hero.spawnedSkills[skill_])
            if (const auto aim = aim_of(*skill, hero)) aim_ = rough(*aim);
    } else if (aiming_ < -time_between_skills) {
        choose_skill(hero);
        // Still not above 0 means that no skill was chosen, so a change can't cut one short.
        if (aiming_ <= 0 && wants_change(hero)) {
            set(Pad::North, 1);
            last_change_ = timing::now();
        }
    }
}

std::optional<vec2> Bot::aim_of(const Skill& skill, const Player& hero) const {
    const Weapon weapon(skill);
    if (weapon.use == Weapon::Use::Healing) return health_share(hero) < 0.8f ? std::optional(vec2(0, 1)) : std::nullopt;

    std::optional<vec2> best;
    float best_rank = Chart::far;
    const auto consider = [&](const Thing& target, float rank) {
        // The lowest rank wins. A crate 5 away ranks 105: behind an enemy 60 away, but ahead of
        // one 10 away that has been put off, at 210. A target that can't be aimed at leaves the
        // best as it was.
        rank += target.distance(hero.position()) + (errands_.put_off(target) ? 200.f : 0.f);
        if (rank >= best_rank) return;
        if (const auto aim = weapon.aim_at(target, hero.position(), chart_)) {
            best = aim;
            best_rank = rank;
        }
    };
    for (const Thing& enemy : sight_.enemies) consider(enemy, 0);
    if (skill.skillNumber == 0)
        for (const Thing& crate : sight_.crates) consider(crate, 100);
    return best;
}

void Bot::choose_skill(const Player& hero) {
    // Higher slots come first, so the first skill is used when no other is ready and has an aim.
    for (int number = Skill::slots - 1; number >= 0; --number) {
        const Ref<Skill> skill = hero.spawnedSkills[number];
        const auto aim = ready(skill) ? aim_of(*skill, hero) : std::nullopt;
        if (!aim) continue;
        skill_ = number;
        // Rolled once per use, so that corrections while the skill is held keep the same error.
        if (newcomer_) slip_ = dice_.real(-newcomer_->aim_error, newcomer_->aim_error);
        aim_ = rough(*aim);
        aiming_ = aiming_time;
        return;
    }
}

void Bot::work_skill() {
    // Goes on counting below 0, which tells `think` how long ago the skill was released.
    const bool held = aiming_-- > 0;
    set(Pad::RightX, held ? aim_.x : 0);
    set(Pad::RightY, held ? aim_.y : 0);
    set(button_of(skill_), held);
}

bool Bot::wants_change(const Player& hero) const {
    const StageManager& stage = *StageManager::instance;
    if (!stage.CanChange() || timing::now() - last_change_ < seconds_between_changes) return false;
    const Player& partner = *stage.spawnedPlayers[(hero.playerNumber + 1) % stage.spawnedPlayers.size()];
    const float lead = health_share(partner) - health_share(hero);
    // A large gap decides alone: at 0.9 against 0.5 the partner comes in, and the other way round
    // no later reason counts.
    if (std::abs(lead) > 0.3f) return lead > 0;
    // Whoever can't reach what is left hands over to a partner who reaches further.
    if (timing::now() - last_in_reach_ > seconds_out_of_reach && reach_of(partner) > reach_of(hero) + closing_distance)
        return true;
    const auto rested = [](const Player& member) {
        // Adds two yes-or-no values, so it gives 0 to 2 skills that are ready.
        return ready(member.spawnedSkills[1]) + ready(member.spawnedSkills[2]);
    };
    return !sight_.enemies.empty() && rested(partner) > rested(hero);
}

} // namespace playtest
