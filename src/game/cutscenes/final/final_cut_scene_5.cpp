/*
 * One long coroutine plays the whole scene and hands simultaneous action, such as the spouts, the
 * sword's flight, the fusing heroes and the squids, to smaller routines that it starts without
 * waiting for them. The first half is timed by marks in the awakening music; the second runs on
 * plain seconds and key presses. The portraits in Normals tie the parts together: entries 0 and 1
 * are the chosen pair, and the rest are filled in from the game's records and then flown into
 * those two. The ending is handed to EpisodeClear.
 */
#include "game/cutscenes/final/final_cut_scene_5.h"

#include "engine/ui/text/terms.h"
#include "game/core/motion/tentacle.h"
#include "game/core/portraits/dynamic_profile_image.h"
#include "game/cutscenes/final/episode_clear.h"
#include "game/cutscenes/story/story.h"
#include "game/stage/objects/chain.h"
#include "game/stage/objects/hazards.h"

using namespace story;

DESCRIBE(FinalCutScene5, Scenes, Cover, AwakeningMusic, MainMusic, CamTarget, playerColor, enemyColor, awakenendColor,
         haleColor, Explosion, Glass, Screaming, Impact, Dive, Thunder, MagicStart, MagicEnd, Warp, Dash, Laugh,
         UpDebris, BackGroundParticles, Chains, Quennhales, Debris, Spouts, BackGrounds, FinalBossAnimator, FuseLight,
         SpoutTweens, BackGroundTweens, SpoutParticles, Bang, Normals, Finals, Dialogue, EyeLight, SwordTransform,
         Sword, AppearHand, QuennhaleHand, PlayerGleam, PlayerBeam, FinalUI, FinalUIText, FinalUITriangle, FinalUICover,
         SquidSprites, Squids, Squid1Head, Squid1Tentacle, Squid2Tentacle, Squid3Tentacle, AlliesAngry, AlliesLaugh,
         episodeClearUI, episodeClearCover, episodeClearText, episodeResultText, episodeClearButton, ClickHome)

namespace {

constexpr int profile_slots = 9;

// Assigning the colour also replaces the alpha left at zero by an earlier fade, so the same cover
// can flash again and again. It stays active afterwards, only transparent.
void flash_to(const Ref<Image>& cover, Color color, float time) {
    cover->set_active(true);
    cover->color = color;
    tween::fade(cover, 0, time);
}

void vibrate() {
    sound().Vibrate(1, 1);
}

} // namespace

// The result holds slot numbers, not characters. With slots 0 to 8 all filled and 2 and 5 chosen,
// it is 0, 1, 3, 4, 6, 7, 8. Empty slots are skipped, and a shorter list is read only to its end.
List<int> FinalCutScene5::OtherHeroes(const List<Nullable<CharacterData>>& slots, int first, int second) {
    List<int> others;
    for (int slot = 0; slot < std::min(profile_slots, int(slots.size())); ++slot)
        if (slot != first && slot != second && slots[slot]) others.push_back(slot);
    return others;
}

void FinalCutScene5::Frame(int point) {
    frame(CamTarget[point]);
}

void FinalCutScene5::on_create() {
    // Read once, before Speak ever changes the scale. Taking the size afresh in each Speak would
    // build on the last line's scale, and the 1.15 of the third line would carry on.
    words_size_ = Dialogue->local_scale().x;
    start(ShowScene());
}

void FinalCutScene5::Speak(float settle) {
    Dialogue->set_active(true);
    Dialogue->set_scale(words_size_ * 5);
    tween::scale(Dialogue, words_size_ * settle, 1);
}

// The line is taken by value, so the coroutine owns its text across the waits. Ten toggles at
// 0.025 seconds make a quarter of a second of flicker; the triangle stays hidden until the caller
// shows it.
Routine FinalCutScene5::Flicker(std::string line) {
    FinalUIText->text = std::move(line);
    FinalUITriangle->set_active(false);
    for (int toggle = 0; toggle < 10; ++toggle) {
        FinalUIText->set_enabled(!FinalUIText->enabled());
        co_await seconds(0.025f);
    }
    // Ten toggles end in the state they began with, so a text that was disabled at the start would
    // stay so without this.
    FinalUIText->set_enabled(true);
}

