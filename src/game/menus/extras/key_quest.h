#pragma once

#include "engine/render/picture.h"
#include "game/prelude.h"

/// One key quest: beat the final boss with a class, or on hard. A done quest pays its key here, once.
class KeyQuest : public Component {
public:
    /// Knight, Archer, Warrior, Wizard, Paladin, Magician, Healer, Guardian, Summoner, then hard mode.
    int QuestIndex = 0;
    /// Shown while the key waits to be claimed.
    Picture KeyIcon;
    vec2 KeyIconSize{9, 9};
    Ref<Image> Icon;
    /// The quest before its key is claimed; also the button that claims it.
    Ref<Object> Incompleted;
    Ref<Object> Completed;
    /// Says whether the key can be claimed yet.
    Maybe<Text> StateText;

    /// 0 not done, 1 done, 2 claimed; -1 for an index that is no quest.
    int GetQuestData() const;
    void SetQuestData(int Data);
    void SetQuest();
    void GetReward();

private:
    void on_create() override { SetQuest(); }
    int* Field() const;
};

/// Pages through the groups of quests, and remembers the group for as long as the game runs.
class KeyQuestPage : public Component {
public:
    static inline int PageNumber = 0;
    List<Ref<Object>> Quests;

    void Setquests();
    void ClickChangePage(int changeValue);

private:
    void on_create() override { Setquests(); }
};
