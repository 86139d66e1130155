// Web requests as tasks. A download is aborted when the task that awaits it ends.
#pragma once

#include "engine/task.h"
#include "platform/http.h"

namespace korvel {

Task<platform::HttpResponse> Download(platform::HttpRequest request);

}  // namespace korvel
