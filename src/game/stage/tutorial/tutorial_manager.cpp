/*
 * Runs the tutorial as one long routine that awaits the move, jump and aim lessons and then two
 * enemy waves, strictly in that order. Each step goes on only after an input, a taken item or a
 * beaten wave, while the goal card tells the player what is awaited. Graduate then records the
 * result and clears the stage. The input device notice is a separate routine that works on the
 * UIManager's clear screen.
 */
#include "game/stage/tutorial/tutorial_manager.h"

#include "engine/input/input.h"
#include "engine/render/effects/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/message/message_manager.h"
#include "game/core/services/achievement_manager.h"
#include "game/stage/pickups/items.h"
#include "game/stage/player/player.h"
#include "game/stage/player/skill.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/tutorial/captions.h"
#include "game/stage/waves/wave.h"

DESCRIBE(TutorialManager, MovePad, MoveHand, MoveText, MoveEndTransform, tutorialEffects, TutorialItems, JumpPad,
         JumpText, EnemyWave1, EnemyWave2, AttackJoyStick, AttackHand, AttackText, AttackImage, AttackEndTransform,
         GoalCard, GoalText, PageNumber, Warning, ClickTutorialContinueButton)

void TutorialManager::on_start() {
    const OptionData& options = GameManager::instance->optionData;
    if (options.diagonalPad) MoveText->set_local_y(160);
    MirrorIfLeftHanded(JumpText);
    MirrorIfLeftHanded(AttackText);
    JumpPad->set_local_y(0);
    if (options.leftHanded) UIManager::FlipControls(JumpPad);
    start(Tutorial());
}

Routine TutorialManager::Tutorial() {
    CameraManager& camera = *CameraManager::instance;
    co_await next_frame();
    JumpPad->set_active(false);
    StageManager::Member()->stop = true;
    co_await seconds(2.5f);
    // Member() is asked again after the wait, as it gives whoever is current now.
    StageManager::Member()->stop = false;

    co_await MoveLesson();
    co_await JumpLesson();

    // A moment to breathe after the last snack, before the first foes come.
    co_await seconds(EnemyWave1->delay);
    // Announcing and spawning are called apart instead of through Wave::Arrive, which leaves room
    // to change the goal card between them.
    co_await Announce(EnemyWave1);
    ShowGoal("Tutorial/Goal/FirstWave");
    EnemyWave1->SpawnAll();
    camera.zoom = 40;
    camera.addY = 10;
    co_await seconds(1);
    co_await AimLesson();
    co_await until([this] { return EnemyWave1->Defeated(); });

    // Follows directly on the first wave's defeat; the second wave's own delay isn't waited for
    // here.
    co_await Announce(EnemyWave2);
    ShowGoal("Tutorial/Goal/SecondWave");
    camera.addY = -5;
    EnemyWave2->SpawnAll();
    co_await until([this] { return EnemyWave2->Defeated(); });

    camera.addY = 5;
    ShowGoal(nullptr);
    Graduate();
}

Routine TutorialManager::MoveLesson() {
    MovePad->set_active(true);
    tween::move_local_x(MoveHand, MoveEndTransform->local_position().x, 1.5f)
        .ease(Ease::InOutSine)
        .loops(Tween::forever, Loop::BackAndForth);
    // Either direction will do, since the axis is nonzero both ways.
    co_await until([] { return input::axis("Move") != 0; });
    MoveHand->set_active(false);
    MoveText->set_active(false);
    ShowGoal("Tutorial/Goal/Snacks");
    co_await OfferItems(0, 2);
}

Routine TutorialManager::JumpLesson() {
    ShowGoal(nullptr);
    JumpPad->set_active(true);
    tween::move_local_by(JumpText, {0, 50}, 1.5f).ease(Ease::InOutSine).loops(Tween::forever, Loop::BackAndForth);
    co_await until([] { return input::axis("Jump") != 0; });
    JumpText->set_active(false);
    ShowGoal("Tutorial/Goal/HighSnack");
    co_await OfferItems(2, 1);
    ShowGoal(nullptr);
}

