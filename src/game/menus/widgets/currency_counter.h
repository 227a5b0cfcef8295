#pragma once

#include "game/prelude.h"

enum class CurrencyType { Coin, Key };

/// Writes the player's coins or keys into the text on its own object.
class CurrencyCounter : public Component {
public:
    CurrencyType Type = CurrencyType::Coin;
    /// A pattern: each 0 is a digit that is always written, and a comma groups the thousands.
    std::string Format = "#,##0";

private:
    void on_create() override { on_frame(); }
    void on_frame() override;
};
