/*
 * Decides from the saved records which speech a visit gets, plays it line by line and leaves for
 * the fight or the game-over scene. ShowScene drives it: CountVisit and TakeNewCycleSpeech settle
 * the number, LinesOf fetches the text, Cue stages each line before a key is awaited, and Ending
 * leads into TitleSequence or FledEnding. That number ties them together, so a speech's text, cues
 * and ending have to change as one. The flag onFinalBossFight is shared with the game-over scene,
 * which clears it when it counts the defeat.
 */
#include "game/cutscenes/final_boss/final_boss_intro_cut_scene.h"

#include "engine/ui/text/terms.h"
#include "game/cutscenes/story/story.h"

using namespace story;

DESCRIBE(FinalBossIntroCutScene, DialogueText, DialogueTriangle, Cover, MapTitle, Dialogues, playerColor, enemyColor,
         coverColor, FinalBossMusic, GameOverMusic, Laugh, Warp, Dash, Roaring, MagicStart, MagicEnd, Cheer, Explosion,
         Impact, FriendDie)

namespace {

/// After ten visits the count jumps a speech: there is no eleventh.
constexpr int skipped_speech = 11;
/// From here on a normal visit has no speech left, only the title.
constexpr int last_speech = 13;

} // namespace

// The stored count is the last speech reached, so a visit shows the one after it: 3 gives speech 4
// and stores 4, while 10 is first moved to 11 and gives speech 12. A fled visit does not advance
// the count, so the speech that was due waits for a later visit.
int FinalBossIntroCutScene::CountVisit(OptionData& seen) {
    int count = seen.finalBossCutSceneCount;
    if (count == skipped_speech - 1) count = skipped_speech;
    int dialogue = count + 1;
    seen.finalBossCutSceneCount = count + 1;
    if (seen.onFinalBossFight) {
        seen.finalBossCutSceneCount = count;
        dialogue = fled;
    }
    // Raised on each visit, before the fight has begun. If nothing clears it, the next visit takes
    // the fled branch.
    seen.onFinalBossFight = true;
    return dialogue;
}

bool FinalBossIntroCutScene::TakeNewCycleSpeech(OptionData& seen, const GameData& progress, int& dialogue) {
    if (dialogue > last_speech || seen.newGamePlusFinalBossCutSceneShowed) return false;
    if (progress.newGameCount < 1 || progress.Difficulty < 1 || seen.finalBossDieCount != 0) return false;
    dialogue = new_cycle;
    seen.newGamePlusFinalBossCutSceneShowed = true;
    // Takes back the step CountVisit made, so the displaced speech is still to come: a stored 3
    // became 4 for speech 4, returns to 3 here, and the next counted visit shows speech 4.
    seen.finalBossCutSceneCount -= 1;
    return true;
}

List<std::string> FinalBossIntroCutScene::LinesOf(int dialogue) {
    List<std::string> lines = text::lines(fmt::format("Story/FinalGameOver{}", dialogue));
    // Speech 3 loses its last line and speech 5 its last two. The clamp at 0 turns a shorter term
    // into an empty list, for which ShowScene goes straight to Ending.
    const int held_back = dialogue == 3 ? 1 : dialogue == 5 ? 2 : 0;
    lines.resize(std::max(0, lines.size() - held_back));
    return lines;
}

void FinalBossIntroCutScene::Music(Sound piece) {
    sound().ChangeMusic(piece);
}

void FinalBossIntroCutScene::EnemyPulse(float height) {
    // Assigning the whole colour replaces the alpha too, so the speeches that open with this pulse
    // (2, 10 and the fled one) get by without FadeIn.
    DialogueText->color = enemyColor;
    DialogueTriangle->color = enemyColor;
    tween::move_local_y(DialogueText, DialogueText->local_position().y + height, 0.05f).loops(10, Loop::BackAndForth);
}

void FinalBossIntroCutScene::PlayerTint() {
    DialogueText->color = playerColor;
    DialogueTriangle->color = playerColor;
}

void FinalBossIntroCutScene::FadeIn(float time) {
    tween::fade(DialogueText, 1, time);
}

void FinalBossIntroCutScene::FadeOut(float time) {
    tween::fade(DialogueText, 0, time);
    tween::fade(DialogueTriangle, 0, time);
}

// Runs the shakes one after another, so awaiting it takes count times time: 10 shakes of 0.1 last
// one second. The reset puts the text at its local origin, which clears any offset the shakes
// left.
Routine FinalBossIntroCutScene::Shakes(int count, float time, float strength, bool reset) {
    for (int shake = 0; shake < count; ++shake) {
        tween::shake_position(DialogueText, {.strength = vec3(strength, strength, 0)}, time);
        co_await seconds(time);
    }
    if (reset) DialogueText->set_local_position(vec3(0));
}

