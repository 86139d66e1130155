// The scene "Avatar": the 36 avatars, bought once with coins or free, and the one that the player wears.
#pragma once

#include <map>
#include <optional>

#include "core/data/catalogue.h"
#include "core/data/owned_items.h"
#include "engine/widgets.h"
#include "realtime/data_object.h"

namespace korvel {

class TopMenuController;

// Its own namespace, as the catalogue's row of an avatar's price is an AvatarItem too.
namespace Avatar {

// A tile's state. Free costs nothing, or is owned at no cost, and is not worn.
enum class AvatarMode { Free, BuyByGold, Purchased, Selected };

// A priced avatar is bought once; the worn one is Selected whatever it cost.
AvatarMode DetectAvatarMode(int price, bool owned, bool worn);

// One tile of the grid, on AvatarTile.qml.
class AvatarItem final : public Component {
public:
    explicit AvatarItem(int code) : _code(code) {}

    int Code() const { return _code; }
    AvatarMode Mode() const { return type; }
    void UpdateUi();
    void SetSelect(bool selected) const;

private:
    void Awake() override;

    int _code;
    AvatarMode type = AvatarMode::Free;
};

class AvatarListManager final : public Controller<AvatarListManager> {
public:
    AvatarListManager();

    // The catalogue's price; none for an avatar that it lacks, which the picker does not offer.
    std::optional<int> GetAvatarPrice(int code) const;
    bool CheckPlayerHasIt(int code) const { return playerAvatars.Exist(AvatarType{code}); }
    static bool CheckCurrentAvatar(int code);

    void ClickedOnItem(Ref<AvatarItem> item);
    // The reply to "purchaseItem" for an avatar.
    void PurchaseResponse(const realtime::DataObject& data);

private:
    void Awake() override;
    void Start() override { ShowWorn(); }
    void OnDestroy() override;

    void ChangeAvatar();
    void ShowWorn();
    void BtnCloseDialog();
    void OnBtnFit_Click();
    void OnBtnPurchase_Click();
    void OnBtnConfirmInConfirmPurchaseDialog_Click();
    void OnBtnCancelInConfirmPurchaseDialog_Click();

    Ref<TopMenuController> _topMenu;
    Image motherAvatarImage = Find("preview");
    Layout content = Find("avatarGrid/content");
    Ref<Node> panelConfirmDialog = Find("confirmDialog");
    Text priceTextInConfirmDialog = Find("confirmDialog/price");
    Ref<Node> buttonFitted = Find("fitted");
    Button buttonFit = Find("fit");
    Button buttonPurchaseGold = Find("buy");
    Text txtPlayerName = Find("pickerName");
    std::map<int, Ref<AvatarItem>> avatars;
    Ref<AvatarItem> clickedAvatar;
    AvatarData avatarData;
    PlayerAvatars playerAvatars;
};

}  // namespace Avatar
}  // namespace korvel
