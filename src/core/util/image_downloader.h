// Fetches one picture from the web.
#pragma once

#include <string>

#include "core/util/cancellation.h"
#include "engine/sprite.h"
#include "engine/task.h"

namespace korvel {

class ImageDownloader {
public:
    // An empty sprite when the download fails or is cancelled, or brings no picture.
    Task<Sprite> DownloadImage(std::string imageUrl);

    // Ends the latest download.
    void Cancel() { _cancellationTokenSource.Cancel(); }

private:
    CancellationToken _cancellationTokenSource;
};

}  // namespace korvel
