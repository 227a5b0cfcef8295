/*
 * Draws which of the first two waves opens the fight, and drives the tip texts. EnableAdvice
 * writes and blinks a tip, and its last tween hands over to SetAlpha or SetDoubleAlpha for the
 * slow fade; DisableAdvice empties the texts at once. ShuffleBosses stands apart from this and
 * just rewrites the wave list.
 */
#include "game/bosses/squids/squids_shuffler.h"

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/stage/waves/fight_manager.h"
#include "game/stage/waves/wave.h"

DESCRIBE(SquidsShuffler, fightManager, Waves, Advice, DoubleAdvices, ShuffleBosses, EnableAdvice, DisableAdvice,
         SetAlpha, SetDoubleAlpha)

List<int> SquidsShuffler::Order(int draw) {
    return draw == 1 ? List<int>{1, 0, 2} : List<int>{0, 1, 2};
}

void SquidsShuffler::on_create() {
    Advice->set_active(true);
    for (const Ref<Text>& tip : DoubleAdvices) tip->set_active(true);
}

bool SquidsShuffler::NewCycle() const {
    return GameManager::instance && GameManager::instance->gameData.newGameCount != 0;
}

void SquidsShuffler::ShuffleBosses() {
    List<Ref<Wave>> order;
    // The draw leaves out its upper bound, so it gives 0 or 1; a 1 yields waves 1, 0, 2. Waves
    // needs at least three entries.
    for (const int index : Order(dice::whole(0, 2))) order.push_back(Waves[index]);
    fightManager->Waves = order;
}

void SquidsShuffler::EnableAdvice(const std::string& term, bool twice) {
    if (NewCycle()) return;
    const Ref<SquidsShuffler> self = this;
    const auto blink = [&](const Ref<Text>& tip, bool last) {
        tween::kill(tip);
        tip->text = text::get(term);
        tip->color.a = 0;
        Tween fade = tween::fade(tip, 1, 0.2f).loops(5);
        // Only the last tip carries the callback, so the slow fade starts once for the whole list.
        // The callback tests its Ref first, since the component may be gone when the blinking
        // ends.
        if (last)
            fade.on_complete([self, twice] {
                if (!self) return;
                if (twice)
                    self->SetDoubleAlpha();
                else
                    self->SetAlpha();
            });
    };
    Advice->color.a = 0;
    for (const Ref<Text>& tip : DoubleAdvices) tip->color.a = 0;
    if (!twice) {
        blink(Advice, true);
        return;
    }
    for (int index = 0; index < DoubleAdvices.size(); ++index)
        blink(DoubleAdvices[index], index + 1 == DoubleAdvices.size());
}

void SquidsShuffler::SetAlpha() {
    if (!NewCycle()) tween::fade(Advice, 0, 10);
}

void SquidsShuffler::SetDoubleAlpha() {
    if (NewCycle()) return;
    for (const Ref<Text>& tip : DoubleAdvices) tween::fade(tip, 0, 15);
}

void SquidsShuffler::DisableAdvice() {
    if (NewCycle()) return;
    if (Advice) Advice->text.clear();
    for (const Ref<Text>& tip : DoubleAdvices)
        if (tip) tip->text.clear();
}
