#include "core/util/image_downloader.h"

#include "engine/application.h"
#include "platform/bitmap.h"
#include "platform/log.h"

namespace korvel {

Task<Sprite> ImageDownloader::DownloadImage(std::string imageUrl) {
    const CancellationToken token = _cancellationTokenSource = {};
    std::optional<platform::HttpResponse> response;
    const platform::Pending call =
        Platform().http->Get({.url = imageUrl}, [&](platform::HttpResponse answer) { response = std::move(answer); });
    co_await WaitUntil([&] { return response || token.IsCancelled(); });
    if (token.IsCancelled()) co_return Sprite();

    const auto bitmap = response->Ok() ? platform::DecodeImage(response->body) : std::nullopt;
    if (!bitmap) Log::Error("{}", response->Ok() ? "No picture at " + imageUrl : response->error);
    co_return bitmap ? Sprite::FromBitmap(*bitmap) : Sprite();
}

}  // namespace korvel
