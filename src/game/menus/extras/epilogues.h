#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

class SelectedButtonChanger;

/// Short stories of pairs of classes. A class's portrait opens with its key quest, a story with both of its pair;
/// the epilogue pass opens them all.
class Epilogues : public Component {
public:
    static constexpr int pass_price = 1;

    Ref<Object> EpilogueLists;
    List<Ref<Object>> EpiloguePages;
    Ref<Object> EpilogueHelpPage;
    /// In the order of the key quests.
    List<Ref<Image>> Heros;
    List<Picture> HerosSprite;
    List<vec2> HerosSize;
    Ref<Button> BackButton, HelpButton;
    Picture LockIcon;
    vec2 LockSize{12, 12};
    Ref<Text> SureText;
    Ref<SelectedButtonChanger> Changer;
    bool Sure = false;

    void ClickEpilogue(int Index);
    void ClickEpilogueBack();
    void ClickHelp();
    void ClickHelpBack();
    void ClickBuyEpilogue();
    void SetEpilogueLists();
    /// The key quest of portrait `Index`; -1 outside the nine.
    static int GetQuestData(int Index);

private:
    void on_create() override;
    static bool HasPass();
    static bool PortraitOpen(int Index);
    static bool PageOpen(int Index);
};
