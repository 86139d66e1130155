// Draws sprites with Qt's painter.
#pragma once

#include <QRectF>

#include "engine/sprite.h"

class QPainter;

namespace korvel::quick {

// Empty for a sprite that does not exist.
QSizeF ArtworkSize(const Sprite& sprite);

void PaintArtwork(const Sprite& sprite, QPainter& painter, const QRectF& target);

}  // namespace korvel::quick
