/*
 * Runs the credits as one coroutine of tweens and waits, from the first view of the world to the
 * change of scene. This object is the camera rig and carries the framing, while Cam moves in local
 * depth, so both can travel at once. Scene roots are swapped only once the cover is opaque. Many
 * waits are matched to tweens started earlier, so changing one duration means retiming its
 * neighbours.
 */
#include "game/cutscenes/endings/credit_cut_scene.h"

#include "engine/platform/review.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_list.h"
#include "game/core/motion/chasing_target.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/cutscenes/endings/curtain.h"
#include "game/cutscenes/story/story.h"
#include "game/menus/main_menu_manager.h"

using namespace story;
using endings::closing_titles;
using endings::fade_cover;
using endings::shake;

DESCRIBE(CreditCutScene, CreditMusic, Cam, CamShake, CamPoint, titleText, Cover, Friends, Scene1, Scene2, Scene3,
         Final1, Final2, Normals, Characters, DefusionSound, ImpactSound, CheerSound, FireworksSound, StartSound,
         Fishes, KerberosPoint, KerberosDragon, PlayerWarpEffects, Fireworks, Map, Particles, Credits, Congratulations,
         LogoImages, LogoTexts, EndingA, EndingB)

namespace {

Dice looks{33};

// Keeps the size and draws only the sign: 720 comes back as 720 or -720.
float either_way(float degrees) {
    return looks.whole(0, 2) == 0 ? degrees : -degrees;
}

} // namespace