Routine FinalCutScene5::ShowScene() {
    tween::fade(Cover, 0, 1);
    co_await seconds(1.5f);
    camera().speed = 0.05f;
    Frame(0);
    co_await seconds(5);

    sound().Loop = false;
    sound().ChangeMusicCertainTime(AwakeningMusic, 0);
    sound().PlaySoundSlow(Explosion);
    sound().PlaySound(Glass);
    sound().PlaySound(Screaming);
    vibrate();
    flash_to(Cover, playerColor, 0.5f);
    camera().ShakeCamera(1, 5);
    camera().TickleCamera(17.5f, 0.25f);
    camera().speed = 0.1f;
    camera().zoom = 20;
    Scenes[0]->set_active(false);
    Scenes[1]->set_active(true);
    co_await seconds(1.5f);

    for (const Ref<Particles>& particles : BackGroundParticles) particles->playback_speed *= 10;
    // The first piece sinks by 50 with a late rush, while the others rise by 70 to 100 and tilt up
    // to 45 degrees either way.
    for (int i = 0; i < UpDebris.size(); ++i) {
        const Ref<Object> piece = UpDebris[i];
        if (i == 0) {
            tween::move_local_y(piece, piece->local_position().y - 50, 15).ease(Ease::InExpo);
        } else {
            tween::move_local_y(piece, piece->local_position().y + float(dice::whole(70, 100)), 10)
                .ease(Ease::InOutQuad);
            tween::turn_to(piece, float(dice::whole(-45, 45)), 10).ease(Ease::InOutQuad);
        }
    }
    camera().speed = 0.01f;
    camera().zoom = 30;
    if (!Quennhales[0]->children().empty()) {
        Object& blade = *Quennhales[0]->children().front();
        // Twenty passes of 0.1 seconds make two seconds of trembling. It moves the child, so the
        // sword itself stays free for the moves in Quennhaling.
        tween::move_local_y(blade, blade.local_position().y - 0.25f, 0.1f).loops(20);
    }

    // From here to 42.5 the marks are positions in the awakening music, which was started at 0.
    // Waits in seconds between them use up part of the gap to the next mark, so lengthening one
    // can make what follows late.
    co_await music_passes(2.5f);
    // Both run alongside this routine. Awaiting them would hold back the backdrop's move and the
    // marks after it.
    start(Spoutering());
    start(Quennhaling());
    tween::move_local_y(BackGrounds, -200, 10).ease(Ease::InOutQuad);
    co_await music_passes(9.5f);
    tween::scale(FuseLight, 15, 3);
    co_await music_passes(12);
    tween::scale(FuseLight, 100, 0.75f);
    sound().PlaySound(Explosion);
    sound().PlaySound(Impact);
    sound().PlaySoundSlow(Dive);
    sound().PlaySoundSlow(Thunder);
    vibrate();
    co_await music_passes(12.75f);
    Cover->set_active(true);
    Cover->color = playerColor;
    // The target is the enemy's colour at zero alpha, so the cover changes tint while it clears.
    tween::color(Cover, Color(enemyColor.r, enemyColor.g, enemyColor.b, 0), 1);
    // The ten-second move begun at 2.5 is over by 12.5, before this mark at 12.75, so no running
    // tween pulls the backdrop away from -30.
    BackGrounds->set_local_y(-30);
    BackGrounds->set_active(false);
    Scenes[1]->set_active(false);
    Scenes[2]->set_active(true);
    // The other heroes wait 50 below their places. The later entrance raises each by the same 50,
    // so the two numbers must change together.
    for (int i = 2; i < Normals.size(); ++i) Normals[i]->set_local_y(Normals[i]->local_position().y - 50);
    for (const Ref<Tweener>& tween : SpoutTweens) tween->set_speed(5);
    for (const Ref<Tweener>& tween : BackGroundTweens) tween->set_speed(5);
    for (const Ref<Particles>& particles : SpoutParticles) particles->playback_speed = 5;
    camera().speed = 0.25f;
    Frame(1);
    // The view starts 30 below the framed target, so it has a climb to make instead of opening on
    // it.
    camera().set_position({CamTarget[1]->position().x, CamTarget[1]->position().y - 30, 0});
    camera().TickleCamera(10, 0.1f);
    co_await music_passes(15.25f);
    Frame(2);
    const Ref<Object> boss = FinalBossAnimator->parent();
    boss->set_active(true);
    tween::move_local_y(boss, 10, 2);
    sound().PlaySound(Warp);
    sound().PlaySoundSlow(Warp);
    sound().PlaySoundSlowHalf(Thunder);
    co_await seconds(1);

    for (int i = 0; i < 2; ++i) tween::turn_to(Normals[i], 20, 1);
    Bang->set_active(true);
    camera().ShakeCamera(1, 2.5f);
    sound().PlaySound(Dash);
    co_await seconds(1.25f);
    FinalBossAnimator->cross_fade("Awakening1", 0.1f);

    co_await music_passes(22.5f);
    // The camera leaves the party for the boss; the party's start is over.
    Bang->set_active(false);
    camera().speed = 0.15f;
    Frame(3);
    sound().PlaySound(Warp);
    sound().PlaySound(Warp);
    tween::scale(EyeLight, vec3(0.2f, 0.5f, 0) * 10.f, 2);
    co_await music_passes(24);
    // Indices 0 to 2 are read below, so the text needs at least three lines. This local list hides
    // the class constant of the same name.
    const List<std::string> boss_lines = text::lines("Story/Final10We");
    camera().speed = 0.5f;
    camera().TickleCamera(10, 0.1f);
    CamTarget[3]->set_local_y(15);
    camera().zoom = 25;
    Dialogue->text = boss_lines[0];
    Speak(1);
    sound().PlaySoundSlow(Dash);
    sound().PlaySoundSlow(Dash);
    FinalBossAnimator->cross_fade("Talking", 0.1f);
    co_await seconds(1.5f);
    FinalBossAnimator->cross_fade("Idle", 0.5f);
    co_await music_passes(28.75f);
    FinalBossAnimator->cross_fade("Awakening2", 0.5f);
    Dialogue->set_local_x(15);
    Dialogue->text = boss_lines[1];
    Speak(1);
    sound().PlaySoundSlow(Dash);
    sound().PlaySoundSlow(Dash);
    sound().PlaySoundSlowHalf(Dive);
    // The camera's shift matches the 15 given to the dialogue's local x. Both go back to 0 when
    // the third line comes.
    camera().addX = 15;
    co_await seconds(2);
    Sword->set_active(true);
    tween::move(Sword, SwordTransform->position(), 2.5f).ease(Ease::InBack);
    // The extra 720 adds two full turns to the angle at which the sword is to arrive.
    tween::turn_to(Sword, SwordTransform->angle() + 720, 2.5f).ease(Ease::InBack);
    tween::scale(Sword, SwordTransform->world_scale(), 2.5f);
    tween::color(Sword, enemyColor, 2.5f);
    co_await music_passes(32);
    flash_to(Cover, enemyColor, 1);
    camera().ShakeCamera(2, 3.5f);
    camera().addX = 0;
    sound().PlaySound(MagicEnd);
    sound().PlaySound(Explosion);
    sound().PlaySoundSlowHalf(Impact);
    Sword->set_active(false);
    FinalBossAnimator->cross_fade("Awakening3", 0.1f);
    QuennhaleHand->set_active(true);
    AppearHand->set_active(false);
    vibrate();
    Dialogue->set_local_x(0);
    Dialogue->text = boss_lines[2];
    // The threat stays a little larger than the lines before it; twice their size would run off both sides.
    Speak(1.15f);

    co_await music_passes(35);
    Dialogue->set_active(false);
    Frame(4);
    for (int i = 0; i < 2; ++i) tween::turn_to(Normals[i], 0, 2);
    const GameManager& records = game();
    const List<int> others =
        OtherHeroes(records.characterSlots, records.selectedCharacterA, records.selectedCharacterB);
    // Hero k takes portrait k + 2, since 0 and 1 belong to the chosen pair. The second bound drops
    // heroes for whom the scene has no portrait. The number is set before the portrait is shown.
    for (int k = 0; k < others.size() && k + 2 < Normals.size(); ++k) {
        const Ref<DynamicProfileImage> hero = Normals[k + 2];
        hero->profileNumber = others[k];
        hero->set_active(true);
        tween::move_local_y(hero, hero->local_position().y + 50, 0.65f);
        co_await seconds(0.65f);
    }
    co_await music_passes(38.5f);
    // The bounds repeat those of the entrance, so just the heroes who came in fuse. A new one
    // leaves every 0.275 seconds while a flight lasts 0.425, so neighbouring flights overlap.
    for (int k = 0; k < others.size() && k + 2 < Normals.size(); ++k) {
        start(PlayerFuse(k + 2));
        co_await seconds(0.275f);
    }
    co_await music_passes(40.5f);
    sound().PlaySoundSlow(MagicStart);
    sound().PlaySoundSlow(Explosion);
    flash_to(Cover, awakenendColor, 1);
    camera().ColorCamera(haleColor, 2.5f);
    Frame(1);
    camera().TickleCamera(5, 0.2f);
    // The pair's ordinary portraits give way to their final ones at the same indices, and each
    // beam appears where its final portrait stands.
    for (int i = 0; i < 2; ++i) {
        Normals[i]->set_active(false);
        Finals[i]->set_active(true);
        clone(PlayerBeam, Finals[i]->position());
    }
    vibrate();
    co_await music_passes(42.5f);
    camera().speed = 0.1f;
    Frame(7);
    co_await seconds(3.5f);

    List<std::string> voice = text::lines("Story/Final11Voice", {{"BossName", text::get("App_Name")}});
    Frame(1);
    co_await seconds(1);
    // The talk now waits for keys and has no fixed length, so the music has to loop.
    sound().Loop = true;
    sound().ChangeMusicCertainTime(MainMusic, 29.5f);
    FinalUI->set_active(true);
    tween::move_local_y(FinalUICover, 75, 0.75f);
    co_await seconds(0.75f);
    for (int line = 0; line < 2; ++line) {
        co_await Flicker(voice[line]);
        co_await seconds(2.5f);
        FinalUITriangle->set_active(true);
        co_await any_key();
    }
    FinalUITriangle->set_active(false);
    FinalUIText->set_active(false);
    tween::move_local_y(FinalUICover, -150, 0.75f).ease(Ease::InQuad);
    Frame(4);
    for (const Ref<Sprite>& squid : SquidSprites)
        tween::fade(squid, 0.5f, 3.5f).ease(Ease::InOutBounce).loops(Tween::forever, Loop::BackAndForth);
    // This routine never ends, so it can only be started; awaiting it would stop the scene here.
    start(Squidings());
    co_await seconds(2.5f);
    tween::move_local_y(FinalUICover, 75, 0.75f);
    co_await seconds(0.75f);
    FinalUIText->set_active(true);
    co_await Flicker(voice[2]);
    co_await seconds(2.5f);
    FinalUITriangle->set_active(true);
    co_await any_key();

    FinalUITriangle->set_active(false);
    // The remaining lines fade in and out instead of flickering, so the text has to begin
    // transparent.
    FinalUIText->color.a = 0;
    camera().speed = 0.25f;
    // The staging hangs on line numbers: 3 shows the angry allies, 5 swaps them for the laughing
    // ones, and 6, 7 and 10 only move the view. A line inserted in the text would shift all later
    // cues.
    for (int line = 3; line < voice.size(); ++line) {
        FinalUIText->text = voice[line];
        if (line == 3) {
            set_all_active(AlliesAngry, true);
            Frame(6);
        } else if (line == 5) {
            set_all_active(AlliesAngry, false);
            set_all_active(AlliesLaugh, true);
            flash_to(Cover, enemyColor, 1);
            camera().ShakeCamera(2, 1.5f);
            sound().PlaySound(Laugh);
        } else if (line == 6) {
            Frame(1);
        } else if (line == 7) {
            Frame(6);
        } else if (line == 10) {
            Frame(4);
        }
        tween::fade(FinalUIText, 1, 1);
        co_await seconds(3.5f);
        FinalUITriangle->set_active(true);
        co_await any_key();
        FinalUITriangle->set_active(false);
        tween::fade(FinalUIText, 0, 1);
        co_await seconds(1);
    }
    FinalUIText->set_active(false);
    tween::move_local_y(FinalUICover, -150, 0.75f).ease(Ease::InQuad);
    co_await seconds(1);
    Frame(7);
    co_await seconds(1);
    start(GameClear());
}

