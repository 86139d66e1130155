// The items that the control kit is drawn with: `Picture`, `Plate`, `Backdrop` and `Composite` of the QML module
// `Korvel`.
#pragma once

#include <cstddef>

namespace korvel {

// Also selects the software renderer, so it comes before the first window.
void RegisterQuickItems();

// Device pixels per unit of layout. Whatever is shown at exactly this scale is drawn pixel for pixel.
void SetStageScale(double scale);

// Forgets the pictures that are not on show, so that the next scene can have their memory.
void DropSpareRasters();

// How many pictures have been rasterised so far, for tests and benchmarks.
std::size_t RasterCount();

}  // namespace korvel
