// Asks a task to end early while whoever awaits it goes on. To end both, stop the task by its handle.
#pragma once

#include <memory>
#include <stdexcept>

namespace korvel {

struct OperationCancelled : std::runtime_error {
    OperationCancelled() : std::runtime_error("The operation was canceled.") {}
};

// Copies share their state.
class CancellationToken {
public:
    void Cancel() const { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

namespace CancellationTokenGenerator {
inline void CancelAndCreateNew(CancellationToken& token) {
    token.Cancel();
    token = {};
}
}  // namespace CancellationTokenGenerator

}  // namespace korvel
