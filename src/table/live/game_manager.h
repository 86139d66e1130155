// The live table: one match in which the local player sits as Player1. Reached through `Statics->GameManager`.
#pragma once

#include <stdexcept>

#include "table/core/table_core.h"

namespace korvel {

// Attach it to the scene's root, after the UiManager. The scene must hold a TableCards.
class GameManager : public TableCore {
public:
    // Ends the local hakem's dragging.
    void forceHakemCardBackingTimeout() {
        if (Hakem != PlayerType::None) PlayerAt(Hakem).isHakem4CardBack = false;
    }

    PlayerType SeatOf(int) const override { return PlayerType::None; }
    TableScreen& Screen() const override { throw std::logic_error("no screen"); }
};

}  // namespace korvel
