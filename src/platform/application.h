// The Qt application of every program here, with the last of the error boundaries: whatever the handler of an event
// lets out, of a timer, a socket, a queued call or a tap that QML passed on, is logged as an error, and the loop goes
// on to the next event. Left to Qt, it would end the program without a word to the player.
#pragma once

#include <memory>

class QGuiApplication;

namespace korvel::platform {

// `argc` must outlive the application, as Qt asks.
std::unique_ptr<QGuiApplication> GuardedApplication(int& argc, char** argv);

}  // namespace korvel::platform
