#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

class DynamicProfileImage;
class Melee;

/// One profile's share of the ultimate attack: it draws back with its legendary ring, lunges, and fires a laser.
class Singlehale : public Component {
public:
    Ref<DynamicProfileImage> Character;
    Ref<Sprite> Weapon;
    Ref<Text> NameText;
    Ref<Image> CharacterImage;
    Template<Melee> Lazer;
    /// The two distances are the portrait's local x, after drawing back and after the lunge.
    float AppearTime = 0, BackwarDistance = 0;
    Ease BackwardEase = Ease::OutQuad;
    float DashTime = 0, DashDistance = 0;
    Ease DashEase = Ease::OutQuad;
    float DisapperTime = 0;
    /// Both the length and the strength of the recoil.
    float ShakeTime = 0;
    Sound Warp;
    List<Sound> LazerSounds;
    Color haleColor;

    void Attack() { start(Attacking()); }

private:
    Routine Attacking();
    void Fade(float alpha, float duration, float delay) const;
    void Fire() const;
};

/// The ultimate attack: every profile that wears a legendary ring strikes, and the party can't be hurt meanwhile.
class Lasthale : public Component {
public:
    /// Set in the final boss's last phase, where the lasers deal an eighth.
    static inline bool HalfDamage = false;

    /// One for each character slot, all switched off.
    List<Ref<Singlehale>> Dashes;

private:
    void on_create() override;
    void on_destroy() override;
    Routine Attacking();
};