Routine FinalBossIntroCutScene::ShowScene() {
    OptionData& seen = game().optionData;
    int dialogue = CountVisit(seen);
    // Saved before any line is shown, so a game closed during the speech has already stored the
    // visit and the raised flag.
    game().SaveOptionData();
    tween::color(Cover, Color(0, 0, 0, 1), 1);
    co_await seconds(1);

    // Has to come before TakeNewCycleSpeech: new_cycle is 14, above last_speech, and would be
    // taken for a visit without a speech.
    if (dialogue > last_speech) {
        co_await TitleSequence();
        co_return;
    }
    if (TakeNewCycleSpeech(seen, game().gameData, dialogue)) game().SaveOptionData();

    Dialogues = LinesOf(dialogue);
    for (int line = 0; line < Dialogues.size(); ++line) {
        // Speech 3 fades the old line out before the text is swapped; Cue then fades the new one
        // in.
        if (dialogue == 3) {
            FadeOut(1);
            co_await seconds(1);
        }
        DialogueText->set_active(true);
        DialogueText->text = Dialogues[line];
        DialogueTriangle->set_active(false);
        if (dialogue == fled) {
            EnemyPulse();
            Music(GameOverMusic);
            sound().PlaySound(Laugh);
        }
        co_await Cue(dialogue, line);
        co_await seconds(2);
        DialogueTriangle->set_active(true);
        co_await any_key();
    }
    co_await Ending(dialogue);
}

Routine FinalBossIntroCutScene::Cue(int dialogue, int line) {
    SoundManager& audio = sound();
    switch (dialogue) {
    case 1:
        if (line == 0) {
            co_await seconds(2);
            FadeIn(2.5f);
            co_await seconds(2);
        } else if (line == 1 || line == 3) {
            audio.PlaySoundHalf(Dash);
            co_await Shakes(10, 0.1f, 0.5f);
        } else if (line == 2) {
            co_await Shakes(10, 0.1f, 0.25f);
        }
        break;
    case 2:
        if (line == 0) {
            EnemyPulse();
            audio.PlaySound(Laugh);
        } else if (line == 2) {
            tween::move_local_y(DialogueText, DialogueText->local_position().y + 2, 0.05f)
                .loops(10, Loop::BackAndForth);
            audio.PlaySound(Laugh);
            audio.PlaySound(Dash);
        }
        break;
    case 3:
        // FadeOut took the triangle's alpha to 0 along with the text's, and FadeIn brings back
        // just the text, so the triangle needs a fade of its own.
        tween::fade(DialogueTriangle, 1, 1);
        if (line == 0) {
            co_await seconds(1);
            FadeIn(1);
            co_await seconds(1);
        } else if (line <= 6) {
            FadeIn(1);
            co_await seconds(1);
        }
        break;
    case 4:
    case 6:
    case 7:
        if (line == 0) {
            co_await seconds(1);
            FadeIn(2.5f);
            co_await seconds(1.5f);
        }
        break;
    case 5: {
        const float sizes[] = {60, 75, 100, 75};
        const float ends[] = {0.025f, 0.025f, 0.025f, 0.02f};
        if (line == 0) {
            audio.PlaySound(Warp);
            co_await seconds(1);
            FadeIn(2.5f);
            DialogueText->size = sizes[0];
            co_await seconds(1.5f);
        } else if (line <= 3) {
            DialogueText->size = sizes[line];
            if (line != 3) audio.PlaySound(Dash);
            DialogueText->set_scale(0.03f);
            co_await next_frame();
            tween::scale(DialogueText, ends[line], 1);
            co_await seconds(1);
        }
        break;
    }
    case 8:
        if (line == 0) {
            audio.PlaySoundHalf(MagicStart);
            co_await seconds(1);
            FadeIn(2.5f);
            co_await seconds(1.5f);
        }
        break;
    case 9:
        if (line == 0) {
            co_await seconds(2);
            FadeIn(0.25f);
            audio.PlaySound(Cheer);
            co_await Shakes(5, 0.2f, 0.35f);
        } else if (line == 1) {
            co_await seconds(2);
        } else if (line == 3) {
            // The text, already set by ShowScene, stays hidden for about 2.75 seconds: 0.25 after
            // the impact, then fifty cries 0.05 apart.
            DialogueText->set_active(false);
            audio.PlaySound(Impact);
            co_await seconds(0.25f);
            for (int cry = 0; cry < 50; ++cry) {
                audio.PlaySound(FriendDie);
                co_await seconds(0.05f);
            }
            DialogueText->set_active(true);
            co_await seconds(1);
        }
        break;
    case 10:
        if (line == 0 || line == 3) {
            EnemyPulse();
            audio.PlaySound(Laugh);
            co_await seconds(1);
        } else if (line == 1 || line == 2) {
            co_await seconds(1);
        } else if (line == 4) {
            PlayerTint();
            co_await next_frame();
            audio.PlaySoundHalf(Dash);
            co_await Shakes(10, 0.1f, 0.75f);
        } else if (line == 5) {
            PlayerTint();
            co_await Shakes(20, 0.05f, 0.25f);
        } else if (line == 6) {
            co_await Shakes(10, 0.1f, 0.5f);
        } else if (line == 7) {
            audio.PlaySoundHalf(Dash);
            co_await Shakes(10, 0.1f, 0.75f);
        }
        break;
    case 12:
        if (line == 0) {
            audio.PlaySoundSlow(Explosion);
            FadeIn(2.5f);
            co_await seconds(1);
        }
        break;
    case 13:
        if (line == 0) {
            audio.PlaySoundSlow(Explosion);
            co_await seconds(1);
            FadeIn(1);
            audio.PlaySound(Dash);
            co_await Shakes(10, 0.1f, 0.75f, false);
        }
        break;
    case new_cycle:
        if (line == 0) {
            co_await seconds(1);
            FadeIn(2.5f);
        } else if (line == 1) {
            co_await seconds(3.5f);
        } else if (line == 2 || line == 4) {
            co_await Shakes(10, 0.1f, 0.25f);
        } else if (line == 3 || line >= 5) {
            audio.PlaySoundHalf(Dash);
            co_await Shakes(10, 0.1f, 0.5f);
        }
        break;
    // The fled speech ends up here; ShowScene has already given it its pulse, music and laugh.
    default: break;
    }
}

