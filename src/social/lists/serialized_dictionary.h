// The map from seats to seat panels, or from cards to pictures, that a screen fills when it wakes.
#pragma once

#include <map>

namespace korvel {

// Ordered, so that walking it repeats from run to run.
template <class TKey, class TValue>
using SerializedDictionary = std::map<TKey, TValue>;

}  // namespace korvel