Routine TutorialManager::OfferItems(int first, int count) {
    for (int index = 0; index < count; ++index) {
        // Off first, or a mark that has played before would not play again.
        tutorialEffects[index]->set_active(false);
        // Marks are counted from 0 and items from `first`: OfferItems(2, 1) puts mark 0 on item 2.
        // So `count` can't exceed the number of marks.
        tutorialEffects[index]->set_position(TutorialItems[first + index]->position());
        tutorialEffects[index]->set_active(true);
    }
    // The first mark's duration stands for all of them; the items appear half a second after it
    // has run out.
    co_await seconds(tutorialEffects[0]->duration + 0.5f);
    for (int index = first; index < first + count; ++index) TutorialItems[index]->set_active(true);
    // The items may be taken in any order. A reference turns empty when its item is gone, so the
    // routine passes this loop only after the last one.
    for (int index = first; index < first + count; ++index) co_await until([&] { return !TutorialItems[index]; });
}

Routine TutorialManager::Announce(Ref<Wave> wave) {
    wave->SpawnEffects();
    if (wave->spawnEffect) co_await seconds(wave->spawnEffect->duration);
}

// Null hides the card and leaves its old term in place, which isn't seen until the next goal
// replaces it.
void TutorialManager::ShowGoal(const char* term) {
    if (term) GoalText->term = term;
    GoalCard->set_active(term != nullptr);
}

Routine TutorialManager::AimLesson() {
    // Whoever comes by the help button brings a hero who can die.
    co_await until([] { return bool(StageManager::Member()); });
    // Has to come before the tween below, which reads the end position once, when it is made.
    MirrorIfLeftHanded(AttackEndTransform);
    // Needs a skill in the member's first slot, as the icon is read without a check.
    AttackImage->image = StageManager::Member()->spawnedSkills[0]->skillIcon;
    AttackJoyStick->set_active(true);
    tween::move_local_x(AttackHand, AttackEndTransform->local_position().x, 3.5f)
        .ease(Ease::OutSine)
        .loops(Tween::forever);

    const auto show_hint = [this](bool on) {
        AttackHand->set_active(on);
        AttackText->set_active(on);
    };
    float push = 0;
    for (bool fired = false; !fired;) {
        // Tested before `push` is read anew, because a released stick may already be back at the
        // centre. A push of 0.6 in the last frame counts as a shot even if the axis now reads 0; a
        // release after 0.1 doesn't.
        fired = input::released("Skill0") && push >= 0.25f;
        push = StickPush("Skill0");
        // The hint goes at a push above 0.2, a little before the 0.25 that a shot needs, and
        // returns if the stick falls back without one.
        show_hint(push <= 0.2f && !fired);
        co_await next_frame();
    }
}

void TutorialManager::Graduate() {
    GameManager& game = *GameManager::instance;
    // In a new game the story's opening leads to the selected stage, which would be this one again.
    if (game.gameData.newGameCount == 0 || !StageManager::instance->useTutorialCharacters())
        MessageManager::MessageKey = "StartStory";
    // The aim lesson has covered the first skill, so its caption switches itself off and no longer
    // holds up those of the later slots. Both flags must be set before the save.
    game.optionData.tutorialEnd = game.optionData.weaponTutorial1End = true;
    game.SaveOptionData();
    AchievementManager::instance->UpdateAcievements();
    StageManager::instance->GameClear();
}

Routine TutorialManager::Warning() {
    UIManager& screens = *UIManager::instance;
    ++PageNumber;
    screens.resultText->text.clear();
    screens.acceptButton->set_active(false);
    tween::type(screens.stageClearText, text::get("Tutorial/AboutControls"), 1);
    screens.PlayRandomButtonSounds();
    co_await seconds(1);
    tween::type(screens.resultText, text::get("Tutorial/InputDeviceTutorial"), 2);
    co_await seconds(2.5f);
    screens.acceptButton->set_active(true);
}

void TutorialManager::ClickTutorialContinueButton() {
    UIManager::instance->ClickHome();
}
