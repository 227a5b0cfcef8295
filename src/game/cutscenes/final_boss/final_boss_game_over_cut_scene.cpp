/*
 * Plays one long routine, started on creation, that carries a lost fight from the chains to the
 * menu, while on_frame keeps easing the bubbles with whatever bubbleTime the routine last set. The
 * records shape it: earlier defeats speed up the opening and pick the tip. The defeat is saved
 * near the end, before the buttons appear, and GoRetry and GoHome then lead out of the scene.
 */
#include "game/cutscenes/final_boss/final_boss_game_over_cut_scene.h"

#include "engine/tween/tweener.h"
#include "engine/ui/text/terms.h"
#include "game/cutscenes/final_boss/bubbles.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/allies/lasthale.h"
#include "game/stage/objects/chain.h"

using namespace story;

DESCRIBE(FinalBossGameOverCutScene, Progress, Phase, ProgressVal, mainCam, Cover, Chains, Enemies, Dialogue, Dash,
         Laugh, Particle, endColor, gameOverText, continueText, tipText, GameOverButtons, gameOverMenu, SpoutTweens,
         BackGroundTweens, SpoutParticles, bubbleTime, EnemyHealth, ProgressText, ProgressBar, ClickRetry, ClickHome,
         SetProgressText)

namespace {

/// The speed at which a defeat after the very first runs its chains and bubble.
constexpr float hurried_speed = 5;

} // namespace

void FinalBossGameOverCutScene::on_create() {
    Lasthale::HalfDamage = false;
    start(GameOverCutScene());
}

void FinalBossGameOverCutScene::on_frame() {
    ease_bubbles(SpoutTweens, BackGroundTweens, SpoutParticles, bubbleTime);
}

void FinalBossGameOverCutScene::SetProgressText() {
    ProgressText->text = fmt::format("{} %", ProgressVal);
}

Routine FinalBossGameOverCutScene::GameOverCutScene() {
    GameManager& manager = game();
    co_await seconds(0.5f);
    // finalBossDieCount is raised further down, so here it still holds the earlier defeats: 0 on
    // the first one.
    if (manager.optionData.finalBossDieCount != 0 || manager.gameData.newGameCount != 0)
        manager.gameSpeed = hurried_speed;
    tween::fade(Cover, 0, 1);
    co_await seconds(3);

    sound().PlaySound(Laugh);
    tween::move_local_y(*this, local_position().y - 3, 1.5f);
    bubbleTime = 1;
    Dialogue->set_active(false);

    for (int i = 0; i < Chains.size(); ++i) {
        Chains[i]->Bind();
        tween::shake_position(mainCam, {.strength = vec3(0.5f, 0.5f, 0)}, 0.1f).loops(2, Loop::BackAndForth);
        // Enemies may be shorter than Chains; a chain without an enemy at its index still binds
        // and shakes the camera.
        if (Enemies.has_index(i)) Enemies[i]->set_active(true);
        co_await seconds(0.5f);
        sound().PlaySound(Dash);
    }

    Particle->set_active(true);
    Cover->color = endColor;
    for (int step = 0; step < 100; ++step) {
        Particle->start_size += 1;
        co_await seconds(0.03f);
    }
    tween::fade(Cover, 1, 2);
    co_await seconds(2);

    Particle->set_active(false);
    manager.FixGameSpeed();
    gameOverText->text.clear();
    tween::type(gameOverText, text::get("GameUI/GMOV"), 1, tween::Scramble::Printable);
    co_await seconds(0.5f);

    continueText->set_active(true);
    continueText->text.clear();
    tween::type(continueText, text::get("GameUI/Continue") + " ?", 1, tween::Scramble::Printable);
    co_await seconds(1);

    EnemyHealth->set_active(true);
    ProgressVal = 100;
    SetProgressText();
    tween::number(*this, 100, float(Progress), 1, [this](float value) {
        ProgressVal = round_to_int(value);
        SetProgressText();
    });
    // Progress is a percentage while the bar takes a fraction: 37 counts the text down from 100 to
    // 37 and fills the bar to 0.37.
    tween::fill(ProgressBar, float(Progress) / 100, 1);
    co_await seconds(1.5f);

    const List<std::string> tips = text::lines("Story/Final13GameOver");
    const std::string& tip = tips[TipLine(manager.optionData.finalBossDieCount)];
    for (const Ref<Text>& widget : tipText) {
        widget->text.clear();
        tween::type(widget, tip, 2, false);
    }
    co_await seconds(1.5f);

    // Tells the intro's CountVisit that this fight was settled; left set, the next visit would be
    // taken as fled.
    manager.optionData.onFinalBossFight = false;
    manager.optionData.finalBossDieCount += 1;
    manager.SaveOptionData();
    co_await seconds(1);
    GameOverButtons->set_active(true);
}

void FinalBossGameOverCutScene::Unpause() {
    GameManager& manager = game();
    manager.RefreshTimeScale();
}

Routine FinalBossGameOverCutScene::GoRetry() {
    sound().ChangeMusic({});
    gameOverMenu->set_active(false);
    co_await real_seconds(1);
    Unpause();
    // Two scenes back is the intro, which reaches this scene with exit_by(2) on the fled path.
    game().ChangeSceneBy(-2);
}

Routine FinalBossGameOverCutScene::GoHome() {
    gameOverMenu->set_active(false);
    co_await next_frame();
    Unpause();
    game().ChangeSceneTo(1);
}
