// What is wrong with the layout of the screen as it stands.
#pragma once

#include <string>
#include <vector>

namespace korvel {

// One line for each clipped text, text that reads like a key, control outside the window, control too small for a
// finger, and text, control or piece of play that lies over a text drawn before it. What a list has scrolled out of
// view is no fault, nor what an item with the property `wipes` cuts off.
//
// An overlap is sought only among what shows, and what a control shows is its look, not the larger area that takes a
// finger; a tap area that fills what holds it makes that a control. What an item holds is its own. A cover hides what
// lies behind it by design: a dialog, a screen, a scene or kept item over another (a toast among them, which passes in
// a moment), or an item with the property `covers`, such as a drawer or a menu. What lies in a cover may overlap any
// text outside it, but what lies outside may not overlap a text in it. Pieces of play, as cards, carry the property
// `stacks`: they lie over each other, texts and all, but over no other text. Other art is decoration.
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
