#pragma once

#include "game/prelude.h"

/// Signs in to the game services, and reports the achievements that the records have earned.
class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> instance;

    static constexpr const char* WelcomeBack = "Welcome_Back";
    static constexpr const char* PirateHunter = "Pirate_Hunter";
    static constexpr const char* TheChosenOne = "The_Chosen_One";
    static constexpr const char* Gladiator = "Gladiator";
    static constexpr const char* SuperStar = "Super_Star";
    static constexpr const char* DragonSlayer = "Dragon_Slayer";
    static constexpr const char* DemonSlayer = "Demon_Slayer";
    static constexpr const char* SwordMaster = "Sword_Master";
    static constexpr const char* HerosAssemble = "Heros_Assemble";
    static constexpr const char* MiniGameMaster1 = "Mini_Game_Master_1";
    static constexpr const char* MiniGameMaster2 = "Mini_Game_Master_2";
    static constexpr const char* MiniGameMaster3 = "Mini_Game_Master_3";
    static constexpr const char* UltimateWinner = "Ultimate_Winner";

    struct Achievement {
        std::string id;
        /// By the records as they are now. Whether it was ever reported, `achievements::unlocked` knows.
        bool earned;
    };
    /// All thirteen, in the order of the list.
    static List<Achievement> Evaluate();

    bool isAutenticated = false;

    void Autenticate();
    void ShowAchievements();
    /// Reports are dropped while signed out; the next update makes up for them.
    void UnlockAchievement(const std::string& AchievementId);
    void UpdateAcievements();
    /// The services' word that the sign-in changed. The state is read every frame instead.
    void OnAuthStatusChange() {}

private:
    void on_create() override { instance = this; }
    void on_frame() override;
};
