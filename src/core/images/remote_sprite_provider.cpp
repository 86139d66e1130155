/*
 * Callers put their image into a queue, or join the request already there for the same id, and
 * wait until its shared result is set. A single worker coroutine serves the front of the queue:
 * disk cache first, then downloads with growing pauses, then any cached version. Setting the
 * result is what releases the waiting callers. The request being served stays in the queue until
 * it is finished, so that late callers still find it.
 */
#include "core/images/remote_sprite_provider.h"

#include <algorithm>
#include <deque>

#include "core/images/cache_index.h"
#include "core/images/sprite_file.h"
#include "core/util/singleton.h"
#include "engine/application.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel::RemoteSpriteProvider {
namespace {

// These come on top of the first attempt, which makes 21 in all.
constexpr int RETRY_COUNT = 20;
constexpr Seconds REQUEST_TIMEOUT_SECONDS = 30s;
constexpr Seconds RETRY_BACKOFF_SECONDS = 3s;

struct Listener {
    Ref<Object> caller;
    DownloadProgress onProgress;
    CancellationToken token;
};

struct SharedRequest {
    std::vector<Listener> listeners;
    // Unset while the work goes on. An empty sprite is a result too: it means that no picture
    // could be had.
    std::optional<Sprite> result;

    bool AnyCanceled() const {
        return std::ranges::any_of(listeners, [](const Listener& listener) { return listener.token.IsCancelled(); });
    }

    void NotifyProgress(float fraction) const {
        // Works on a copy, because a callback may ask for the same image and so add a listener to
        // the vector during the loop.
        for (const auto snapshot = listeners; const auto& [caller, onProgress, token] : snapshot) {
            if (caller && onProgress && !token.IsCancelled()) onProgress(fraction);
        }
    }

    void NotifyDone(Sprite sprite) { result = std::move(sprite); }
};

// Gets one image: from the cache, else from the web, else whatever version the cache has.
struct SpriteRequest {
    ImageRequestData image;
    CacheIndex& index;
    // Copies of a request share this state, so a caller who joins the queued one also reaches the
    // copy the worker runs.
    std::shared_ptr<SharedRequest> shared = std::make_shared<SharedRequest>();

    Task<> Execute() const {
        if (const Sprite cached = LoadCached()) co_return shared->NotifyDone(cached);

        for (int attempt = 1; attempt <= RETRY_COUNT + 1; ++attempt) {
            const auto response = co_await DownloadOnce();
            // No response means a cancellation, so there is neither a retry nor a fallback, and
            // the other listeners get the empty sprite as well.
            if (!response) co_return shared->NotifyDone({});
            // A good status is not enough: a body that holds no picture counts as a failed
            // attempt.
            if (const Sprite sprite = response->Ok() ? Sprite::FromFile(response->body) : Sprite()) {
                if (!index.Store(image, response->body)) break;
                co_return shared->NotifyDone(sprite);
            }
            Log::Error("[RemoteSpriteProvider] Download failed id={}", image.id);
            // The pauses grow from 3 s after the first attempt to 60 s after the twentieth, 630 s
            // together. After the last attempt there is none.
            if (attempt <= RETRY_COUNT) co_await Wait(attempt * RETRY_BACKOFF_SECONDS);
        }
        NotifyFallback();
    }

    // A damaged file is forgotten, or it would stand in the way of its download for ever.
    Sprite LoadCached() const {
        const CacheMeta* entry = index.Find(image.id);
        // An entry of another version is passed over but not dropped, since NotifyFallback may
        // still need it.
        if (!entry || entry->version != image.version) return {};
        const Sprite sprite = LoadSpriteFromDisk(entry->path);
        sprite ? index.Touch(image.id) : index.Drop(image.id);
        return sprite;
    }

    // None when a listener cancels meanwhile.
    Task<std::optional<platform::HttpResponse>> DownloadOnce() const {
        std::optional<platform::HttpResponse> response;
        // The handle is held until the wait is over, as the callbacks refer to this coroutine's
        // locals.
        const platform::Pending call =
            Platform().http->Get({.url = image.url,
                                  .timeOut = REQUEST_TIMEOUT_SECONDS,
                                  .onProgress = [&](float fraction) { shared->NotifyProgress(fraction); }},
                                 [&](platform::HttpResponse answer) { response = std::move(answer); });
        // An answer that has arrived is returned even if a listener has cancelled by then.
        co_await WaitUntil([&] { return response || shared->AnyCanceled(); });
        co_return response;
    }

