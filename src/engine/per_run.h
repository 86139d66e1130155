// Global state that lasts for one run of the client, so that a test can restart the client inside one process.
#pragma once

#include <functional>

namespace korvel {

void AtEndOfRun(std::function<void()> cleanUp);

// Drops every PerRun value, the youngest first. The engine calls it when it starts and when it stops.
void ResetPerRunState();

// A value that is made on first use: `inline PerRun<SettingsBag> Statics;`, then `Statics->GameDuration`.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T* operator->() { return &**this; }

    T& operator*() {
        if (!_value) {
            _value = new T();
            AtEndOfRun([this] {
                delete _value;
                _value = nullptr;
            });
        }
        return *_value;
    }

private:
    T* _value = nullptr;
};

}  // namespace korvel
