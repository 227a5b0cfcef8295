#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

/// Fills the placeholders of a text with other terms.
class TranslationReplacer : public Component {
public:
    bool UseUpdate = false;
    Maybe<Text> OriginalText; ///< its own when empty
    List<std::string> StringToReplace;
    List<Term> LocalizationKeys;

    void Replace();

private:
    void on_frame() override;
};
