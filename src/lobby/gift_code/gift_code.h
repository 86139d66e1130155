// The dialog where the player redeems a promotional code for coins and VIP time.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class NetworkManager;

class GiftCode final : public Component {
public:
    void Open();

    void OnClickGiftCodeValidate();
    // The server's two answers.
    void Apply(int coin, int startOfSubscription, int endOfSubscription);
    void ShowWarning();

private:
    void Start() override;

    Ref<NetworkManager> networkManager;
    Input InputField = Find("codeInput");
    // The smallest reward that earns the larger burst.
    int minAmountCoinBecomingMedium = 500;
};

}  // namespace korvel
