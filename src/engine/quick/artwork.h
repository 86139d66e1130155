// Draws sprites with Qt's painter.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <cstddef>

#include "engine/sprite.h"

class QPainter;

namespace korvel::quick {

// Empty for a sprite that does not exist.
QSizeF ArtworkSize(const Sprite& sprite);

// What decides the sprite's pixels: the name of shipped art, and a digest of a bitmap's file, whose name lasts only
// for the run.
QString ArtworkKey(const Sprite& sprite);

void PaintArtwork(const Sprite& sprite, QPainter& painter, const QRectF& target);

// Starts decoding a bitmap on another thread, for a widget that was just given it: its first paint, in a frame to come,
// then finds the pixels ready instead of decoding them on the spot. Shipped art needs nothing. A photograph that is
// shown much reduced waits at the size of `shown`, the pixels that it is expected to take, rather than at its own.
void PrepareArtwork(const Sprite& sprite, QSize shown = {});

// What was prepared and not yet painted, as a scene ends.
void DropPreparedArtwork();

// The bytes of the pixels prepared and not yet painted, once they are decoded, for tests.
std::size_t PreparedArtworkBytes();

}  // namespace korvel::quick
