#pragma once

#include "game/prelude.h"

/// What a party attack of this base power hits for, with the current member's bonus.
int party_power(int base);

bool is_enemy(const Collider& touched);
/// The first enemy among the results of a query, or empty.
Ref<Collider> first_enemy(const List<Ref<Collider>>& found);
/// Passes a hit to the enemy body or the enemy part that a collider belongs to.
void hurt_enemy(Collider& touched, int damage, bool silent = false);

/// Removes the party's attacks and allies from the field.
void remove_party_attacks();
