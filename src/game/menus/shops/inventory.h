#pragma once

#include "game/prelude.h"

class RingData;

/// Shows the rings of the lobby's profile and what they do, all together or one at a time. It changes nothing.
class Inventory : public Component {
public:
    /// One of each for every ring place.
    List<Ref<Image>> ringImages;
    List<Ref<Text>> ringTexts;
    Ref<Text> finalStatText;
    /// Leads back to the totals; shown only while one ring is shown.
    Ref<Object> Total;
    Color badColor = Color::hex(0xff5a7a);

    void ShowAllEquipments();
    void ShowEquipment(int i);

private:
    void on_enable() override { ShowAllEquipments(); }
    /// The lines of what some rings do, or the no-effect text.
    std::string StatLines(int health, float power, float cooldown) const;
    std::string Bad(const std::string& line) const;
};
