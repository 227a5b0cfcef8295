#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}
class FightManager;
class Wave;

/// Orders the three squid waves of the invasion, and shows its four tips: the first two squids come in either order,
/// the spinner always last.
class SquidsShuffler : public Component {
public:
    Ref<FightManager> fightManager;
    /// As the scene lists them; the third stays last.
    List<Ref<Wave>> Waves;
    /// Where a single tip shows.
    Ref<Text> Advice;
    /// Where a double tip shows, the same text in each.
    List<Ref<Text>> DoubleAdvices;

    /// Before the fight reads its waves.
    void ShuffleBosses();
    /// Blinks a tip in, then lets it fade. Nothing in a new cycle.
    void EnableAdvice(const std::string& term, bool twice);
    void DisableAdvice();
    void SetAlpha();
    void SetDoubleAlpha();

    /// The order for a draw of 0 or 1.
    static List<int> Order(int draw);

private:
    void on_create() override;
    bool NewCycle() const;
};
