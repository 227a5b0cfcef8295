#pragma once

#include "game/prelude.h"

/// Takes `price` from `balance` only if all of it is there, and says whether it did. Every shop pays through it at the
/// moment the coins or keys go, however often it checked before, so no balance can ever drop below 0.
[[nodiscard]] bool pay(int& balance, int price);

/// A button that spends asks first: its first press sets `sure`, runs `ask` (a line and a sound) and says no; every
/// later press says yes, until the shop puts `sure` back when the choice changes. The coins go later, through `pay`.
[[nodiscard]] bool confirmed(bool& sure, const std::function<void()>& ask);

/// The text of a price list's entry, or "MAX" once the level has reached the list's end.
std::string price_or_max(const List<int>& prices, int level);

/// In a later cycle the shops' ceremonies are hurried along; `hurry` starts that and `unhurry` ends it.
void hurry();
void unhurry();
