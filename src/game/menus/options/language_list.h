#pragma once

#include "game/prelude.h"

/// Fills its object with a button for each table of texts.
class LanguageList : public Component {
public:
    /// A button with a `LanguageChoice`.
    Template<Button> Entry;
    Event OnChange;

private:
    void on_create() override;
};

class LanguageChoice : public Component {
public:
    std::string Language;

    void Choose();
};
