/*
 * Runs the scene in stages, each started by the one before or by the player. EndFight wakes the
 * component and brings up a chest; GetChest then either clears the stage at once or starts the
 * story, which ends by opening a question. The Yes answer leads on to the second story part and
 * the rain of items, and that last routine saves the records, spawns the stage chest and switches
 * the scene off. DialNumber and the swarm's rings are shared by the stages, so each sets them up
 * for itself.
 */
#include "game/cutscenes/squids/squid_cut_scene.h"

#include "engine/physics/body.h"
#include "engine/ui/button.h"
#include "game/core/motion/flower_rotate.h"
#include "game/core/records/character_data.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/pickups/items.h"
#include "game/stage/titles/boss_name_show_event.h"

using namespace story;

DESCRIBE(SquidCutScene, chestEffect, CenterMap, SideMap, Chest, EndMusic, bonusTimeMusicB, DialogueText,
         DialogueTriangle, Dialogues, DialNumber, FlowerRotates, Question, Squids, NoButton, NoImage, NoText, NameEvent,
         RewardCenters, Treasures, Foods, BouncyMaterial, EndFight, GetChest, ClickYes, ClickNo)

namespace {

/// The Guardian and the Summoner keep their heads still in this scene.
void nod(float angle) {
    // With no member in play member_is gives false, and turn_head then does nothing.
    if (!member_is(characterClass::Guardian, characterClass::Summoner)) turn_head(angle);
}

} // namespace

void SquidCutScene::TurnRings(std::array<float, 3> degrees, float time) {
    // The array holds one angle per ring; a list with fewer rings turns just those it has.
    for (int ring = 0; ring < 3 && ring < FlowerRotates.size(); ++ring)
        tween::turn_by(FlowerRotates[ring], degrees[ring], time);
}

void SquidCutScene::EndFight() {
    // The scene waits switched off until the fight is over.
    set_active(true);
    stage().Clear = true;
    sound().ChangeMusic({});
    camera().zoom = 35;
    start(ChestShowing());
}

Routine SquidCutScene::ChestShowing() {
    // The rise takes 3.25 seconds and the wait below 2.5, so the chest's effect starts while the
    // floor still has 0.75 seconds to go.
    tween::move_y(CenterMap, 5, 3.25f).on_physics_step();
    co_await seconds(2.5f);
    co_await show_fake_chest(Chest, chestEffect);
}

void SquidCutScene::GetChest() {
    GameData& progress = game().gameData;
    // True when this clear completes the three challenges. It has to be tested before
    // clearChallenge2 is set, here or at the end of BonusTime.
    if (!progress.clearChallenge2 && progress.clearChallenge0 && progress.clearChallenge3)
        MessageManager::MessageKey = "PirateKing";
    // The story path returns without touching the records, since BonusTime sets and saves them
    // when it ends.
    if (!game().optionData.challenge2StoryShowed) {
        start(ShowCutScene());
        return;
    }
    // The flag is set either way, but the game is saved only when it was not set before.
    if (first_time(progress.clearChallenge2)) game().SaveGameData();
    screens().GameClear();
}

