// The shop's card-back tab: the seven backs of the cards, bought with coins and fitted, each row showing the one button
// that its state allows. A bought back's picture is loaded with a progress bar on its row before it is fitted.
#pragma once

#include <map>

#include "core/data/catalogue.h"
#include "core/data/owned_items.h"
#include "engine/widgets.h"
#include "realtime/data_object.h"

namespace korvel {

enum class CardPackMode { Free = 0, BuyByGold = 1, Purchased = 2, Selected = 3, Downloading = 4 };

// Owned or free backs can be fitted, the current one is marked, any other is for sale.
CardPackMode DetectCardPackMode(bool owned, int price, bool current);

class CardPackManager final : public Controller<CardPackManager> {
public:
    static int CurrentCardPackCode();

    // The reply to "purchaseItem" of a card back.
    void PurchaseResponse(const realtime::DataObject& reply);
    // The fit reply named the new back.
    void ChangeCardPack();

private:
    struct Row {
        CardPackType type{};
        Ref<Node> node;
        CardPackMode mode = CardPackMode::Free;
        bool selected = false;
        bool firstUpdate = true;
        float fill = 0;  // Of its progress bar, which a failed load leaves where it was.
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Row* RowOf(CardPackType type);
    void UpdateUi(Row* row);
    void SetType(Row& row, CardPackMode mode);
    void ClickedOnItem(Row& row);
    void OnBtnFit_Click();
    void OnBtnPurchase_Click();
    void OnBtnConfirmInConfirmPurchaseDialog_Click();
    Task<> DownloadCardPacks();

    Layout content = Find("cardPacks");
    Ref<Node> confirmDialog = Find("confirmDialog");
    Text priceTextInConfirmDialog = Find("confirmDialog/price");

    CardPackData cardPackData;
    PlayerCardPacks playerCardPacks;
    std::vector<Row> _cardPacks;
    std::optional<CardPackType> clickedIndexCode, SelectedIndexCode;
    int _selectedCardPackPrice = 0;
    std::optional<CardPackType> _cardPackPurchaseCode;
};

}  // namespace korvel
