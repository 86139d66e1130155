/*
 * Shows queued notices one at a time. ShowToast spawns the layer when there is none, Add queues
 * the text, and ShowAll runs until the queue is empty.
 */
#include "engine/toast.h"

#include <algorithm>
#include <deque>

#include "engine/scenes.h"

namespace korvel {
namespace {

constexpr float kAboveEverything = -10'000;
constexpr Seconds kFade = 0.2s;

// A flood of notices would otherwise go on long after its cause.
constexpr std::size_t kLongestQueue = 4;

class Toaster : public Persistent<Toaster> {
public:
    void Add(std::string text, ToastLength length) {
        if (std::ranges::count(_queue, text, &Notice::text) > 0) return;
        // The first is on screen and in use by ShowAll, so the oldest waiting one goes.
        if (_queue.size() == kLongestQueue) _queue.erase(_queue.begin() + 1);
        _queue.push_back({std::move(text), length == ToastLength::Long ? 3.5s : 2.0s});
        // More than one means that ShowAll is running already and will get to it.
        if (_queue.size() == 1) Run(ShowAll());
    }

private:
    struct Notice {
        std::string text;
        Seconds duration;
    };

    void Awake() override { node().SetDepth(kAboveEverything); }

    Task<> ShowAll() {
        node().SetActive(true);
        // Popped only after its fade, so a repeat of the text on screen is still recognised.
        for (; !_queue.empty(); _queue.pop_front()) {
            node().Set("text", _queue.front().text);
            node().SetAlpha(1);
            co_await WaitRealTime(_queue.front().duration - kFade);
            co_await node().FadeTo(0, kFade).UseRealTime();
        }
        node().SetActive(false);
    }

    std::deque<Notice> _queue;  // the first is on screen
};

}  // namespace

void ShowToast(std::string text, ToastLength length) {
    if (text.empty()) return;
    if (!Toaster::Instance()) Scenes().SpawnKept("engine/quick/ToastLayer.qml")->Attach<Toaster>();
    Toaster::Instance()->Add(std::move(text), length);
}

}  // namespace korvel
