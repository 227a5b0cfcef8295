/*
 * Lists the settings fields for reading and writing, and repairs those whose range matters.
 * Numbers with a natural scale are clamped to the nearest end, while a party slot outside -1 to 11
 * is reset to -1: clamping a 15 to 11 would pick a profile the player never chose. Switches, key
 * names and the fields kept only for the save format, such as `challengeArenaClassA`, pass through
 * `Mend` as they were read.
 */
#include "game/core/records/option_data.h"

// The names are the keys under which stored values are found, so misspelt ones like
// `colloseumMode` have to stay as they are. A field left out of this list would not be filled on
// loading and would start from its default each time.
DESCRIBE(OptionData, gameSpeed, Sound, Music, SoundVolume, MusicVolume, fireKey, cancelKey, moveLeftKey, moveRightKey,
         jumpKey, skill1Key, skill2Key, skill3Key, changeKey, specialKey, ultimateKey, useAwakenedKnight,
         useAwakenedArcher, challenge6ClassA, challenge6ClassB, endingClassA, endingClassB, bonusClassA, bonusClassB,
         trainingClassA, trainingClassB, trialClassA, trialClassB, finalClassA, finalClassB, endlessTutorial,
         challengeTutorial, challengeBossTutorial, sailShop, showAdvice, colloseumMode, firstChallengeClear,
         SynopsisShowed, deletedChallengeMiddleStoryShowed, deletedChallengeEndStoryShowed, finalStartStoryShowed,
         finalEndStoryShowed, extarMenuGraphicsTestPage, extraMenuSoundTestPage, extraMenuTitleScreen, showEarlyAcess,
         achievementLogin, NewSynopsisShowed, eventAlarmData, extraMenuTutorial, extraMenuDeletedContents, bonusAlarm,
         leftHanded, diagonalPad, changeMenuButton, jumpWithButton, releaseToShoot, buttonOpacity, targetFrameRate,
         VSyncCount, fullScreen, firstSetResolution, aspectRatioType, tutorialEnd, weaponTutorial1End,
         weaponTutorial2End, weaponTutorial3End, upgradeTutorial, equipmentTutorial, healerTutorial, guardianTutorial,
         squidTutorial, characterChangeTutorial, inputSystemChangeTutorial, secretShopTutorial, treasureRoomTutorial,
         bossReplayTutorial, extraModeTutorial, finalModeTutorial, ultimateSkillTutorial, newGamePlusTutorial,
         submitButtonTutorial, challenge0ClassA, challenge0ClassB, challenge1ClassA, challenge1ClassB, challenge2ClassA,
         challenge2ClassB, challenge3ClassA, challenge3ClassB, challenge4ClassA, challenge4ClassB, challenge5ClassA,
         challenge5ClassB, challengeEventClassA, challengeEventClassB, challengeSpecialClassA, challengeSpecialClassB,
         challengeArenaClassA, challengeArenaClassB, finalEpisode1ClassA, finalEpisode1ClassB, finalEpisode2ClassA,
         finalEpisode2ClassB, finalEpisode3ClassA, finalEpisode3ClassB, FinalSynopsisShowed, GameStartMessageShowed,
         ClassicCutscene1Showed, ClassicCutscene2Showed, ClassicCutscene3Showed, ClassicCutscene4Showed,
         ClassicCutscene5Showed, challenge1StoryShowed, challenge2StoryShowed, challenge3StoryShowed,
         challenge4StartStoryShowed, challenge4EndStoryShowed, challenge5StartStoryShowed, challenge5EndStoryShowed,
         finalAwakeningStoryShowed, newGameStoryShowed, titleScreen, useSponserTitleScreen, onFinalBossFight,
         finalBossDieCount, finalBossCutSceneCount, newGamePlusFinalBossCutSceneShowed)

void OptionData::Mend() {
    // Goes through pointers so that the members themselves change: a volume of 1.5 becomes 1 and
    // one of -0.2 becomes 0.
    for (float* share : {&SoundVolume, &MusicVolume, &buttonOpacity}) *share = std::clamp(*share, 0.0f, 1.0f);
    // Three settings, 0 to 2; a stored 7 becomes 2 and not the default 0.
    gameSpeed = std::clamp(gameSpeed, 0, 2);
    VSyncCount = std::clamp(VSyncCount, 0, 1);
    // Only a negative rate is replaced, and by the default rather than the nearest end. 0 and high
    // rates are kept as stored.
    if (targetFrameRate < 0) targetFrameRate = 60;
    // Seven backdrops, 0 to 6. Adding one means raising this limit too, or its choice is lost on
    // the next load.
    titleScreen = std::clamp(titleScreen, 0, 6);
    // The two counts have a floor but no upper limit here.
    finalBossDieCount = std::max(finalBossDieCount, 0);
    finalBossCutSceneCount = std::max(finalBossCutSceneCount, 0);
    // The last parties chosen are slot numbers, or -1 for none.
    for (int* slot : {&challenge0ClassA,     &challenge0ClassB,     &challenge1ClassA,       &challenge1ClassB,
                      &challenge2ClassA,     &challenge2ClassB,     &challenge3ClassA,       &challenge3ClassB,
                      &challenge4ClassA,     &challenge4ClassB,     &challenge5ClassA,       &challenge5ClassB,
                      &challengeEventClassA, &challengeEventClassB, &challengeSpecialClassA, &challengeSpecialClassB,
                      &finalEpisode1ClassA,  &finalEpisode1ClassB,  &finalEpisode2ClassA,    &finalEpisode2ClassB,
                      &finalEpisode3ClassA,  &finalEpisode3ClassB})
        if (*slot < -1 || *slot > 11) *slot = -1;
}