Routine FinalBossIntroCutScene::Ending(int dialogue) {
    if (dialogue == 7 || dialogue == 8) {
        Music(FinalBossMusic);
        FadeOut(1);
        sound().PlaySound(dialogue == 7 ? Roaring : MagicEnd);
    } else if (dialogue == 9) {
        DialogueText->set_active(false);
        co_await seconds(1);
        Music(FinalBossMusic);
        MapTitle->set_active(true);
        MapTitle->text.clear();
        tween::type(MapTitle, ".....", 0.5f, false);
        co_await seconds(2);
        tween::type(MapTitle, "...?", 0.25f, false);
        co_await seconds(1.5f);
        MapTitle->size = 300;
        tween::type(MapTitle, "!", 0.25f, false);
        co_await seconds(1);
    } else if (dialogue == 12) {
        Music(FinalBossMusic);
        sound().PlaySoundSlowHalf(Explosion);
        tween::scale(DialogueText, 0.25f, 2.5f);
        FadeOut(2);
        co_await seconds(2);
    } else {
        FadeOut(1);
        co_await seconds(1);
    }
    if (dialogue == fled)
        co_await FledEnding();
    else
        co_await TitleSequence();
}

Routine FinalBossIntroCutScene::TitleSequence() {
    Music(FinalBossMusic);
    DialogueText->set_active(false);
    MapTitle->set_active(true);
    MapTitle->color.a = 1;
    MapTitle->text.clear();
    tween::type(MapTitle, text::get("Levels/TrueFinalBoss"), 1, tween::Scramble::Printable);
    co_await seconds(2);
    MapTitle->size = 250;
    tween::type(MapTitle, text::get("Levels/QuennKelmo"), 1, tween::Scramble::Printable);
    co_await seconds(2);
    // The title's fade takes 2 seconds but the cover starts after 1.5. With the cover's own second
    // that makes 2.5, so the fade is over before the scene changes.
    tween::fade(MapTitle, 0, 2);
    co_await seconds(1.5f);
    tween::color(Cover, coverColor, 1);
    co_await seconds(1);
    exit_by(1);
}

Routine FinalBossIntroCutScene::FledEnding() {
    sound().PlaySound(Laugh);
    for (int blow = 0; blow < 3; ++blow) {
        // Each blow jumps the cover to the enemy's colour and lets it sink back to black in the
        // second before the next.
        Cover->color = enemyColor;
        tween::color(Cover, Color(0, 0, 0, 1), 1);
        sound().PlaySound(Impact);
        co_await seconds(1);
    }
    co_await seconds(0.5f);
    tween::color(Cover, enemyColor, 1);
    co_await seconds(1);
    // Goes one scene further than the title's exit_by(1), passing over the fight.
    exit_by(2);
}
