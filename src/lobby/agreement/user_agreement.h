// The server's terms, shown at the end of loading: the player accepts them or leaves.
#pragma once

#include "engine/component.h"

namespace korvel {

// Belongs on UserAgreement.qml.
class UserAgreement final : public Component {
    void Awake() override;

    void OnClickAccept();
    void OnClickDecline();
};

}  // namespace korvel
