#include "game/core/motion/tentacle.h"

DESCRIBE(Tentacle, Target, TentacleParts, Smooth)

void Tentacle::on_frame() {
    // Parts hang in one another, so each remembers its angle: carried round by its parent, it would never lag.
    for (int index = angles_.size(); index < TentacleParts.size(); ++index)
        angles_.push_back(TentacleParts[index]->angle());
    for (int index = 1; index < TentacleParts.size(); ++index) {
        angles_[index] = approach_angle(angles_[index], TentacleParts[index - 1]->angle(), timing::delta() * Smooth);
        TentacleParts[index]->set_angle(angles_[index]);
    }
}
