/*
 * Keeps the top bar in step with the player's profile, and routes its buttons and the back key.
 * New coin and ticket amounts are written to the wallet, and the listener added in Awake redraws
 * the counters from there; level, avatar and name are written to the profile and drawn at once.
 * The Show methods draw a number without touching the wallet, and _coinShown holds the coin figure
 * last drawn. The coin, ticket and avatar buttons pass through OpenEntry, so that a listening
 * scene can hold the entry back until the player has left the friend table.
 */
#include "lobby/top_bar/top_menu_controller.h"

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/top_bar/wallet.h"

namespace korvel {
namespace {

// A reference to the shared profile, so assigning through it changes what the whole game sees. The
// profile has to exist before the bar starts.
PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

// The amount drops out of its counter and fades.
void ShowLoss(const Text& label, int amount) {
    constexpr Seconds kFall = 1.3s;
    // A second loss may come within the 1.3 seconds of the first, whose tweens would otherwise go
    // on moving and fading the label under the new amount.
    label->KillTweens();
    label.SetText("-" + std::to_string(amount));
    label->SetActive(true);
    // The previous run left the label transparent and 0.9 lower, so both are put back before the
    // new fall.
    label->SetAlpha(1);
    label->SetLocalPosition({});
    label->LocalMoveTo({0, -0.9f}, kFall).SetEase(Ease::OutCubic);
    // InQuart keeps the number readable for most of the way: halfway through, the alpha is still
    // about 0.94 (1 - 0.5^4). The label is captured by value because the callback runs long after
    // this call has returned.
    label->FadeTo(0, kFall).SetEase(Ease::InQuart).OnComplete(*label.node(), [label] { label->SetActive(false); });
    BaseSoundManager::PlayCoinLoseSound();
}

}  // namespace

// The result is empty in a scene without a "topMenu" node, so callers have to test it.
Ref<TopMenuController> TopMenuController::OfScene(const Node& node) {
    const Ref<Node> bar = node.SceneRoot()->TryFind("topMenu");
    return bar ? bar->GetComponent<TopMenuController>() : Ref<TopMenuController>{};
}

void TopMenuController::Awake() {
    TicketBar->SetActive(Statics->TicketCurrencyIsActive);
    // The bar shows the profile as each change of the wallet leaves it, whoever made the change.
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        // A fee that a screen has shown falling already falls only once.
        if (change.after.coin < _coinShown) ShowAnimCoinLose(SubSat(_coinShown, change.after.coin));
        // Has to come after the comparison, because it overwrites _coinShown. With 500 shown and
        // 400 in the change, -100 falls and the counter then reads 400. If a screen has already
        // called ShowCoin(400), 400 < 400 is false and nothing falls.
        ShowCoin(change.after.coin);
        ShowTicket(change.after.ticket);
        txtPlayerLevel.SetText(std::to_string(change.after.level));
        userXPBar->UpdateXpBar();
        CheckPlayerIsVip();
    });
    (*VipChanged).Add(*this, [this] { CheckPlayerIsVip(); });
    // A player at a friend table leaves it first, as for the avatar.
    const auto shopEntry = [this](ShopTab tab) {
        // The inner function captures the tab but not the bar, since a scene may keep it and run
        // it later. The click sound is part of it, and so is heard when the shop opens, not when a
        // press is held back.
        return [this, tab] {
            LeaveLeagueChatRoom();
            OpenEntry([tab] {
                BaseSoundManager::PlaySimpleClickSound();
                OpenShop(tab);
            });
        };
    };
    Button(Find("coinBar/open")).OnClick(*this, shopEntry(ShopTab::Coin));
    Button(Find("ticketBar/open")).OnClick(*this, shopEntry(ShopTab::Ticket));
    Button(Find("vipButton")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleClickSound();
        (*VipDialogRequested)();
    });
    Button(Find("avatarButton")).OnClick(*this, [this] {
        // Tested first, so that a press in the avatar scene itself leaves no chat room and asks
        // nothing about a friend table.
        if (CustomSceneManager::GetActiveScene() == SceneNames::Avatar) return;
        LeaveLeagueChatRoom();
        OpenEntry([] {
            BaseSoundManager::PlaySimpleClickSound();
            CustomSceneManager::OpenScene(SceneNames::Avatar);
        });
    });
}

// The league's chat decides how its room is left: over the socket the room goes with the socket, as the scene ends.
void TopMenuController::LeaveLeagueChatRoom() {
    if (const auto league = LeagueManager::Instance()) league->LeavingChatRoom();
}

// Runs the entry at once unless the player is in a friend room and a scene listens. In that case
// the scene decides, and the entry may never run.
void TopMenuController::OpenEntry(std::function<void()> entry) {
    if (Statics->FriendRoom && LeaveFriendRoomFirst.HasListeners()) return LeaveFriendRoomFirst(entry);
    entry();
}

// The server takes a moment to let the player out of the room.
void TopMenuController::AfterLeavingFriendRoom(std::function<void()> entry) {
    Run(EnterWhenOutOfFriendRoom(std::move(entry)));
}

// The entry is taken by value so that it lives in the coroutine through the wait; a reference
// could outlast its function.
Task<> TopMenuController::EnterWhenOutOfFriendRoom(std::function<void()> entry) {
    co_await WaitUntil([] { return !Statics->FriendRoom; });
    entry();
}

void TopMenuController::Start() {
    txtPlayerName.SetText(Profile().playerName);
    // Hands the profile its own values back, so only the drawing has an effect. WalletChanged
    // reports later changes only, which is why the first figures are drawn here.
    ChangeLevelAndXp(Profile().level, Profile().xp);
    ChangeAvatar(Profile().avatarCode);
    ShowCoin(Profile().coin);
    ShowTicket(Profile().ticket);
    CheckPlayerIsVip();
    RunAfter(0.1s, BaseSoundManager::PlayWhooshSound);
}

