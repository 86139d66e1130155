// Asks a new player for the code of whoever invited them.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class ReferralDialog final : public Component {
public:
    void Open();
    void HandleResponse(std::string_view status);

private:
    void Awake() override;
    void OnBtnSendInviteCode_Click();
    void OnBtnCancelSendInviteCode_Click();

    Input InputFiendInviteCode = Find("codeInput");
};

}  // namespace korvel
