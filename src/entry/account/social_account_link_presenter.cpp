#include "entry/account/social_account_link_presenter.h"

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "engine/scenes.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

// Links are kept under the Google commands on both platforms.
constexpr SocialType kSocialType = SocialType::GooglePlayId;

// The loading scene connects afresh, with whatever account is stored by then.
void StartOver() {
    NetworkManager::Instance()->DestroyRealtimeInstance();
    CustomSceneManager::ClearStack();
    Scenes().Load(SceneNames::Loading);
}

}  // namespace

void SocialAccountLinkPresenter::OnEnable() {
    _view->EnableConnectButton(!AccountManager::AlreadyLinkedSocialId());
}

void SocialAccountLinkPresenter::MarkLinked() {
    AccountManager::MarkSocialLinked();
    _view->EnableConnectButton(false);
}

Task<> SocialAccountLinkPresenter::TryLinkAccount() {
    const auto holder = (co_await BehindOverlay(_account->GetAccountBySocialId(kSocialType))).result;
    if (!holder) {
        _view->DisplayLoginFailedDialog();
    } else if (!AccountManager::ValidateAccount(*holder)) {
        co_await LinkToCurrentAccount(false);
    } else if (platform::ParseInt(holder->id) == PlayerProfileManager::playerProfile->playerId) {
        MarkLinked();
    } else {
        _view->DisplayLinkOptions(*holder);
    }
}

Task<> SocialAccountLinkPresenter::LinkToCurrentAccount(bool isFromOptions) {
    const auto [linked, timedOut] = co_await BehindOverlay(_account->LinkSocialIdToAccount(kSocialType));
    if (timedOut) _view->DisplayTimeoutError();
    if (timedOut && isFromOptions) co_return;
    if (!linked) co_return _view->DisplayLoginFailedDialog();
    if (!*linked) co_return _view->DisplayFailureMessage();

    _view->DisplaySuccessfulLinkingMessage();
    _view->CloseLinkOptions();
    MarkLinked();
}

Task<> SocialAccountLinkPresenter::LoginToLinkedAccount() {
    const auto restored = (co_await BehindOverlay(_account->CatchLoginDataUsingSocial(kSocialType))).result;
    if (!restored.value_or(false)) co_return _view->DisplayFailureMessage();
    AccountManager::MarkSocialLinked();
    StartOver();
}

Task<> SocialAccountLinkPresenter::DeleteAccount() {
    const auto deleted = (co_await BehindOverlay(_account->DeleteAcount())).result;
    if (!deleted) co_return _view->DisplayFailureMessage();
    if (!*deleted) co_return;
    _view->DisplayDeletedMessage();
    AccountManager::WipeStoredData();
    StartOver();
}

}  // namespace korvel
