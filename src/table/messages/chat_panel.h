// What the message, emoji and gift panels share: a dialog that is made when first opened, and paying with coins.
#pragma once

#include <string_view>

#include "engine/widgets.h"
#include "table/messages/table_message.h"

namespace korvel {

class ChatPanel : public Component {
public:
    void Open();
    void Close();
    bool IsOpen() const { return _dialog && _dialog->IsActive(); }

    // Shows the panel's present state, if it was ever opened.
    void Refresh();

    // The server has sold the item that the reply names.
    virtual void OnPurchased(const realtime::DataObject& reply) = 0;
    // The oldest order was refused.
    virtual void OnRefused() = 0;
    // No order will be answered any more.
    virtual void ForgetOrders() { OnRefused(); }

    // What the player says, in local seats.
    Event<const TableMessage&> Chosen;

    static void ShowNotEnoughCoins();

protected:
    explicit ChatPanel(std::string_view qmlFile) : _qmlFile(qmlFile) {}

    virtual void Build() = 0;
    virtual void Present() = 0;

    Ref<Node> Part(std::string_view name) const { return _dialog->Find(name); }

    // Tells the player when the coins are short.
    static bool CheckCoins(int price);

private:
    std::string_view _qmlFile;
    Ref<Node> _dialog;
};

}  // namespace korvel
