#pragma once

#include "game/prelude.h"

/// The settings, and everything that is shown only once.
struct OptionData {
    /// From 0 to 1.
    float SoundVolume = 0.5f, MusicVolume = 0.5f, buttonOpacity = 0.5f;

    /// The on-screen controls.
    bool leftHanded = false, diagonalPad = false, jumpWithButton = false;

    /// Choices of the options page, which are not applied at launch.
    int gameSpeed = 0, targetFrameRate = 60, VSyncCount = 1;
    bool fullScreen = true;

    /// The backdrop of the main menu.
    int titleScreen = 0;

    /// Hints, tips and new-feature markers that have been seen.
    bool tutorialEnd = false, weaponTutorial1End = false, weaponTutorial2End = false, weaponTutorial3End = false;
    bool upgradeTutorial = false, equipmentTutorial = false, healerTutorial = false, guardianTutorial = false;
    bool squidTutorial = false, characterChangeTutorial = false, secretShopTutorial = false;
    bool treasureRoomTutorial = false, bossReplayTutorial = false, extraModeTutorial = false, finalModeTutorial = false;
    bool ultimateSkillTutorial = false, newGamePlusTutorial = false;

    /// The party last chosen for each challenge and episode, as slots; -1 is nobody.
    int challenge0ClassA = -1, challenge0ClassB = -1, challenge1ClassA = -1, challenge1ClassB = -1;
    int challenge2ClassA = -1, challenge2ClassB = -1, challenge3ClassA = -1, challenge3ClassB = -1;
    int challenge4ClassA = -1, challenge4ClassB = -1, challenge5ClassA = -1, challenge5ClassB = -1;
    int challengeEventClassA = -1, challengeEventClassB = -1, challengeSpecialClassA = -1, challengeSpecialClassB = -1;
    int finalEpisode1ClassA = -1, finalEpisode1ClassB = -1, finalEpisode2ClassA = -1, finalEpisode2ClassB = -1;
    int finalEpisode3ClassA = -1, finalEpisode3ClassB = -1;

    /// Stories that have been told.
    bool FinalSynopsisShowed = false, GameStartMessageShowed = false, ClassicCutscene1Showed = false;
    bool ClassicCutscene2Showed = false, ClassicCutscene3Showed = false, ClassicCutscene4Showed = false;
    bool ClassicCutscene5Showed = false, challenge1StoryShowed = false, challenge2StoryShowed = false;
    bool challenge3StoryShowed = false, challenge4StartStoryShowed = false, challenge4EndStoryShowed = false;
    bool challenge5StartStoryShowed = false, challenge5EndStoryShowed = false, finalAwakeningStoryShowed = false;
    bool newGameStoryShowed = false, newGamePlusFinalBossCutSceneShowed = false;

    /// The fight with the final boss.
    int finalBossDieCount = 0, finalBossCutSceneCount = 0;
    bool onFinalBossFight = false;

    /// The names of the default keys.
    std::string fireKey = "Mouse0", cancelKey = "Mouse1", moveLeftKey = "A", moveRightKey = "D", jumpKey = "Space";
    std::string skill1Key = "Q", skill2Key = "W", skill3Key = "E", changeKey = "R", specialKey = "F", ultimateKey = "G";

    /// Switches of older saves, which become a volume of 0.
    bool Sound = true, Music = true;

    /// Not used by the game, but part of the save format.
    int extraMenuDeletedContents = 0, challenge6ClassA = -1, challenge6ClassB = -1, endingClassA = -1;
    int endingClassB = -1, bonusClassA = -1, bonusClassB = -1, trainingClassA = -1, trainingClassB = -1;
    int trialClassA = -1, trialClassB = -1, finalClassA = -1, finalClassB = -1, sailShop = 0;
    int extarMenuGraphicsTestPage = 0, extraMenuSoundTestPage = 0, extraMenuTitleScreen = 0, eventAlarmData = 0;
    int aspectRatioType = 1, challengeArenaClassA = -1, challengeArenaClassB = -1;
    bool useAwakenedKnight = true, useAwakenedArcher = true, endlessTutorial = false, challengeTutorial = false;
    bool challengeBossTutorial = false, showAdvice = false, colloseumMode = false, firstChallengeClear = false;
    bool SynopsisShowed = false, deletedChallengeMiddleStoryShowed = false, deletedChallengeEndStoryShowed = false;
    bool finalStartStoryShowed = false, finalEndStoryShowed = false, showEarlyAcess = false, achievementLogin = false;
    bool NewSynopsisShowed = false, extraMenuTutorial = false, bonusAlarm = false, changeMenuButton = false;
    bool releaseToShoot = false, firstSetResolution = true, inputSystemChangeTutorial = false;
    bool submitButtonTutorial = false, useSponserTitleScreen = false;

    /// Brings values that the game can't work with back into range.
    void Mend();
};
