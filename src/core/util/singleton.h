// A persistent service that is made on demand: the first call of Instance() spawns it on a node of its own.
#pragma once

#include "engine/per_run.h"
#include "engine/scenes.h"

namespace korvel {

template <class T>
class Singleton : public Persistent<T> {
public:
    // Empty only once the application is quitting: nothing is made anew during the teardown.
    static Ref<T> Instance() {
        if (!Persistent<T>::Instance() && !*applicationIsQuitting) Scenes().SpawnKept()->template Attach<T>();
        return Persistent<T>::Instance();
    }

protected:
    void OnApplicationQuit() override { *applicationIsQuitting = true; }

private:
    static inline PerRun<bool> applicationIsQuitting;
};

}  // namespace korvel