Routine SquidCutScene::ShowCutScene() {
    // Comes first, as it may have to wait for a member; the camera and head changes below need one
    // held in place.
    co_await hold_member();
    // The story frames the member, whatever height the fight's camera kept.
    camera().dontMoveY = false;
    frame(15, 0, 0);
    co_await seconds(2);

    FlowerRotates[0]->Rotation = 0;
    FlowerRotates[0]->FixRotation = true;
    FlowerRotates[0]->set_active(true);
    co_await seconds(1.5f);

    sound().Loop = false;
    sound().ChangeMusicCertainTime(EndMusic, 38.5f);
    camera().addY = 7;
    camera().zoom = 20;
    turn_head(-20);
    co_await seconds(1.25f);
    // nod leaves the Guardian and the Summoner alone, so their heads are brought back to 0 here
    // and stay there.
    turn_head(member_is(characterClass::Guardian, characterClass::Summoner) ? 0 : 20);
    co_await seconds(1.25f);

    Dialogues = text::lines("Story/Invaders1");
    nod(-15);
    const Voice swarm(DialogueText, DialogueTriangle,
                      {.entrance = Entrance::Faded, .hold = 5, .fade_out = 0.5f, .pause = 1});
    List<std::string> lines(Dialogues.begin() + std::min<int>(DialNumber, Dialogues.size()), Dialogues.end());
    const int first = DialNumber;
    // The one shouted word is large; the line after it is back at the text's own size.
    const float size = DialogueText->size;
    co_await swarm.tell(
        lines,
        [this, first, size](Line& said) {
            const int number = said.number + first;
            DialNumber = number;
            if (number == 10) DialogueText->size = 120;
            if (number == 11) DialogueText->size = size;
            // The marker is switched off at this moment; its alpha must be full by the time prompt
            // shows it.
            DialogueTriangle->color.a = 1;
            // Each squid is squashed at once to 1.5 by 0.5 and eases back to full scale within a
            // second.
            if (number >= 1 && number <= 9)
                for (const Ref<Sprite>& squid : Squids) {
                    squid->set_local_scale({1.5f, 0.5f, 1});
                    tween::scale(squid, 1, 1);
                }
            // Replaces the delivery's hold for this line, which is the time before the marker
            // appears and a press counts.
            said.hold = number == 10 ? 3.f : number == 7 ? 7.5f : 5.f;
            switch (number) {
            case 1:
                FlowerRotates[0]->Rotation = 90;
                FlowerRotates[0]->FixRotation = false;
                tween::turn_by(FlowerRotates[0], 90, 3.5f);
                nod(-10);
                break;
            // One more ring joins on this line and another on the next, while the camera draws
            // back from 20 to 22.5 and then 25. Neighbouring rings turn opposite ways.
            case 2:
                FlowerRotates[1]->set_active(true);
                tween::turn_by(FlowerRotates[0], 90, 3.5f);
                tween::turn_by(FlowerRotates[1], -90, 3.5f);
                nod(-5);
                camera().zoom = 22.5f;
                break;
            case 3:
                FlowerRotates[2]->set_active(true);
                TurnRings({90, -90, 90}, 3.5f);
                nod(5);
                camera().zoom = 25;
                break;
            case 4:
                TurnRings({90, -90, 90}, 3.5f);
                nod(0);
                break;
            case 5:
            case 6: TurnRings({90, -90, 90}, 3.5f); break;
            // Reverses the dance: the signs of both the rotation and the turns are swapped for all
            // rings, with ring 1 still opposed to its neighbours.
            case 7:
                for (const Ref<FlowerRotate>& ring : FlowerRotates) ring->Rotation = -90;
                FlowerRotates[1]->Rotation = 90;
                TurnRings({-90, 90, -90}, 3.5f);
                break;
            case 8: TurnRings({-90, 90, -90}, 3.5f); break;
            case 9: TurnRings({-120, 180, -150}, 3.5f); break;
            case 10:
                for (const Ref<FlowerRotate>& ring : FlowerRotates) {
                    ring->Rotation = 0;
                    ring->RotateSpeed = 5;
                    ring->FixRotation = true;
                }
                break;
            default: break;
            }
        },
        [this](int) { ++DialNumber; });
    DialogueText->size = size;
    Question->set_active(true);
}

void SquidCutScene::ClickNo() {
    // The question stays open with this button dead, so ClickYes is the way on.
    NoButton->interactable = false;
    tween::fade(NoImage, 0, 1);
    tween::fade(NoText, 0, 1);
}

void SquidCutScene::ClickYes() {
    // One answer is enough: a second press would tell the story, and rain, twice.
    if (std::exchange(answered_, true)) return;
    Question->set_active(false);
    // The short way needs both records; if either is missing, the second story part is told first.
    if (game().gameData.clearChallenge2 && game().optionData.challenge2StoryShowed)
        start(BonusTime());
    else
        start(ReadyBonusTime());
}

