#include "core/util/image_downloader.h"

#include "engine/application.h"
#include "platform/log.h"

namespace korvel {

Task<Sprite> ImageDownloader::DownloadImage(std::string imageUrl) {
    const CancellationToken token = _cancellationTokenSource = {};
    std::optional<platform::HttpResponse> response;
    const platform::Pending call =
        Platform().http->Get({.url = imageUrl}, [&](platform::HttpResponse answer) { response = std::move(answer); });
    co_await WaitUntil([&] { return response || token.IsCancelled(); });
    if (token.IsCancelled()) co_return Sprite();

    const Sprite sprite = response->Ok() ? Sprite::FromFile(std::move(response->body)) : Sprite();
    // A picture that cannot be had, over a lost connection or from a wrong answer, is not the game's own fault.
    if (!sprite) Log::Warning("{}", response->Ok() ? "No picture at " + imageUrl : response->error);
    co_return sprite;
}

}  // namespace korvel
