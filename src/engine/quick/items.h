// The items that the control kit is drawn with: `Picture`, `Plate`, `Backdrop` and `Composite` of the QML module
// `Korvel`.
#pragma once

#include <cstddef>
#include <string>

namespace korvel {

// Also selects the software renderer, so it comes before the first window.
void RegisterQuickItems();

// Device pixels per unit of layout. Whatever is shown at exactly this scale is drawn pixel for pixel.
void SetStageScale(double scale);

// Forgets the pictures that are not on show, so that the next scene can have their memory.
void DropSpareRasters();

// Keeps the pictures that are large or dear to paint in this folder, for the next scenes and runs to read back; none
// while it is empty. Changing it waits for what is still being written.
void KeepRastersIn(const std::string& folder);
// Waits until the pictures kept so far are written, for tests.
void SettleKeptRasters();

// How many pictures have been rasterised so far, for tests and benchmarks.
std::size_t RasterCount();

}  // namespace korvel
