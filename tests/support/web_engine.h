// What Qt 6.4's web engine logs as it comes up in this client, none of it a fault.
#pragma once

#include "support/driver.h"

namespace korvel {

// Once in a process, with its first view: it registers three of its value types so that its own QML warns about
// them, and it finds no OpenGL context to share nor one to draw with, as the client offers none, and composites in
// software.
inline void ExpectWebEngineWarnings(Driver& game) {
    for (const char* part :
         {"is neither a QObject, nor default- and copy-constructible",
          "Qt WebEngine seems to be initialized from a plugin", "No suitable graphics backend found"}) {
        game.ExpectError(part);
    }
}

}  // namespace korvel
