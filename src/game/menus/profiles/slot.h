#pragma once

#include "game/prelude.h"

class CharacterCreator;
class DynamicProfileImage;

/// One card of the profile selector.
class Slot : public Component {
public:
    /// Its place on the selector's page.
    int slotNumber = 0;
    Ref<CharacterCreator> Creator;
    Ref<DynamicProfileImage> profileImage;
    Ref<Object> Created, Empty;
    Ref<Text> Info;

    /// Leads to the lobby, to the class picker, or in delete mode to the question.
    void Click();

private:
    void on_create() override { on_frame(); }
    void on_frame() override;
    int Index() const;
};
