#pragma once

#include "engine/audio/sound.h"
#include "game/core/records/character_data.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine
class ChasePattern;
class Enemy;
class Player;
class TweenEvent;

/// The three traitors, a warrior, a wizard and a paladin, fought at once. In each bout the three vanish, come back
/// round the hero, and one of them, drawn from a bag, attacks while the other two look on and laugh at every hit.
/// When the first of them falls, the other two rampage for the rest of the fight.
class TraitorsBrain : public Component {
public:
    Ref<Enemy> Warrior, Wizard, Paladin;
    Ref<Text> warriorHealthText, wizardHealthText, paladinHealthText;
    Ref<Sprite> warriorHealthBar, wizardHealthBar, paladinHealthBar;
    Ref<ChasePattern> warriorFollow, wizardFollow, paladinFollow;
    Ref<Sprite> warriorNormalFace, wizardNormalFace, paladinNormalFace;
    Ref<Sprite> warriorHaHaFace, wizardHaHaFace, paladinHaFace;
    List<Ref<Sprite>> warriorHaHas, wizardHaHas, paladinHaHas;
    Sound ExplosionSound, BulletSound, DashSound;

    Ref<Transform> WarriorWeaponRotater, WarriorWeapon, WarriorMuzzle;
    List<Ref<Sprite>> WarriorWeaponSprites;
    Template<Object> WarriorBullet;

    Ref<TweenEvent> WizardHeadTween;
    Ref<Transform> WizardLeftHand, WizardRightHand;
    List<Ref<Sprite>> WizardLeftRightWeaponSprites;
    Ref<Object> WizardExplosionMaker;
    Template<Object> WizardExplosion, WizardExplosionBullet;
    List<Ref<Sprite>> WizardAlterLeftWeapon, WizardAlterRightWeapon;
    Ref<Transform> WizardAlterLeftHand, WizardAlterRightHand;
    Ref<Transform> WizardAlterLeftMuzzle, WizardAlterRightMuzzle;
    Template<Object> WizardWeaponBullet;

    Ref<Transform> PaladinWeaponCenter, PaladinWeapon, PaladinMuzzle;
    Template<Object> PaladinBullet;
    List<Ref<Sprite>> PaladinWeaponSprites;

    List<Ref<Object>> RampageDestroy, RampageEnable;
    Template<Object> RampageBullet;
    Ref<Object> CutSceneToEnable;

    // What the fight has come to.
    List<characterClass> randomAttackClass;
    characterClass currentAttackClass = characterClass::Healer;
    Maybe<Player> playerWatched;
    int healthOfPlayerWatched = 0;
    bool firstWarp = false;
    int bossCount = 0;
    bool Ramapged = false;
    bool HaHaing = false;
    int playerCount = 0, prevPlayerCount = 0;
    bool wizardExplosionUsed = false;

    /// The next class out of a bag of the three: a draw below its size, then the bag is one shorter.
    static characterClass Draw(List<characterClass>& bag, int draw);

private:
    void on_start() override;
    void on_frame() override;

    Routine AIUpdate();
    Routine WarriorAttack();
    Routine WizardAttack1();
    Routine WizardAttack2();
    Routine PaladinAttack();
    Routine Ramapaging();
    Routine HaHa();
    Routine InfiniteHaHa();
    /// The end of every attack: a new bout, once a member is in play.
    Routine NextBout();

    void Laugh();
    void Faces(bool laughing);
    void LaughMarks(bool shown);
    void FadeTrio(float alpha, float time);
    List<Ref<Enemy>> Bodies() const;

    RoutineHandle CurrentPattern, CurrentEmote;
};
