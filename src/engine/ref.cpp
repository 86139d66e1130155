/*
 * Ends an Object's life in a fixed order: the shared flag falls first, which empties each Ref,
 * then its tasks and tweens are stopped.
 */
#include "engine/ref.h"

#include <stdexcept>
#include <utility>

namespace korvel {
namespace {

// The list is emptied before the first Stop, so a Stop that changes it cannot upset the loop.
void StopAll(std::vector<std::shared_ptr<detail::Activity>>& activities) {
    for (const auto& activity : std::exchange(activities, {})) activity->Stop();
}

}  // namespace

void detail::ThrowEmptyRef() {
    throw std::logic_error("use of an empty reference");
}

void detail::Activity::Adopt(Object& owner, Kind kind, const std::shared_ptr<Activity>& activity) {
    // An owner past its end stores nothing; the newcomer is stopped instead.
    if (!*owner._alive) return activity->Stop();
    auto& owned = kind == Kind::Task ? owner._tasks : owner._tweens;
    std::erase_if(owned, [](const auto& other) { return !other->IsActive(); });
    owned.push_back(activity);
}

Object::~Object() {
    EndLife();
}

void Object::StopAllTasks() {
    StopAll(_tasks);
}

void Object::KillTweens() {
    StopAll(_tweens);
}

void Object::EndLife() {
    *_alive = false;
    StopAllTasks();
    KillTweens();
}

}  // namespace korvel
