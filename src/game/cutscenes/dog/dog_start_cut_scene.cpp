/*
 * Runs the boss's opening as one chain of awaited routines. Starting holds the member, then either
 * goes straight to StartFight when the story was told before, or plays StartCutScene. That routine
 * walks Dialogues by index and ties movements, head turns and waits to line numbers. The last
 * index runs Awakening and then starts StartFight beside itself, so the closing text can fade
 * while the boss name is up. StartFight hands over to FirstPhase and ends by destroying this
 * component.
 */
#include "game/cutscenes/dog/dog_start_cut_scene.h"

#include "game/bosses/dog/dog_phases.h"
#include "game/core/records/character_data.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/player/player.h"
#include "game/stage/titles/boss_name_show_event.h"

using namespace story;

DESCRIBE(DogStartCutScene, FirstPhase, CutSceneMusic, BossMusic, Roaring, Impact, BackGroundBubble, CutSceneName,
         BossName, Dragon, CaveParticle, GuardianStatue, SummonerStatue, DialogueText, DialogueTriangle,
         MagiHealDialogue, Dialogues, EnemyColor, DragonSprites, EyeLights, Head, Jaw, BubbleBlowX)

namespace {

// With 17 story lines this is index 16. The fight after a full story is started from that branch
// alone, so a text with fewer than 17 lines would run out of the loop without reaching it.
constexpr int awakening_line = DogStartCutScene::story_lines - 1;

/// A statue's squash: its height eases to a scale and back, and its width follows a little later.
void squash(Ref<Transform> statue, float scale, float time, int passes, float y_delay, float x_delay) {
    // The pass counts given to this function are 6, 10 and 20. Keep them even: a back-and-forth
    // loop turns round after each pass, so an odd count would leave the statue squashed.
    tween::scale_y(statue, scale, time).loops(passes, Loop::BackAndForth).delay(y_delay);
    tween::scale_x(statue, scale, time).loops(passes, Loop::BackAndForth).delay(x_delay);
}

} // namespace

void DogStartCutScene::BubbleBlowX(float power) {
    // The power is multiplied by this object's x scale, so a mirrored scene blows the other way:
    // power 10 with a scale of -1 gives -10.
    if (BackGroundBubble) BackGroundBubble->velocity_multiplier.x = local_scale().x * power;
}

void DogStartCutScene::Roar(float power) {
    camera().speed = 0.025f;
    BubbleBlowX(power);
    sound().PlaySound(Roaring);
    sound().PlaySound(Impact);
    camera().ShakeCamera(1.5f, 4);
}

void DogStartCutScene::Stomp() {
    clone(CaveParticle, vec3(24, 20, 0));
    sound().PlaySound(Impact);
    camera().ShakeCamera(0.75f, 1.5f);
}

Routine DogStartCutScene::Stomps() {
    // One wait comes before the first stomp and one before each of the other two, so the stomps
    // land at 0.75, 1.5 and 2.25 seconds. There is no wait after the last, and callers add their
    // own.
    co_await seconds(0.75f);
    for (int stomp = 0; stomp < 3; ++stomp) {
        if (stomp > 0) co_await seconds(0.75f);
        Stomp();
    }
}

void DogStartCutScene::GuardianTalk() {
    squash(GuardianStatue, 0.7f, 0.2f, 6, 0, 0.1f);
}

void DogStartCutScene::SummonerTalk(float scale, float time, int passes) {
    squash(SummonerStatue, scale, time, passes, 0, 0.1f);
}

void DogStartCutScene::Exclaim(const std::string& text, float time) {
    MagiHealDialogue->set_active(true);
    // The same text object serves each cry, so its place and alpha are reset before it rises
    // again. The time governs the rise alone; fading in takes a quarter of a second, and fading
    // out is left to the caller.
    MagiHealDialogue->set_position(vec3(0, 0.1f, MagiHealDialogue->position().z));
    MagiHealDialogue->text = text;
    MagiHealDialogue->color.a = 0;
    tween::move_local_y(MagiHealDialogue, 1.5f, time);
    tween::fade(MagiHealDialogue, 1, 0.25f);
}

