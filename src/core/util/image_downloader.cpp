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
    if (sprite) co_return sprite;
    // A server that answers without the picture is at fault; no answer at all is the connection's, which a cut or a
    // phone out of reach makes a matter of course.
    if (response->status == 0) {
        Log::Warning("{}", response->error);
    } else {
        Log::Error("{}", response->Ok() ? "No picture at " + imageUrl : response->error);
    }
    co_return sprite;
}

}  // namespace korvel
