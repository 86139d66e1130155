#include "platform/application.h"

#include <QGuiApplication>
#include <exception>

#include "platform/log.h"

namespace korvel::platform {
namespace {

class Guarded final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    // Every event of every object passes here, so that nothing a handler throws reaches the loop.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QGuiApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            Log::Error("Unhandled error in the event loop: {}", error.what());
        } catch (...) {
            Log::Error("Unhandled error in the event loop");
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<QGuiApplication> GuardedApplication(int& argc, char** argv) {
    return std::make_unique<Guarded>(argc, argv);
}

}  // namespace korvel::platform