void TopMenuController::Update() {
    if (BackKeyPressed()) HandleBackAction();
}

// A profile laid over the scene goes first, as its own back button would take it: the scene's handler would test its
// own state (a table to leave, a chat room to leave) for a back that is not the scene's.
void TopMenuController::HandleBackAction() {
    if (CustomSceneManager::HasProfileOverlay()) {
        BaseSoundManager::PlaySimpleBackSound();
        return CustomSceneManager::Back();
    }
    BackPressed.HasListeners() ? BackPressed() : CustomSceneManager::Back();
}

void TopMenuController::OnApplicationPause(bool paused) {
    // Coming back to the game may mean that the player has just paid in the browser. In the shop
    // scene nothing is asked from here.
    if (!paused && CustomSceneManager::GetActiveScene() != SceneNames::Shop) RefreshWalletAfterOutsidePayment();
}

void TopMenuController::ChangeCoin(int newCoin) {
    Profile().UpdatePlayerWallet({{"coin", newCoin}});
}

void TopMenuController::ChangeTicket(int newTicket) {
    Profile().UpdatePlayerWallet({{"ticket", newTicket}});
}

void TopMenuController::ChangeLevelAndXp(int level, int xp) {
    Profile().level = level;
    Profile().xp = xp;
    txtPlayerLevel.SetText(std::to_string(level));
    userXPBar->UpdateXpBar();
}

void TopMenuController::ChangeAvatar(int avatarCode) {
    Profile().avatarCode = avatarCode;
    imgAvatar.SetSprite(Statics->GetAvatar(avatarCode));
}

void TopMenuController::ShowCoin(int coin) {
    _coinShown = coin;
    txtPlayerCoin.SetLocalized(LocalizeTableName::main_menu, "amount", {coin});
}

void TopMenuController::ShowTicket(int ticket) {
    txtPlayerTicket.SetLocalized(LocalizeTableName::main_menu, "amount", {ticket});
}

void TopMenuController::ShowAnimCoinLose(int coin) {
    // The counter keeps its old figure. A caller that shows a fee early also has to call ShowCoin,
    // or the wallet change will find the old _coinShown and drop the same loss again.
    ShowLoss(txtCoinToLose, coin);
    CheckPlayerIsVip();
}

void TopMenuController::ShowAnimTicketLose(int ticket) {
    ShowLoss(txtTicketToLose, ticket);
    // Counts from the profile, where the fee is still included: with 5 tickets and a fee of 2, -2
    // falls and the counter reads 3. Called after the wallet has changed, it would subtract the
    // fee twice.
    ShowTicket(SubSat(Profile().ticket, ticket));
}

void TopMenuController::CheckPlayerIsVip() {
    // Everyone else sees it greyed, as an invitation to the VIP dialog.
    imgButtonVip->SetActive(true);
    imgButtonVip->Set("dim", Profile().CheckPlayerIsVip() ? 0.0F : 0.55F);
}

void TopMenuController::OpenNotEnoughCoinDialog() {
    OpenNotEnoughDialog("coin");
}

void TopMenuController::OpenNotEnoughTicketDialog() {
    OpenNotEnoughDialog("ticket");
}

void TopMenuController::OpenNotEnoughDialog(std::string_view currency) {
    if (!_notEnoughDialog) {
        _notEnoughDialog = node().SceneRoot()->Spawn("lobby/top_bar/NotEnoughDialog.qml");
        for (const char* name : {"close", "ok"}) {
            Button(_notEnoughDialog->Find(name))
                .OnClick(*this, &TopMenuController::OnBtnCloseInNotEnoughCoinDialog_Click);
        }
        Button shop = _notEnoughDialog->Find("shop");
        shop->SetActive(true);
        // The handler is attached once but serves both currencies, so it reads _notEnoughCurrency
        // at the click instead of capturing the currency of the first opening.
        shop.OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleClickSound();
            OpenShop(_notEnoughCurrency == "ticket" ? ShopTab::Ticket : ShopTab::Coin);
        });
    }
    _notEnoughCurrency = std::string(currency);
    _notEnoughDialog->Set("currency", std::string(currency));
    // If the dialog is already up, a further request only switches its currency and does not open
    // it a second time.
    if (!_notEnoughDialog->IsActive()) CustomSceneManager::OpenDialog(_notEnoughDialog);
}

void TopMenuController::OnBtnCloseInNotEnoughCoinDialog_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

void TopMenuController::ChangeName(const std::string& name) {
    Profile().playerName = name;
    Prefs().SetString("name", name);
    txtPlayerName.SetText(name);
}

void TopMenuController::ChangePlayerNameAndAvatar(const realtime::DataObject& data) {
    ChangeName(data.GetString("name"));
    ChangeAvatar(data.GetInt("avatarCode"));
    Prefs().SetInt("shouldChangeName", 0);
    if (AvatarFitted.HasListeners()) return AvatarFitted();
    // Back also serves the scene itself, as in HandleBackAction, so it is called only while there
    // is a dialog to close.
    if (CustomSceneManager::GetDialogStackCount() > 0) CustomSceneManager::Back();
}

void TopMenuController::ChangeNameAgain(const realtime::DataObject& data) {
    ChangeName(data.GetString("name"));
    ChangeCoin(data.GetInt("coin"));
    // With this key in the reply the name and the coins are still taken over, but the change is
    // not counted and no dialog is closed.
    if (data.Contains("TempHandleForceLeaveGame")) return;
    Profile().changeNameCount = AddSat(Profile().changeNameCount, 1);
    if (CustomSceneManager::GetDialogStackCount() > 0) CustomSceneManager::Back();
}

}  // namespace korvel
