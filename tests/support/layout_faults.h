// What is wrong with the layout of the screen as it stands.
#pragma once

#include <string>
#include <vector>

namespace korvel {

// One line for each clipped text, text that reads like a key, control outside the window and control too small for a
// finger. What a list has scrolled out of view is no fault, nor what an item with the property `wipes` cuts off.
std::vector<std::string> LayoutFaults();

class Node;

// Whether what `over` draws, itself or anything in it that shows, lies over any part of `under`. What an item clips off
// is not drawn; `over` itself counts only if it is not a mere frame as large as its parent (such as a dialog's).
bool Covers(const Node& over, const Node& under);

// Whether `over` is drawn above `under`: it, or what holds it, comes later among the children of the item that holds
// both. `under` must lie outside `over`.
bool DrawnAbove(const Node& over, const Node& under);

// Whether the letters of every text that shows in `holder` lie between the left and right edges of `area`.
bool TextsLieAcross(const Node& holder, const Node& area);

}  // namespace korvel
