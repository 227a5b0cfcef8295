/*
 * Drives the chained fight from its start to either ending. on_frame steps EnemyPhase from 0,
 * which starts the king's and the traitors' routines side by side, through 1, which waits until
 * both sides are beaten, to 2, which starts GameClear. GameClear shows the first line of the
 * story, and from there ClickHome leads on by clicks to the pay and then to GoHome. GameOver takes
 * the other way out, one scene on.
 */
#include "game/final/battles/sudden_fight_manager.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/terms.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/final/puppets/final_pirate_king.h"
#include "game/stage/attacks/hits.h"
#include "game/stage/enemies/enemy.h"
#include "game/stage/objects/chain.h"
#include "game/stage/player/player.h"
#include "game/stage/screens/ui_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/titles/boss_name_show_event.h"

DESCRIBE_DERIVED(SuddenFightManager, PuppetFight, BossMusic, ChainLeft, ChainRight, BossName, PirateDead, TraitorsDead,
                 StageClearUI, Cover, stageClearText, resultText, acceptButton, Chains, HidddenLine, LineNumber,
                 ClickHome, GameOver, LockPlayer, UnlockPlayer)

namespace {

GameManager& game() {
    return *GameManager::instance;
}

} // namespace

// Difficulties above 2 pay as 2, and the sum is done in long long and saturated at the end.
// Difficulty 1 without double coins gives 2 * 5,000,000 = 10,000,000, and a win without damage
// makes that 15,000,000; the + 1 rounds an odd half up.
int SuddenFightManager::Reward(int difficulty, bool double_coin, bool no_damage) {
    long long coins = (std::min(difficulty, 2) + 1) * (double_coin ? 10'000'000LL : 5'000'000LL);
    if (no_damage) coins = (coins * 3 + 1) / 2;
    return saturate(coins);
}

void SuddenFightManager::on_create() {
    SoundManager::instance->ChangeMusic(BossMusic);
    for (const Maybe<Player>& member : StageManager::instance->spawnedPlayers)
        if (member) member->Binded = true;
}

void SuddenFightManager::on_frame() {
    const Ref<Player> hero = StageManager::Member();
    float move = input::axis("Move");
    if (!hero || hero->stop || hero->clear) move = 0;
    // The clamp keeps a long frame from overshooting: 0.02 seconds covers a tenth of the remaining
    // way, 0.2 seconds or more all of it.
    const float blend = std::clamp(5 * timing::delta(), 0.f, 1.f);
    const auto sway = [&](const Ref<Object>& end, float to) {
        const vec3 at = end->local_position();
        end->set_local_position({at.x, at.y + (to - at.y) * blend, 0});
    };
    sway(ChainLeft, move * 0.25f);
    sway(ChainRight, move * -0.25f);

    switch (EnemyPhase) {
    case 0:
        UIManager::instance->revived = true;
        CurrentPirateKingAI = start(PirateKingAI());
        CurrentTraitorsAI = start(TraitorsAI());
        EnemyPhase = 1;
        break;
    case 1:
        // The two sides can fall in either order, so each flag stops its own routine once and the
        // other side fights on.
        if (!TraitorsDead && TraitorsBeaten()) {
            CurrentTraitorsAI.stop();
            TraitorsDead = true;
        }
        if (!PirateDead && KingBeaten()) {
            CurrentPirateKingAI.stop();
            PirateDead = true;
        }
        if (PirateDead && TraitorsDead) EnemyPhase = 2;
        break;
    case 2:
        start(GameClear());
        // No case matches -1, so GameClear starts once.
        EnemyPhase = -1;
        break;
    default: break;
    }
}

Routine SuddenFightManager::PirateKingAI() {
    FinalPirateKing& king = *EnemyPirateKing;
    int count = 0;
    king.MeteorChoppingAttack(EnemyAttackLeft);
    for (;;) {
        co_await WaitWhileBusy();
        co_await seconds(0.5f);
        // After the opening chop the count acts as 1, 0, 1, 0, so head attacks and meteor chops
        // alternate, beginning with a head attack.
        ++count;
        // Tested between attacks, so a king who drops to half health during one finishes it before
        // he gets angry.
        if (!king.Angry && king.enemy->obscuredHealth <= king.enemy->health * 0.5f) {
            king.GotAngry();
            co_await WaitWhileBusy();
            king.UnderWaterAttack();
            co_await WaitWhileBusy();
        }
        if (count > 1) count = 0;
        EnemyAttackLeft = !EnemyAttackLeft;
        king.Disapper();
        co_await seconds(1);
        king.Xpos = EnemyAttackLeft ? -30.f : 30.f;
        co_await seconds(2);
        if (count == 1) {
            king.Appear();
            co_await seconds(2);
            king.HeadAttack();
        } else {
            king.MeteorChoppingAttack(EnemyAttackLeft);
        }
    }
}

