// A component of which one is wanted, made on demand and kept across scenes.
#pragma once

#include "engine/per_run.h"
#include "engine/scenes.h"

namespace korvel {

template <class T>
class Singleton : public Component {
public:
    // Empty only once the application is quitting: nothing is made anew during the teardown.
    static Ref<T> Instance() {
        if (!_instance && !*applicationIsQuitting) Scenes().SpawnKept()->template Attach<T>();
        return static_cast<T*>(_instance.Get());
    }

protected:
    // The first copy wins.
    Singleton() {
        if (_instance) {
            Destroy();
        } else {
            _instance = this;
        }
    }

    void OnApplicationQuit() override { *applicationIsQuitting = true; }

private:
    static inline Ref<Component> _instance;
    static inline PerRun<bool> applicationIsQuitting;
};

template <class T>
using BaseSingleton = Singleton<T>;

}  // namespace korvel
