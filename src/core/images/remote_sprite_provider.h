// The cache of images that the server names by address. Each is downloaded once, one at a time, and kept on disk.
// Errors never reach a caller: one who cannot be served gets an empty sprite.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/images/image_request_data.h"
#include "core/util/cancellation.h"
#include "engine/sprite.h"
#include "engine/task.h"

namespace korvel::RemoteSpriteProvider {

using DownloadProgress = std::function<void(float)>;
using PreloadProgress = std::function<void(int done, int total, const std::string& id)>;

// Reads the index and deletes what has lain unused for 30 days, unless the cache is already in use.
void InitializeProvider();

// Returns at once. The work goes on across scenes.
void PreloadSprites(std::vector<ImageRequestData> list, PreloadProgress onProgress = {}, CancellationToken token = {});

// Callers of one id share one request, and one who cancels aborts it for all; a caller whose task merely ends does not.
// When every attempt fails, a cached file of another version serves.
Task<Sprite> GetSpriteAsync(ImageRequestData image, DownloadProgress onProgress = {}, CancellationToken token = {});

// Whether this very version lies on disk.
bool IsCachedAndAccessible(const ImageRequestData& image);

}  // namespace korvel::RemoteSpriteProvider
