#pragma once

#include "game/core/records/character_data.h"
#include "game/core/records/game_data.h"
#include "game/core/records/option_data.h"

class Player;

/// The object that outlives every scene. It holds the records and saves them when asked, sets the speed of the game,
/// and changes scenes.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;
    /// Profiles use only the first nine slots.
    static constexpr int slot_count = 12, profile_slots = 9;
    static constexpr float normal_speed = 1.35f;

    bool Loading = false;
    /// The message that tells the player of a save found damaged as the game started: empty when it was sound.
    std::string saveNotice;

    /// By class, in the form in use.
    List<Template<Player>> playerTemplates;
    Template<Player> tutorialKnight, tutorialArcher;
    Template<Player> normalKnight, normalArcher, normalMagician, normalHealer, normalGuardian, normalSummoner;
    Template<Player> awakenedKnight, awakenedArcher;
    Template<Player> powerUpMagician, powerUpHealer, powerUpGuardian, powerUpSummoner;
    List<Template<Player>> finalPlayerTemplates;

    List<Template<RingData>> ringTemplates;
    std::map<std::string, Template<RingData>> ringReferences;
    /// The legendary ring, and the two forms in which it is worn.
    MaybeTemplate<RingData> Quennhale, QuennhaleSword, QuennhaleShield;
    MaybeTemplate<RingData> coolDown, Power, Health, Money, Balance;
    MaybeTemplate<RingData> startEquipment;

    GameData gameData;
    List<Nullable<CharacterData>> characterSlots = List<Nullable<CharacterData>>(slot_count);
    OptionData optionData;

    Area currentArea = Area::None;
    int selectedLevelNumber = 0;
    /// The party, as slots; -1 is nobody.
    int selectedCharacterA = 0, selectedCharacterB = 0, selectedCharacterC = 0;

    float gameSpeed = normal_speed;
    /// 0 while paused, else 1.
    float pauseTime = 1;

    void SaveGameData();
    void SaveCharacterData(int Number);
    /// Empties a slot, in the store too.
    void DeleteCharacterData(int Number);
    void SaveOptionData();
    void SaveAll();
    /// Copies the progress into `saveData`, or with `Reverse` out of it.
    void SaveDataToGameData(GameSaveData& saveData, bool Reverse);

    /// Points `playerTemplates` at the forms that the progress has earned.
    void AdjustClasses();
    /// Rebuilds the rings of every profile from their names.
    void AdjustRings();
    /// After an awakening, that class's profiles start again with all three skills at level 1.
    void AdjustClassUpgradeData(characterClass classesToAdjust);
    /// The form of the legendary ring that a class wears.
    Ref<RingData> LegendaryRingFor(characterClass Class) const;
    void MigrateData();
    void ResetNewGame(int Difficulty, int Mode);

    /// Both bring back the normal speed.
    void FixGameSpeed();
    void ApplyGameSpeed() { FixGameSpeed(); }
    /// Hands speed and pause to the engine at once, instead of with the next frame.
    void RefreshTimeScale();

    void ChangeSceneTo(int Value);
    void ChangeSceneBy(int Value);
    void ReloadScene() { ChangeSceneBy(0); }

private:
    void on_create() override;
    void on_frame() override { RefreshTimeScale(); }

    static std::string SaveNotice();
    void LoadOptionData();
    void LoadGameData();
    void LoadCharacterSlots();
    void ListRings();
    void ResetProgress(int Difficulty, int Mode);
    void ResetStories(bool skipped);
    Routine TickTimer();
};
