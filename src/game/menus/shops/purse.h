#pragma once

#include "game/prelude.h"

class MainMenuManager;

/// Takes `price` from `balance` only if all of it is there, and says whether it did. Every shop pays through it at the
/// moment the coins or keys go, however often it checked before, so no balance can ever drop below 0.
[[nodiscard]] bool pay(int& balance, int price);

/// The text of a price list's entry, or "MAX" once the level has reached the list's end.
std::string price_or_max(const List<int>& prices, int level);

/// The menu that every shop of the main menu plays its sounds, shakes and page changes through.
MainMenuManager& shop_menu();

/// In a later cycle the shops' ceremonies are hurried along; `hurry` starts that and `unhurry` ends it.
void hurry();
void unhurry();
