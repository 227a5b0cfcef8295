/*
 * Looks up a class name, or the game's name, once at start and writes it to the object's own text.
 */
#include "game/core/labels/name_labels.h"

#include "engine/ui/text.h"
#include "game/core/records/class_names.h"

DESCRIBE(ClassNameTag, ClassOfThisCharacter)
DESCRIBE(VersionLabel)

void ClassNameTag::on_start() {
    get<Text>()->text = text::get(class_term(ClassOfThisCharacter));
}

void VersionLabel::on_start() {
    // The version is joined to the space at compile time, so GAME_VERSION must be a string
    // literal.
    get<Text>()->text = text::get("App_Name") + " " GAME_VERSION;
}