    // Unlike LoadCached, this does not compare versions: an outdated picture is preferred to none.
    void NotifyFallback() const {
        const CacheMeta* entry = index.Find(image.id);
        const Sprite sprite = entry ? LoadSpriteFromDisk(entry->path) : Sprite();
        if (!sprite) Log::Error("[RemoteSpriteProvider] No fallback cache id={}", image.id);
        shared->NotifyDone(sprite);
    }
};

// Holds the index and serves the requests, one at a time and across scenes.
class CoroutineRunner : public Singleton<CoroutineRunner> {
public:
    // A run that begins by merely looking into the cache leaves it as it is.
    const CacheIndex& Index() {
        _initialized = true;
        return CACHE_INDEX;
    }

    void Initialize() {
        // The exchange sets the flag and yields its old value, so the cleanup runs at most once.
        if (!std::exchange(_initialized, true)) CACHE_INDEX.Cleanup();
    }

    std::shared_ptr<const SharedRequest> Join(const ImageRequestData& image, Listener listener) {
        Initialize();
        // Only the id is compared. Whoever joins gets the picture of the first caller's address
        // and version.
        const auto active = std::ranges::find(QUEUE, image.id, [](const SpriteRequest& r) { return r.image.id; });
        // The pointer is copied out of the queue, so the state survives when the worker removes
        // the request.
        const auto shared = (active != QUEUE.end() ? *active : QUEUE.emplace_back(image, CACHE_INDEX)).shared;
        // The listener must be in place before the worker starts, or its progress and cancellation
        // could be missed.
        shared->listeners.push_back(std::move(listener));
        StartWorker();
        return shared;
    }

private:
    void StartWorker() {
        // A running worker needs no second start: it looks at the queue again after each request.
        if (!_worker.IsRunning()) _worker = Run(Worker());
    }

    Task<> Worker() {
        for (; !QUEUE.empty(); QUEUE.pop_front()) {
            const SpriteRequest request = QUEUE.front();
            co_await request.Execute();
        }
    }

    CacheIndex CACHE_INDEX{platform::JoinPath(Platform().device.dataFolder, "img_cache")};
    bool _initialized = false;
    std::deque<SpriteRequest> QUEUE;  // The first is being served.
    TaskHandle _worker;
};

Task<> Preload(std::vector<ImageRequestData> list, PreloadProgress onProgress, CancellationToken token) {
    int done = 0;
    for (const ImageRequestData& image : list) {
        if (token.IsCancelled()) break;
        co_await GetSpriteAsync(image, {}, token);
        // Counts images dealt with, not images obtained: a failed one moves the count on too. An
        // image whose wait was cancelled is still reported before the loop ends.
        if (onProgress) onProgress(++done, static_cast<int>(list.size()), image.id);
    }
}

}  // namespace

void InitializeProvider() {
    CoroutineRunner::Instance()->Initialize();
}

void PreloadSprites(std::vector<ImageRequestData> list, PreloadProgress onProgress, CancellationToken token) {
    if (list.empty()) return;
    CoroutineRunner::Instance()->Run(Preload(std::move(list), std::move(onProgress), std::move(token)));
}

Task<Sprite> GetSpriteAsync(ImageRequestData image, DownloadProgress onProgress, CancellationToken token) {
    if (platform::IsBlank(image.url)) co_return Sprite();
    // Lives as long as this coroutine. The listener's reference to it is checked before each
    // progress call, so a caller whose task has ended is not called back.
    Object caller;
    const auto request = CoroutineRunner::Instance()->Join(image, {&caller, std::move(onProgress), token});
    co_await WaitUntil([&] { return request->result || token.IsCancelled(); });
    // The token is tested first, because after a cancellation the result may still be unset.
    co_return token.IsCancelled() ? Sprite() : *request->result;
}

bool IsCachedAndAccessible(const ImageRequestData& image) {
    if (platform::IsBlank(image.id)) return false;
    const CacheMeta* entry = CoroutineRunner::Instance()->Index().Find(image.id);
    // Asks only for a file that is not empty; whether it holds a picture shows when it is loaded.
    return entry && entry->version == image.version && platform::FileSize(entry->path) > 0u;
}

}  // namespace korvel::RemoteSpriteProvider
