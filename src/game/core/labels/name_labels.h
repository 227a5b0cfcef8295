#pragma once

#include "game/core/records/character_data.h"
#include "game/prelude.h"

/// Writes a class's name into its text.
class ClassNameTag : public Component {
public:
    characterClass ClassOfThisCharacter = characterClass::Knight;

private:
    void on_start() override;
};

/// Writes the game's name and version into its text.
class VersionLabel : public Component {
    void on_start() override;
};
