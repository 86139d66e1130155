// The desktop's stand-in for the phone's share sheet: a sheet in the window that copies, mails, texts or saves.
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"
#include "platform/share_sheet.h"

namespace korvel {

// One sheet at a time: a second share replaces the first, which ends cancelled. The sheet stays when the caller gives
// up, as a phone's would, and tells nobody.
class StandInShareSheet final : public platform::ShareSheet {
public:
    using Callback = std::function<void(platform::ShareResult)>;

    platform::Pending Share(platform::ShareContent content, Callback done) override;

private:
    Ref<Node> _sheet;
};

}  // namespace korvel
