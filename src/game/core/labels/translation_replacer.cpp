/*
 * Swaps each placeholder for its translated term, directly in the shown text.
 */
#include "game/core/labels/translation_replacer.h"

DESCRIBE(TranslationReplacer, UseUpdate, OriginalText, StringToReplace, LocalizationKeys, Replace)

void TranslationReplacer::on_frame() {
    if (UseUpdate) Replace();
}

void TranslationReplacer::Replace() {
    if (!OriginalText) OriginalText = get<Text>();
    std::string& shown = OriginalText->text;
    // The lists pair up by index, so LocalizationKeys needs at least as many entries as
    // StringToReplace.
    for (int index = 0; index < StringToReplace.size(); ++index)
        shown = replace_all(shown, StringToReplace[index], LocalizationKeys[index].text());
}
