#pragma once

#include "game/core/records/character_data.h"

class PartyEditor;

/// A lobby whose levels are played by a party: each leads to a page about it, and that to the party editor.
class PartyLobby : public Component {
public:
    /// The page's words with its buttons below them, and one picture for each level.
    Ref<Text> BossInfoText;
    List<Ref<Object>> BossInfoImages;
    /// Advice that can be read in place of the words.
    Ref<Object> TutorialButton;
    Ref<Text> TutorialText;
    Ref<PartyEditor> Editor;

    void ClickTutorial() { ShowAdvice(true); }
    void ClickTutorialBack() { ShowAdvice(false); }

protected:
    void OpenInfo(int page, const std::string& term, int picture);
    void OpenEditor(const List<characterClass>& banned);

private:
    void ShowAdvice(bool on);
};