Routine DogStartCutScene::Starting() {
    co_await hold_member();
    if (game().optionData.challenge5StartStoryShowed) {
        sound().ChangeMusicCertainTime(BossMusic, 5.5f);
        co_await StartFight();
        co_return;
    }
    sound().ChangeMusic(CutSceneMusic);
    co_await StartCutScene();
}

Routine DogStartCutScene::StartCutScene() {
    game().FixGameSpeed();
    // The camera is sent 100 units aside at a high speed, then a tenth of a second later the
    // offset returns to 0 at speed 0.002. That turns the way back into a slow drift over the cave.
    camera().speed = 100;
    camera().zoom = 25;
    camera().addX = 100;
    CutSceneName->set_active(true);
    co_await seconds(0.1f);

    camera().speed = 0.002f;
    camera().zoom = 25;
    camera().addX = 0;
    co_await seconds(3.4f);

    tween::move_local_x(Dragon, 315, 3);
    co_await seconds(0.5f);
    Roar(10);
    co_await seconds(1);
    co_await Stomps();
    camera().speed = 0.2f;
    Dialogues = text::lines("Story/Kerberos1");
    co_await seconds(2.5f);

    magiHeal = member_is(characterClass::Magician, characterClass::Healer);
    const Voice voice(DialogueText, DialogueTriangle, {.entrance = Entrance::Faded, .fade_out = 0.5f, .pause = 0.5f});
    // The cues below depend on the position of each line in the text. Inserting or removing a line
    // there shifts every cue after it, so the numbers here must move along.
    for (int number = 0; number < Dialogues.size(); ++number) {
        DialogueTriangle->set_active(false);
        std::string line = Dialogues[number];
        if (number == 1) {
            // Only those who know the brothers have a word to say here.
            if (!magiHeal) continue;
            voice.show(line);
            SummonerTalk(0.7f, 0.1f, 10);
            turn_head(-10);
            co_await seconds(1.25f);
            // The backslashes keep the question marks apart, because two of them followed by an
            // exclamation mark form a trigraph under older C++ standards.
            Exclaim("?\?\?!!!", 0.25f);
            turn_head(0);
            co_await seconds(0.75f);
            tween::fade(MagiHealDialogue, 0, 0.5f);
        } else if (number == 7) {
            Dragon->set_local_scale(vec3(7, 7, 0));
            tween::move_local_x(Dragon, -315, 2).ease(Ease::Linear);
            co_await seconds(0.25f);
            Roar(-10);
            co_await seconds(0.5f);
            turn_head(0);
            co_await seconds(0.5f);
            co_await Stomps();
            co_await seconds(0.5f);
            voice.show(line);
            tween::scale(DialogueText, 0.035f, 0.5f);
            tween::fade(DialogueText, 0.7f, 0.5f);
            co_await seconds(2.5f);
        } else if (number == awakening_line) {
            co_await Awakening();
            voice.show(line);
            camera().TickleCamera(3, 0.5f);
            co_await seconds(2.5f);
            DialogueTriangle->set_active(true);
            turn_head(0);
            // Started, not awaited: the text fades and the loop ends within half a second, while
            // StartFight still has about five seconds before it destroys this component. The
            // continue skips the prompt, so the fight waits for no key.
            start(StartFight());
            tween::fade(DialogueText, 0, 0.5f);
            co_await seconds(0.5f);
            continue;
        } else {
            if (number == 2) {
                const std::string name = "\" " + text::get("0Essentials/Player") + " \"";
                // The 8 is the length of the placeholder. Each search begins at the start of the
                // line again, so the name put in must not contain the placeholder itself.
                for (std::size_t at; (at = line.find("{[Name]}")) != std::string::npos;) line.replace(at, 8, name);
            }
            voice.show(line);
            if (number == 0 || number == 2 || number == 3 || (number >= 8 && number <= 11)) GuardianTalk();
            if ((number >= 4 && number <= 6) || (number >= 12 && number <= 15)) SummonerTalk(0.7f, 0.2f, 10);
            if (number == 0 || number == 2 || number == 8) turn_head(10);
            if (number == 4 || number == 12) turn_head(-10);
            float hold = 2.5f;
            // A magician or healer has already spent time on the cry, so the hold shrinks. Here 14
            // swings of 0.1 seconds plus one more tenth make 1.5 seconds, and the hold of 0.5
            // brings it to 2.
            if (magiHeal && number == 2) {
                Exclaim("!$@#$^*!%*)!%^&!$*)%!*!%*)!", 0.25f);
                turn_head(20);
                for (int swing = 0; swing < 14; ++swing) {
                    co_await seconds(0.1f);
                    turn_head(swing % 2 == 0 ? -20.f : 20.f);
                }
                co_await seconds(0.1f);
                tween::fade(MagiHealDialogue, 0, 0.5f);
                turn_head(-20);
                hold = 0.5f;
            }
            if (magiHeal && number == 3) {
                turn_head(0);
                Exclaim("$@%#$$#^........", 0.52f);
                co_await seconds(1);
                tween::fade(MagiHealDialogue, 0, 0.5f);
                hold = 0.5f;
            }
            co_await seconds(hold);
        }
        co_await voice.prompt();
        tween::fade(DialogueText, 0, 0.5f);
        if (number != 6) co_await seconds(0.5f);
    }
    voice.hide();
}