Routine FinalCutScene5::Spoutering() {
    for (const Ref<Lazer>& spout : Spouts) {
        spout->set_active(true);
        tween::scale_y(spout, 10, 2).ease(Ease::OutExpo);
        sound().PlaySoundFast(Impact);
        sound().PlaySoundFast(Explosion);
        sound().PlaySoundFast(Dive);
        camera().ShakeCamera(1, 2.5f);
        vibrate();
        // The spouts break out a second apart, in list order; each takes two seconds to stretch,
        // so one is still growing when the next begins.
        co_await seconds(1);
    }
}

Routine FinalCutScene5::Quennhaling() {
    for (const Ref<Sprite>& piece : Debris)
        tween::move_local_y(piece, piece->local_position().y + float(dice::whole(5, 10)), 1.5f).ease(Ease::OutQuad);
    for (const Ref<Chain>& chain : Chains) {
        // Cutting the parent first keeps a released chain from being carried along by the object
        // that held it.
        chain->set_parent(nullptr);
        chain->Release();
    }
    const Ref<Sprite> sword = Quennhales[0];
    tween::move_local_y(sword, sword->local_position().y + 75, 0.5f).ease(Ease::OutQuad);
    // The leap of 75 finishes before the sideways drift and the slow turn begin.
    co_await seconds(0.5f);
    tween::move_local_x(sword, sword->local_position().x - 40, 7).ease(Ease::InQuad);
    tween::turn_to(sword, 60, 7).ease(Ease::InQuad);
    co_await seconds(1);
}