void SuddenFightManager::LockPlayer(vec2 Place) {
    const Ref<Player> hero = StageManager::Member();
    if (!hero) return;
    hero->stop = true;
    hero->RotateHead(0);
    hero->rb->velocity = vec2(0);
    hero->set_position(vec3(Place, 0));
    UIManager::instance->Hud->set_active(false);
}

// The screen comes back even when there is no member, while LockPlayer returns before hiding it in
// that case.
void SuddenFightManager::UnlockPlayer() {
    if (const Ref<Player> hero = StageManager::Member()) hero->stop = false;
    UIManager::instance->Hud->set_active(true);
}

Routine SuddenFightManager::GameClear() {
    StageManager::instance->Clear = true;
    co_await seconds(5);

    remove_party_attacks();
    for (const Ref<Chain>& chain : Chains) chain->Release();
    SlowForTheClear();
    if (const Ref<Player> hero = StageManager::Member()) hero->RotateHead(0);
    co_await seconds(1);

    SoundManager::instance->ChangePitchInstantly(1);
    game().FixGameSpeed();
    StageClearUI->set_active(true);
    tween::fade(Cover, 0.75f, 1.5f);
    co_await seconds(1);
    tween::type(stageClearText, text::get("GameUI/AlternativeRoute"), 1, tween::Scramble::Printable);
    co_await seconds(1);

    resultText->set_active(true);
    resultText->size = 60;
    HidddenLine = text::lines("Story/Alternative");
    tween::type(resultText, HidddenLine[LineNumber], 2, tween::Scramble::Printable);
    // This routine does not save; ClickHome does, together with the coins.
    game().gameData.clearAlternativeRoute = true;
    co_await seconds(2);
    acceptButton->set_active(true);
    // Raises 0 to 1 and 1 to 2, and leaves a higher level as it is.
    if (game().gameData.finalLevel <= 1) ++game().gameData.finalLevel;
}

void SuddenFightManager::ClickHome() {
    UIManager::instance->PlayRandomButtonSounds();
    ++LineNumber;
    if (LineNumber < HidddenLine.size()) {
        tween::type(resultText, HidddenLine[LineNumber], 1, tween::Scramble::Printable);
    } else if (LineNumber == HidddenLine.size()) {
        const StageManager& stage = *StageManager::instance;
        resultText->size = 90;
        const int coins = Reward(game().gameData.Difficulty, stage.DoubleCoin, stage.noDamage);
        std::string told = fmt::format("{} : {}", text::get("0Essentials/Coins"), coins);
        if (stage.noDamage) told += fmt::format("\n<size=60>{} X 1.5</size>", text::get("GameUI/NoDamageBonus"));
        tween::type(resultText, told, 2, tween::Scramble::Printable);
        game().gameData.AddCoins(coins);
        game().SaveGameData();
    } else {
        start(GoHome());
    }
}

Routine SuddenFightManager::GoHome() {
    stageClearText->set_active(false);
    resultText->set_active(false);
    acceptButton->set_active(false);
    // The fade and the waits run on real time, so the game's speed does not stretch or shorten
    // them.
    tween::fade(Cover, 1, 0.75f).real_time();
    co_await real_seconds(0.75f);
    game().SaveGameData();
    co_await real_seconds(0.25f);
    game().pauseTime = 1;
    game().RefreshTimeScale();
    game().ChangeSceneTo(1);
}

Routine SuddenFightManager::GameOvering() {
    ChangeTags();
    UIManager::instance->Cover->set_active(true);
    UIManager::instance->Cover->color.a = 1;
    // The frame in between lets the opaque cover be drawn before the scene changes.
    co_await next_frame();
    SoundManager::instance->ChangePitchInstantly(1);
    game().FixGameSpeed();
    game().ChangeSceneBy(1);
}
