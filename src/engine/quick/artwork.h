// Draws sprites with Qt's painter.
#pragma once

#include <QRectF>
#include <QString>

#include "engine/sprite.h"

class QPainter;

namespace korvel::quick {

// Empty for a sprite that does not exist.
QSizeF ArtworkSize(const Sprite& sprite);

// What decides the sprite's pixels: the name of shipped art, and a digest of a bitmap's file, whose name lasts only
// for the run.
QString ArtworkKey(const Sprite& sprite);

void PaintArtwork(const Sprite& sprite, QPainter& painter, const QRectF& target);

}  // namespace korvel::quick
