// `Composite`: pictures that lie still, one over another, painted together into one. Where something small moves over
// them, as the menu's hint over its courtyard, each of its frames then repaints one picture there and not all of them.
#pragma once

#include "engine/quick/raster_item.h"

namespace korvel::quick {

// Paints the pictures and plates that it holds when made, in the order in which they would be drawn, each with its own
// opacity, unturned and unscaled; they draw nothing of their own, and what reaches beyond the composite is cut.
// Whatever else it holds, as a text, is drawn as before, over the composite.
class Composite : public RasterItem {
    Q_OBJECT

public:
    explicit Composite(QQuickItem* parent = nullptr);

private:
    void componentComplete() override;
    Look CurrentLook() const override;

    std::vector<RasterItem*> _layers;
};

}  // namespace korvel::quick