Routine FinalCutScene5::PlayerFuse(int n) {
    // Even entries fly to portrait 0 and odd ones to 1: 2 goes to 0, 3 to 1, 4 to 0. The flight
    // uses local positions, so hero and goal must share a parent space.
    const Ref<DynamicProfileImage> hero = Normals[n], into = Normals[n % 2];
    tween::move_local(hero, into->local_position(), 0.425f).ease(Ease::Linear);
    tween::turn_by(hero, float(-dice::whole(0, 360)), 0.425f);
    co_await seconds(0.425f);
    hero->set_active(false);
    clone(PlayerGleam, into->position());
    sound().PlaySound(MagicEnd);
}

Routine FinalCutScene5::Squidings() {
    set_all_active(Squids, true);
    for (const Ref<Tentacle>& tentacle : Squid3Tentacle)
        tween::turn_by(tentacle, -90, 2).ease(Ease::InOutQuad).loops(Tween::forever, Loop::BackAndForth);
    // One angle per tentacle: the first two squids need at least four tentacles each.
    const float first[] = {-20, -30, 30, 20}, second_a[] = {-10, 10, 10, -10}, second_b[] = {10, -10, -10, 10};
    // A round lasts 0.5 + 0.5 + 1 = 2 seconds. The second squid turns for 0.5 and then 1.5
    // seconds, the first for 1 and 1, so each turn ends as the next one on the same tentacle
    // starts.
    for (;;) {
        tween::scale_x(Squid1Head, 5.5f, 1);
        for (int i = 0; i < 4; ++i) {
            tween::turn_to(Squid1Tentacle[i], first[i], 1);
            tween::turn_to(Squid2Tentacle[i], second_a[i], 0.5f);
        }
        co_await seconds(0.5f);
        for (int i = 0; i < 4; ++i) tween::turn_to(Squid2Tentacle[i], second_b[i], 1.5f);
        co_await seconds(0.5f);
        tween::scale_x(Squid1Head, 4.5f, 1);
        for (int i = 0; i < 4; ++i) tween::turn_to(Squid1Tentacle[i], 0, 1);
        co_await seconds(1);
    }
}

Routine FinalCutScene5::GameClear() {
    // The EpisodeClear is a temporary that lives until the whole await is done, so it lasts
    // through its own routine. GoHome builds another from the same references.
    co_await EpisodeClear{episodeClearUI, episodeClearCover, episodeClearText, episodeResultText, episodeClearButton}
        .show("GameUI/LastEpisode");
}

Routine FinalCutScene5::GoHome() {
    co_await EpisodeClear{episodeClearUI, episodeClearCover, episodeClearText, episodeResultText, episodeClearButton}
        .leave(2);
}
