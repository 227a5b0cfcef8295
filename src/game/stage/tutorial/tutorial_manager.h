#pragma once

#include "game/prelude.h"

class Items;
class Wave;

/// The tutorial's script: moving, jumping, aiming and two waves. Every lesson waits for the player.
class TutorialManager : public Component {
public:
    Ref<Object> MovePad, MoveHand, MoveText;
    Ref<Transform> MoveEndTransform;
    /// Two marks for where items are about to appear.
    List<Ref<Particles>> tutorialEffects;
    /// Two for the move lesson, then one for the jump lesson.
    List<Ref<Items>> TutorialItems;
    /// Holds the jump button, which the screens switch by themselves.
    Ref<Object> JumpPad;
    Ref<Object> JumpText;
    Ref<Wave> EnemyWave1, EnemyWave2;
    Ref<Object> AttackJoyStick, AttackHand, AttackText;
    Ref<Image> AttackImage;
    Ref<Transform> AttackEndTransform;
    /// Says what the lesson under way waits for.
    Ref<Object> GoalCard;
    Ref<Text> GoalText;
    int PageNumber = 0;

    /// The notice about input devices, on the clear screen.
    Routine Warning();
    void ClickTutorialContinueButton();

private:
    void on_start() override;

    Routine Tutorial();
    Routine MoveLesson();
    Routine JumpLesson();
    Routine AimLesson();
    Routine OfferItems(int first, int count);
    static Routine Announce(Ref<Wave> wave);
    void ShowGoal(const char* term);
    static void Graduate();
};
