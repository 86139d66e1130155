/*
 * Shows a share sheet inside the game and reports to the caller how it ended. Share spawns the
 * sheet and gives its component the content and a weak hold on the callback, while the returned
 * Pending owns the callback. Every way out, whether a button, a closing from outside or a second
 * Share, goes through Finish, which reports one result and then takes the sheet down.
 */
#include "app/stand_in_share_sheet.h"

#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel {
namespace {

using platform::ShareResult;

// A picture that cannot be read costs only the preview: the warning is logged, an empty sprite is
// returned and the sheet still opens.
Sprite PictureOf(const std::string& file) {
    try {
        return Sprite::FromFile(platform::ReadFile(file, platform::LocalFile::SharedPicture));
    } catch (const std::exception& error) {
        Log::Warning("The picture to share cannot be read: {}", error.what());
        return {};
    }
}

void Say(std::string_view key, const FormatArgs& args = {}) {
    ToastHelper::ShowToast(GetLocalizedString(key, LocalizeTableName::share_dialog, args), true);
}

// The sheet's choices. Closing it in any other way, the back key among them, cancels.
class ShareChoices final : public Component {
public:
    ShareChoices(platform::ShareContent content, std::weak_ptr<StandInShareSheet::Callback> caller)
        : _content(std::move(content)), _caller(std::move(caller)) {}

    void Finish(ShareResult result) {
        // Only the first result counts. Taking the sheet down can disable the node, and OnDisable
        // then calls in again with Cancelled; the flag stops that call here.
        if (std::exchange(_finished, true)) return;
        Log::Info("The share sheet ends {}", static_cast<int>(result));
        // When the caller has dropped its Pending the lock is empty: nobody is told, but the sheet
        // still closes.
        if (const auto caller = _caller.lock()) (*caller)(result);
        CustomSceneManager::CloseDialog(&node());
        node().Destroy();
    }

private:
    // Fills the sheet from the content and hides what does not apply: the app's line without an
    // app, the picture and its save button without a picture.
    void Awake() override {
        Text(Find("subject")).SetText(_content.title);
        Text(Find("text")).SetText(_content.text);
        Find("app")->SetActive(!_content.app.empty());
        if (!_content.app.empty())
            Text(Find("app")).SetLocalized(LocalizeTableName::share_dialog, "aimed_at", {_content.app});
        Image(Find("picture")).SetSprite(_content.picture.empty() ? Sprite() : PictureOf(_content.picture));
        Find("picture")->SetActive(!_content.picture.empty());
        Find("save")->SetActive(!_content.picture.empty());

        Button(Find("copy")).OnClick(*this, [this] {
            Platform().shareTargets->CopyText(_content.text);
            Say("copied");
            Finish(ShareResult::Shared);
        });
        Button(Find("mail")).OnClick(*this, [this] { OpenLink(platform::MailLink(_content.title, _content.text)); });
        Button(Find("message")).OnClick(*this, [this] { OpenLink(platform::TextMessageLink(_content.text)); });
        Button(Find("save")).OnClick(*this, [this] {
            // An empty path means that saving failed, and decides both the toast and the result.
            const std::string saved = Platform().shareTargets->SavePicture(_content.picture);
            Say(saved.empty() ? "not_saved" : "saved", {saved});
            Finish(saved.empty() ? ShareResult::Failed : ShareResult::Shared);
        });
        Button(Find("cancel")).OnClick(*this, [this] { Finish(ShareResult::Cancelled); });
    }

    // Catches every closing that did not come from a button; after a button's result it changes
    // nothing.
    void OnDisable() override { Finish(ShareResult::Cancelled); }

    // Shared here means that the link was opened, not that a message was sent.
    void OpenLink(const std::string& link) {
        const bool opened = Platform().links->Open(link);
        if (!opened) Say("no_handler");
        Finish(opened ? ShareResult::Shared : ShareResult::Failed);
    }

    platform::ShareContent _content;
    // Weak, so that the sheet does not keep the callback alive after the caller has let go.
    std::weak_ptr<StandInShareSheet::Callback> _caller;
    bool _finished = false;
};

}  // namespace

platform::Pending StandInShareSheet::Share(platform::ShareContent content, Callback done) {
    constexpr float kAboveTheWaitingOverlay = -100;
    // An open sheet is cancelled first, so its caller gets an answer before the new sheet takes
    // its place.
    if (_sheet) _sheet->GetComponent<ShareChoices>()->Finish(ShareResult::Cancelled);
    // The sheet's weak hold is taken from this pointer, so it moves into the Pending only at the
    // end.
    auto caller = std::make_shared<Callback>(std::move(done));
    _sheet = Scenes().SpawnKept("app/StandInShareSheet.qml");
    _sheet->SetDepth(kAboveTheWaitingOverlay);
    _sheet->Attach<ShareChoices>(std::move(content), caller);
    CustomSceneManager::OpenDialog(_sheet);
    return platform::Pending(std::move(caller));
}

}  // namespace korvel
