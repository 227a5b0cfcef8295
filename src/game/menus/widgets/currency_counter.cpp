/*
 * Rebuilds the label from the live balance each frame, so no shop has to announce a change.
 */
#include "game/menus/widgets/currency_counter.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"

DESCRIBE(CurrencyCounter, Type, Format)

void CurrencyCounter::on_frame() {
    const GameData& progress = GameManager::instance->gameData;
    const bool coins = Type == CurrencyType::Coin;
    const int count = coins ? progress.coinData : progress.keyData;
    const std::string digits = Format.find(',') != std::string::npos ? grouped(count) : std::to_string(count);
    // The zeros in Format give the least width: with "000" a count of 7 is written 007.
    get<Text>()->text = fmt::format("{} : {:0>{}}", text::get(coins ? "0Essentials/Coins" : "0Essentials/Key"), digits,
                                    std::ranges::count(Format, '0'));
}