Routine CreditCutScene::ShowCutScene() {
    co_await seconds(2.5f);
    sound().ChangeMusic(CreditMusic);
    sound().Loop = true;
    co_await seconds(3);

    titleText->set_active(true);
    titleText->text.clear();
    tween::type(titleText, text::get("Place/RestoredKelmoWorld"), 1);
    // Six seconds is the sum of the next two waits, 4 and 2, so this flight ends as the one to the
    // second point starts.
    tween::move(*this, CamPoint[0]->position(), 6);
    fade_cover(Cover, 0, 4);
    co_await seconds(4);
    titleText->set_active(false);
    Friends->set_active(true);
    co_await seconds(2);
    tween::move(*this, CamPoint[1]->position(), 10);
    co_await seconds(10);

    fade_cover(Cover, 1, 0.5f);
    co_await seconds(0.5f);
    Scene1->set_active(false);
    Scene2->set_active(true);
    // A tween still running on the rig would pull it away from the position set next.
    tween::kill_transform(*this);
    set_position(CamPoint[2]->position());
    co_await seconds(0.5f);

    Cam->set_local_position(vec3(vec2(Cam->local_position()), -10));
    fade_cover(Cover, 0, 0.5f);
    // Twenty seconds is the sum of the waits before the rig's next vertical move: 3 + 2 + 14 + 1.
    tween::move_local_y(*this, 0, 20).ease(Ease::OutQuad);
    tween::move_local_y(Characters, 0, 20).ease(Ease::OutQuad);
    co_await seconds(3);

    Defuse();
    co_await seconds(2);

    tween::move_local_z(Cam, -45, 15);
    // Heroes 3 to 5 stop at -3 and the others at -5, after 13 to 15 seconds. They have settled by
    // the time the bobbing below reads their heights, 15 seconds on.
    for (int index = 0; index < Normals.size(); ++index)
        tween::move_local_y(Normals[index], index >= 3 && index <= 5 ? -3.f : -5.f, 15 - looks.real(0, 2));
    co_await seconds(14);
    Fireworks->set_active(true);
    co_await seconds(1);

    tween::move_local_z(Cam, -25, 5);
    tween::move_y(*this, 3, 5);
    for (const Ref<ChasingTarget>& fish : Fishes) {
        fish->Target = {};
        tween::rotate_local(fish, fish->position().x >= position().x ? 180.f : 0.f, 1);
        tween::move_local_y(fish, fish->local_position().y + looks.real(1.5f, 2.5f), 1)
            .ease(Ease::InOutSine)
            .delay(looks.real(0, 1))
            .loops(Tween::forever, Loop::BackAndForth);
    }
    // Each hero starts 0.1 seconds after the one before, so hero 3 lags hero 0 by 0.3 and the row
    // moves as a wave.
    for (int index = 0; index < Normals.size(); ++index)
        tween::move_local_y(Normals[index], Normals[index]->local_position().y + 5, 1)
            .ease(Ease::InOutSine)
            .delay(index * 0.1f)
            .loops(Tween::forever, Loop::BackAndForth);
    for (const Ref<Text>& words : Congratulations) {
        words->set_active(true);
        tween::fade(words, 1, 1.5f);
    }
    sound().PlaySound(CheerSound);
    sound().PlaySound(FireworksSound);
    sound().PlaySound(StartSound);
    shake(CamShake, 2, 1);
    co_await seconds(7.5f);
    tween::fade(Congratulations, 0, 1.5f);
    co_await seconds(2.5f);

    KerberosDragon->set_active(true);
    sound().PlaySoundHalf(ImpactSound);
    shake(CamShake, 1, 1);
    for (const Ref<ChasingTarget>& fish : Fishes) fish->Target = KerberosPoint;
    co_await seconds(2);
    tween::move_x(*this, KerberosPoint->position().x, 2.5f);
    tween::move_local_z(Cam, -35, 5);
    co_await seconds(6.5f);

    fade_cover(Cover, 1, 0.5f);
    co_await seconds(0.5f);
    Scene2->set_active(false);
    Scene3->set_active(true);
    tween::move_local_z(Cam, -35, 5);
    tween::kill_transform(*this);
    set_position(CamPoint[3]->position());
    co_await seconds(0.5f);

    fade_cover(Cover, 0, 0.5f);
    // The climb outlasts what follows: the titles begin at 55 seconds, with 5 seconds of credits
    // still to roll, and take 17, which leaves 3 seconds of climb while a key is awaited.
    tween::move_y(*this, 70, 75);
    Particles->set_active(false);
    Map->set_active(false);
    RollCredits(60);
    co_await seconds(55);

    Routine titles = closing_titles(EndingA, EndingB, LogoImages, LogoTexts);
    co_await titles;

    co_await any_key();
    fade_cover(Cover, 1, 2.5f);
    MainMenuManager::MainMenuTarget = MainMenuPages::TitleMenu;
    // A count of 0 selects the message scene, whose key is set before leaving; any other count
    // goes straight to the menu.
    const bool first_completion = game().gameData.newGameCount == 0;
    if (first_completion) MainMenuManager::ClickAnyKeyShowed = false;
    co_await seconds(2.5f);
    if (first_completion) {
        MessageManager::MessageKey = "UnlockedExtraMenu";
        engine::review::request();
        endings::leave_for(message_scene);
    } else {
        endings::leave_for(MainMenuManager::scene);
    }
}

void CreditCutScene::Defuse() {
    Final1->set_active(false);
    Final2->set_active(false);
    for (const Ref<DynamicProfileImage>& hero : Normals) {
        // Read before the hero is moved to the origin, since the place it holds now is where the
        // tween must bring it back to.
        const vec3 place = hero->local_position();
        hero->set_local_position(vec3(0));
        hero->set_active(true);
        tween::move_local(hero, place, 1 + looks.real(0, 1));
        hero->set_local_angle(either_way(float(looks.whole(0, 360))));
        tween::turn_to(hero, either_way(720), 15 - looks.real(0, 2));
    }
    for (const Ref<Object>& effect : PlayerWarpEffects) effect->set_active(true);
    tween::move_local_z(Cam, -20, 1);
    shake(CamShake, 2, 1);
    sound().PlaySoundHalf(DefusionSound);
}

void CreditCutScene::RollCredits(float time) {
    // Only the part that does not fit has to scroll: content 3000 high in a view of 1000 rolls
    // 2000. Content shorter than the view gives 0 and stays still.
    const float range = std::max(Credits->content->area().size().y - area_of(*Credits).size().y, 0.f);
    Credits->scrolled = 0;
    tween::field(Credits, Credits->scrolled, range, time).ease(Ease::Linear);
}
