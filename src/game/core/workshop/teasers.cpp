/*
 * Two components that poll the space key each frame and answer a press with a routine. QuennTest
 * keeps its place in the card list in Number, while Spoiler holds no state and plays the same
 * flicker at each press.
 */
#include "game/core/workshop/teasers.h"

#include "engine/input/input.h"
#include "game/core/visibility/blink.h"

DESCRIBE(QuennTest, Source, Texter, QuennClip, FinalBoss, CameraToChange, BackGround, Number)
DESCRIBE(Spoiler, Source, QuennClip, Texts)

namespace {

struct Card {
    const char* text;
    float pitch;
};

const List<Card> cards{
    {"굿 엔딩\n\n\n사악한 마왕을 물리친 당신은 영웅이 되었습니다.\n\n\n당신은 승리자입니다 ! 우리들의 영웅 이제 쉬세요 "
     "!",
     1},
    {"하지만 이것은 10년전의 엔딩\n\n\n소원을 이룬 포세이돈은 자기 자신을 희생시켜 게임 그 자체와 하나가 됨으로써 "
     "10년전과는 비교조차 할 수 없는 무적의 힘을 손에 얻었다.",
     0.9f},
    {"10년전과 마찬가지로 거대한 벽앞에 던져진 어린아이\n\n\n당신은 이번에는 퀜 켈모를 쓰러뜨릴 수 있을것인가 ?", 0.8f},
    {"퀜 켈모 진짜 파이널 에피소드\n\n<size=200>\"퀜 켈모\"</size>\n\n아무 버튼이나 눌러 시작하세요.", 0.7f},
};

} // namespace

void QuennTest::on_frame() {
    if (input::key_pressed(Key::Space)) start(NextCard());
}

Routine QuennTest::NextCard() {
    // With four cards, Numbers 0 to 3 show a card and 4 plays this finale, which clears the text
    // and moves Number on to 5.
    if (Number == cards.size()) {
        Texter->text.clear();
        Source->pitch = 1;
        Source->play_once(FinalBoss);
        tween::field(CameraToChange, CameraToChange->background, BackGround, 2.5f);
        ++Number;
        co_return;
    }
    // Past the finale no card matches, so a press only flickers the label.
    if (cards.has_index(Number)) {
        Texter->text = cards[Number].text;
        Source->pitch = cards[Number].pitch;
        Source->play_once(QuennClip);
    }
    co_await blink([this] { Texter->set_enabled(!Texter->enabled()); }, 10, 0.1f);
    // Leaves the label shown, whatever state the flicker ended in.
    Texter->set_enabled(true);
    // Number moves on only after the flicker, so until then it still names the card on show.
    ++Number;
}

void Spoiler::on_frame() {
    if (input::key_pressed(Key::Space)) start(Reveal());
}

Routine Spoiler::Reveal() {
    Source->play_once(QuennClip);
    co_await blink(
        [this] {
            for (const Ref<Object>& line : Texts) line->set_active(!line->active_self());
        },
        7, 0.1f);
    set_all_active(Texts, true);
}
