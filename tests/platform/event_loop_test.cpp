#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/log.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// Whatever the handler of an event lets out is logged as an error, and the loop goes on to the next event.
TEST(EventLoop, WhatAHandlerThrowsIsLoggedAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    QTimer::singleShot(0, [] { throw std::runtime_error("a timer's"); });
    QMetaObject::invokeMethod(qApp, [] { throw 7; }, Qt::QueuedConnection);
    bool wentOn = false;
    QTimer::singleShot(1, [&] { wentOn = true; });
    while (!wentOn) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Log::SetSink({});

    EXPECT_THAT(errors,
                ElementsAre("Unhandled error in the event loop: a timer's", "Unhandled error in the event loop"));
}

}  // namespace
}  // namespace korvel
