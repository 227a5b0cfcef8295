/*
 * Plays the plunge from the menu into the selected area and then changes the scene. GameStarting
 * places the divers, takes depth, particles, speed and darkness from a single Dive record, and
 * runs through timed stages as a coroutine. With no area selected it ends before any page change.
 */
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/menus/lobby/destination.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/pages.h"

namespace {

constexpr float shaft_x = 96;
/// How far above or below the middle of the view the divers come from and leave to.
constexpr float off_view = 50;

struct Dive {
    float depth;
    Ref<Object> particles;
    float speed, length;
    /// How dark the water is at the bottom of the dive.
    float darkness;
    bool rising = false;
};

// The area is tested before the level, so Classic and Final ignore the level. Elsewhere level 5
// sinks to -750 in water darkened to 0.8, while level 4 rises to 250 with no darkening.
Dive dive_to(const MainMenuManager& menu, Area area, int level) {
    if (area == Area::Classic) return {-250, menu.FallParticle, 0.5f, 1, 0.6f};
    if (area == Area::Final) return {-1500, menu.SuperFallParticle, 1, 3, 0.95f};
    if (level >= 5) return {-750, menu.SuperFallParticle, 1, 2, 0.8f};
    return {250, menu.RiseParticle->object(), 1, 1, 0, true};
}

} // namespace

Routine MainMenuManager::GameStarting() {
    GameManager& game = *GameManager::instance;
    SoundManager::instance->ChangeMusic({});
    SoundManager::instance->PlaySound(gameStartSound);
    addXSpeed = 10;
    set_all_active(TopSecretShops, false);
    PlaceDivers();
    if (game.currentArea == Area::None) co_return;

    const Dive dive = dive_to(*this, game.currentArea, game.selectedLevelNumber);
    // Risers start 50 below the middle and leave 50 above it; the others leave 50 below.
    if (dive.rising) FallingCharacters->set_local_position(vec3(0, -off_view, 25));
    DivePage->set_position(vec3(shaft_x, dive.depth, 0));
    ChangePageNumberWithoutSound(menu_page::dive);
    tween::move_local_y(FallingCharacters, 0, 1);
    ShakeCamera(3, 1);
    dive.particles->set_active(true);
    speed = dive.speed;
    tween::fade(DeepWater, dive.darkness, dive.length).ease(Ease::OutSine);
    co_await seconds(dive.length);

    FadeCoverIn(1);
    co_await seconds(0.5f);
    tween::move_local_y(FallingCharacters, dive.rising ? off_view : -off_view, 1);
    // The cover needs 1 second and the divers' exit 1 second, so both are done when the scene
    // changes, 2 seconds after the dive's length has passed.
    co_await seconds(1.5f);

    QueueDueTip(game);
    // Read only after QueueDueTip, so a key set there counts here too.
    const bool has_message = MessageManager::MessageKey != "None";
    if (has_message) game.SaveOptionData();
    MainMenuTarget = MainMenuPages::Lobby;
    game.ChangeSceneTo(has_message ? MessageManager::scene : SceneOfSelection(game));
}

void MainMenuManager::PlaceDivers() {
    const GameManager& game = *GameManager::instance;
    const bool alone = game.currentArea == Area::Classic;
    const bool fixed_party = game.currentArea == Area::Final && game.gameData.finalLevel >= 2;
    // The sign is random, so either diver may be higher: with +10, CharacterA is at (-15, 10) and
    // CharacterB at (15, -10).
    const float lead = 10 * dice::sign();
    CharacterA->set_local_position(alone ? vec3(0) : vec3(-15, lead, 0));
    CharacterB->set_local_position(vec3(15, -lead, 0));
    CharacterA->set_active(!fixed_party);
    CharacterB->set_active(!fixed_party && !alone);
    if (fixed_party) set_all_active(FixedCharacters, true);
}