Routine SquidCutScene::ReadyBonusTime() {
    co_await seconds(1);
    DialNumber = 0;
    Dialogues = text::lines("Story/Invaders2");
    const Voice swarm(DialogueText, DialogueTriangle,
                      {.entrance = Entrance::Faded, .hold = 2.5f, .fade_out = 0.5f, .pause = 1});
    co_await swarm.tell(
        Dialogues, [this](Line&) { DialogueTriangle->color.a = 1; },
        [this](int left) {
            // Undoes the Loop = false of ShowCutScene before the new music is set.
            sound().Loop = true;
            if (left == 1) sound().ChangeMusicCertainTime(bonusTimeMusicB, 57);
            if (left == 2) {
                for (const Ref<FlowerRotate>& ring : FlowerRotates) {
                    ring->Rotation = 90;
                    ring->RotateSpeed = 10;
                    ring->FixRotation = false;
                }
                TurnRings({180, -180, 180}, 2);
                turn_head(0);
            }
            DialNumber = left + 1;
        });

    tween::move_y(SideMap, 5, 5);
    // Linear easing keeps the speed even across loops, and incremental loops carry on from the
    // angle reached instead of jumping back.
    for (int ring = 0; ring < 3 && ring < FlowerRotates.size(); ++ring)
        tween::turn_by(FlowerRotates[ring], ring == 1 ? -360.f : 360.f, 3)
            .ease(Ease::Linear)
            .loops(Tween::forever, Loop::Incremental);
    constexpr float zooms[] = {25, 30, 35}, pauses[] = {1.5f, 1.5f, 2};
    // Sends the rings off from the last to the first, widening the view each time. The pauses add
    // up to 5 seconds, as long as the side floors' move.
    for (int step = 0; step < 3; ++step) {
        const Ref<FlowerRotate> ring = FlowerRotates[2 - step];
        ring->MoveSpeed = 0.25f;
        ring->Distance = 100;
        camera().zoom = zooms[step];
        co_await seconds(pauses[step]);
    }
    for (const Ref<FlowerRotate>& ring : FlowerRotates) ring->set_active(false);
    // Whatever the records say, the story ends in the rain: it is what sets them, and brings the stage chest.
    start(BonusTime());
}

Routine SquidCutScene::BonusTime() {
    // hold_member fixed the game speed, so the normal one is applied before the rain.
    game().ApplyGameSpeed();
    screens().coinText->set_active(true);
    camera().zoom = 35;
    co_await seconds(1);
    NameEvent->set_active(true);
    release_member();

    // Every pass drops each treasure and then each food once, 0.15 seconds apart. Three kinds of
    // each would make 90 items in 13.5 seconds.
    for (int pass = 0; pass < 15; ++pass) {
        for (const bool treasure : {true, false}) {
            for (const Template<Items>& kind : treasure ? Treasures : Foods) {
                const Ref<Transform> center = RewardCenters[dice::whole(0, RewardCenters.size())];
                const Ref<Items> item = clone(kind, center->position() + vec3(float(dice::whole(-4, 4)), 0, 0), 0);
                if (treasure)
                    item->ObscuredCoin = 20000;
                else
                    item->ObscuredHeal = 100;
                // An item without a body keeps its own way of moving; the others fall with five
                // times their gravity.
                if (const Ref<engine::Body> body = item->rb) {
                    body->bounce = BouncyMaterial;
                    body->gravity_scale *= 5;
                    body->drag = 0.25f;
                }
                co_await seconds(0.15f);
            }
        }
    }
    co_await seconds(3.5f);

    // The records are set only after the rain, so leaving the scene earlier means the story is
    // told again. The story flag and the progress are saved by separate calls.
    mark_told(game().optionData.challenge2StoryShowed);
    if (first_time(game().gameData.clearChallenge2)) game().SaveGameData();
    stage().SpawnChest();
    set_active(false);
}