Routine DogStartCutScene::Awakening() {
    // The story counts as told before the dragon wakes, so a player who loses or leaves the fight
    // gets the short opening next time.
    mark_told(game().optionData.challenge5StartStoryShowed);
    // The negative x scale mirrors the dragon for its way back to the right, from -315 to -175.
    // Its pass to the left used a positive scale.
    Dragon->set_local_scale(vec3(-7, 7, 0));
    tween::move_local_x(Dragon, -175, 1.5f);
    co_await seconds(0.25f);

    BubbleBlowX(10);
    sound().PlaySoundFast(Roaring);
    turn_head(0);
    camera().ShakeCamera(0.75f, 2);
    sound().ChangeMusic({});
    co_await seconds(1.5f);

    tween::rotate_local(Jaw, 0, 1);
    tween::rotate_local(Head, 0, 1);
    co_await seconds(1);

    camera().TickleCamera(1, 0.25f);
    tween::move_z(Dragon, 0, 1).ease(Ease::Linear);
    co_await seconds(1);

    camera().ShakeCamera(0.5f, 2.5f);
    sound().PlaySound(Impact);
    clone(CaveParticle, vec3(24, 20, 0));
    co_await seconds(1);

    // Restart makes each pass jump back to the starting height, so head and jaw rattle a tenth of
    // a unit up and down without end. Their turns to angle 0 are over by now.
    tween::move_local_y(Head, Head->local_position().y + 0.1f, 0.1f).loops(Tween::forever, Loop::Restart);
    tween::move_local_y(Jaw, Jaw->local_position().y - 0.1f, 0.1f).loops(Tween::forever, Loop::Restart);
    for (const Ref<Transform>& eye : EyeLights) eye->set_active(true);
    sound().PlaySoundSlow(Roaring);
    sound().ChangeMusicCertainTime(BossMusic, 2);
    co_await seconds(0.5f);

    for (const Ref<Sprite>& sprite : DragonSprites) tween::color(sprite, EnemyColor, 1);
    co_await seconds(1);

    squash(GuardianStatue, 0.5f, 0.1f, 20, 0, 0.05f);
    squash(SummonerStatue, 0.5f, 0.1f, 20, 0, 0.05f);
    tween::move_local_x(Dragon, 375, 2).ease(Ease::Linear);
    sound().PlaySoundFast(Roaring);
    BubbleBlowX(10);
    sound().PlaySound(Impact);
    camera().ShakeCamera(0.5f, 3.25f);
    co_await seconds(0.5f);
}

Routine DogStartCutScene::StartFight() {
    game().FixGameSpeed();
    BossName->set_active(true);
    camera().TickleCamera(4, 0.3f);
    co_await seconds(2);

    camera().addY = 5;
    camera().zoom = 20;
    camera().addX = 10;
    co_await seconds(2);

    FirstPhase->StartFight();
    co_await seconds(1);
    // This must stay last, since the routine belongs to the component it destroys.
    destroy();
}
