/*
 * Serves sprites from a disk cache or by download, one request at a time. GetSpriteAsync joins the
 * queued request for the same image id or appends a new one, then waits until the worker has put a
 * result into it. The worker tries the cache first, then downloads with growing pauses, and at
 * last falls back to whatever version is still cached. Preloading goes through the same queue,
 * waiting for each image before it asks for the next.
 */
#include "lobby/images/remote_sprite_provider.h"

#include <algorithm>
#include <deque>

#include "core/util/singleton.h"
#include "engine/application.h"
#include "lobby/images/cache_index.h"
#include "lobby/images/sprite_file.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel::RemoteSpriteProvider {
namespace {

// Retries come on top of the first try, so an image is downloaded at most 21 times.
constexpr int kRetryCount = 20;
constexpr Seconds kRequestTimeOut = 30s;
constexpr Seconds kRetryBackoff = 3s;

struct Listener {
    Ref<Object> caller;
    DownloadProgress onProgress;
    CancellationToken token;
};

// Shared by the queue and by the coroutines that wait for it, so it outlives its place in the
// queue. `result` without a value means not served yet; a value holding an empty sprite means
// served without an image.
struct SharedRequest {
    ImageRequestData image;
    std::vector<Listener> listeners;
    std::optional<Sprite> result;

    bool AnyCanceled() const {
        return std::ranges::any_of(listeners, [](const Listener& listener) { return listener.token.IsCancelled(); });
    }

    void NotifyProgress(float fraction) const {
        // Iterates over a copy, since a callback may ask for the same image and so add to
        // `listeners` during the loop.
        for (const auto snapshot = listeners; const auto& [caller, onProgress, token] : snapshot) {
            if (caller && onProgress && !token.IsCancelled()) onProgress(fraction);
        }
    }
};

using RequestPtr = std::shared_ptr<SharedRequest>;

// None when a listener cancels meanwhile.
Task<std::optional<platform::HttpResponse>> DownloadOnce(RequestPtr request) {
    // Declared before `call`, so that it is destroyed after it: the answer's callback writes here
    // by reference.
    std::optional<platform::HttpResponse> response;
    const platform::Pending call =
        Platform().http->Get({.url = request->image.url,
                              .timeOut = kRequestTimeOut,
                              .onProgress = [&](float fraction) { request->NotifyProgress(fraction); }},
                             [&](platform::HttpResponse answer) { response = std::move(answer); });
    co_await WaitUntil([&] { return response || request->AnyCanceled(); });
    co_return response;
}

class ImageCache : public Singleton<ImageCache> {
public:
    // A run that begins by merely looking into the cache leaves it as it is.
    const CacheIndex& Index() {
        _initialized = true;
        return _index;
    }

    // Cleans up at most once per run, and before the first request is queued.
    void Initialize() {
        if (!std::exchange(_initialized, true)) _index.Cleanup();
    }

    RequestPtr Join(const ImageRequestData& image, Listener listener) {
        Initialize();
        const auto active = std::ranges::find(_queue, image.id, [](const RequestPtr& r) { return r->image.id; });
        const RequestPtr request =
            active != _queue.end() ? *active : _queue.emplace_back(std::make_shared<SharedRequest>(image));
        request->listeners.push_back(std::move(listener));
        // Started only after the request is queued, because the worker ends as soon as it finds
        // the queue empty.
        if (!_worker.IsRunning()) _worker = Run(Worker());
        return request;
    }

private:
    Task<> Worker() {
        while (!_queue.empty()) {
            const RequestPtr request = _queue.front();
            // The request stays at the front while it is served, so later callers for its id can
            // still join. Nothing suspends between setting the result and removing it, so no one
            // joins a finished request.
            request->result = co_await Execute(request);
            _queue.pop_front();
        }
    }

    Task<Sprite> Execute(RequestPtr request) {
        const ImageRequestData& image = request->image;
        if (const Sprite cached = LoadCached(image)) co_return cached;

        for (int attempt = 1; attempt <= kRetryCount + 1; ++attempt) {
            const auto response = co_await DownloadOnce(request);
            if (!response) co_return Sprite();
            // An answer that does not decode counts as a failed try, and only bytes that decode
            // reach the cache.
            if (const auto bitmap = response->Ok() ? platform::DecodeImage(response->body) : std::nullopt) {
                co_return _index.Store(image, response->body) ? Sprite::FromBitmap(*bitmap) : Fallback(image.id);
            }
            Log::Error("[RemoteSpriteProvider] Download failed id={}", image.id);
            // The pause grows by 3 s a time: 3 s after the first failure, 60 s after the
            // twentieth, none after the last.
            if (attempt <= kRetryCount) co_await Wait(attempt * kRetryBackoff);
        }
        co_return Fallback(image.id);
    }

    // A damaged file is forgotten, or it would stand in the way of its download for ever.
    Sprite LoadCached(const ImageRequestData& image) {
        const CacheMeta* entry = _index.Find(image.id);
        // An entry of another version is left in the index, where Fallback can still find it if
        // the download fails.
        if (!entry || entry->version != image.version) return {};
        const Sprite sprite = LoadSpriteFromDisk(entry->path);
        // `entry` must not be used after this, since Drop erases what it points to.
        sprite ? _index.Touch(image.id) : _index.Drop(image.id);
        return sprite;
    }

    // Does not compare versions: an outdated image is preferred to none.
    Sprite Fallback(const std::string& id) const {
        const CacheMeta* entry = _index.Find(id);
        const Sprite sprite = entry ? LoadSpriteFromDisk(entry->path) : Sprite();
        if (!sprite) Log::Error("[RemoteSpriteProvider] No fallback cache id={}", id);
        return sprite;
    }

    CacheIndex _index{platform::JoinPath(Platform().device.dataFolder, "img_cache")};
    bool _initialized = false;
    std::deque<RequestPtr> _queue;  // The first is being served.
    TaskHandle _worker;
};

Task<> Preload(std::vector<ImageRequestData> list, PreloadProgress onProgress, CancellationToken token) {
    int done = 0;
    for (const ImageRequestData& image : list) {
        if (token.IsCancelled()) break;
        co_await GetSpriteAsync(image, {}, token);
        if (onProgress) onProgress(++done, static_cast<int>(list.size()), image.id);
    }
}

}  // namespace

void InitializeProvider() {
    ImageCache::Instance()->Initialize();
}

void PreloadSprites(std::vector<ImageRequestData> list, PreloadProgress onProgress, CancellationToken token) {
    if (list.empty()) return;
    ImageCache::Instance()->Run(Preload(std::move(list), std::move(onProgress), std::move(token)));
}

Task<Sprite> GetSpriteAsync(ImageRequestData image, DownloadProgress onProgress, CancellationToken token) {
    if (platform::IsBlank(image.url)) co_return Sprite();
    Object caller;
    const RequestPtr request = ImageCache::Instance()->Join(image, {&caller, std::move(onProgress), token});
    co_await WaitUntil([&] { return request->result || token.IsCancelled(); });
    // Cancellation wins even over a finished result. Without it the wait can only have ended
    // because `result` is set, so reading it is valid.
    co_return token.IsCancelled() ? Sprite() : *request->result;
}

bool IsCachedAndAccessible(const ImageRequestData& image) {
    if (platform::IsBlank(image.id)) return false;
    const CacheMeta* entry = ImageCache::Instance()->Index().Find(image.id);
    return entry && entry->version == image.version && platform::FileSize(entry->path) > 0u;
}

}  // namespace korvel::RemoteSpriteProvider
