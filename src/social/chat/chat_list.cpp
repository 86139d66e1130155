/*
 * Keeps the rows on screen in step with the box's messages. Each StateChanged makes Sync rebuild
 * the row models from the box, carry over the flags of rows it already had, and adjust the unseen
 * count. The recycling list then binds visible rows through PopulateItem, which marks a row seen
 * and lowers the count only while the box is open. The two jumps to the end settle flags and count
 * themselves before they scroll, and a timer keeps the shown ages current.
 */
#include "social/chat/chat_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "core/util/text_utility.h"
#include "engine/task.h"
#include "net/active_scene.h"
#include "platform/text.h"
#include "social/chat/chat_utility.h"
#include "social/profile/profile_manager.h"

namespace korvel {
namespace {

constexpr LocalizeTableName kTable = LocalizeTableName::chat;
constexpr Seconds kFade = 0.5s;
// Up to here from the bottom the list counts as at its end, and follows new messages.
constexpr float kFollowPosition = 0.02F;

}  // namespace

// Swapping a hyphen for a line break keeps the length, so measuring afterwards changes nothing.
// With the default limit a text of 108 units stays one piece and one of 109 goes to the splitter;
// an emoji outside the basic plane counts as two units.
std::vector<std::string> ChatPieces(std::string_view text, int maxChars) {
    const std::string lines = platform::ReplaceAll(text, "-", "\n");
    if (std::ssize(platform::ToUtf16(lines)) <= maxChars) return {lines};
    std::vector<std::string> pieces = WordWraper(maxChars).SplitByLength(lines);
    if (pieces.size() > 2) pieces.resize(2);
    return pieces;
}

// Rows are recycled, so everything the previous message left must be overwritten here. The
// background starts in the unseen colour, and the caller has to follow with SetAlpha, which also
// shows the own-message mark hidden here.
void MessageBoxRow::InitializeMessageBox(const MessageBoxData& data, Ref<UserReportSystem> reports) {
    const ChatMessage& message = data.message;
    _playerId = message.playerId;
    _messageTimeReceived = PlausibleUnixMilliseconds(message.messageTime);
    _isOwn = message.isOwn;
    Find("content")->SetActive(true);
    Find("currentUser")->SetActive(false);
    Find("bg")->Set("color", node().Get<Color>("unseenColor"));
    Text(Find("playerId")).SetText(fmt::format("#{}", message.playerId));
    Text(Find("name")).SetText(ShownName(message.playerName));
    Image(Find("avatar")).SetSprite(SettingsBag::GetAvatar(message.avatarCode));
    Text(Find("level")).SetText(std::to_string(message.level));
    Text(Find("message")).SetText(Isolated(platform::ReplaceAll(data.Message, "\r", "")));
    SetTime();
    const Button report = Find("report");
    report->SetActive(!message.isOwn && reports);
    // Without this a recycled row would keep the handlers of its earlier messages, and one click
    // would report those too. The new handler holds its own copy of the id and text.
    report.Clicked().Remove(*this);
    report.OnClick(*this, [reports, id = message.playerId, text = data.Message] {
        if (reports) reports->OpenReportDialog(id, text);
    });
    SetupProfileData(message);
}

// Every sender opens as VIP: the row does not know, and the profile asks the server.
void MessageBoxRow::SetupProfileData(const ChatMessage& message) {
    const Button openProfile = Find("openProfile");
    openProfile.Clicked().Remove(*this);
    userProfileGeneralData = {.id = message.playerId,
                              .name = message.playerName,
                              .level = message.level,
                              .avatar = message.avatarCode,
                              .coin = -1,
                              .ticket = -1,
                              .vip = true};
    openProfile.OnClick(*this, &MessageBoxRow::ShowUserProfile);
}

// On the friend game's scene the player's own row opens nothing while FriendRoom is set. Scenes
// other than the two named here pass an undefined place.
void MessageBoxRow::ShowUserProfile() {
    auto place = PublicProfileLocation::undefined;
    if (IsActiveScene(SceneNames::FriendGame)) {
        if (_isOwn && Statics->FriendRoom) return;
        place = PublicProfileLocation::FriendGames_ChatList;
    } else if (IsActiveScene(SceneNames::League)) {
        place = PublicProfileLocation::OnlineGames_ChatList;
    }
    ProfileManager::ShowProfile(place, userProfileGeneralData);
}

void MessageBoxRow::SetTime() {
    // A message stamped ahead of the current time counts as age 0. Ages under 62 seconds also show
    // as 0, and later ones in whole seconds: 61,999 ms gives 0, 125,900 ms gives 125.
    const auto age = std::max<std::int64_t>(Statics->CurrentUnixTimeMilliSeconds() - _messageTimeReceived, 0);
    const Seconds shown = age < 62'000 ? Seconds(0) : Seconds(static_cast<double>(age / 1000));
    Text(Find("time")).SetLocalized(kTable, "message_age", {shown});
}

void MessageBoxRow::SetAlpha(bool animate) {
    const Ref<Node> bg = Find("bg");
    // A recycled row may still be running the fade of its former message, which would go on
    // changing the colour set below.
    bg->KillTweens();
    Find("currentUser")->SetActive(_isOwn);
    const Color seen = node().Get<Color>("seenColor");
    if (!animate) return bg->Set("color", seen);
    bg->TweenTo("color", seen, kFade);
}

ChatList::ChatList(Ref<ChatController> box) : _box(std::move(box)) {}

void ChatList::Awake() {
    const Ref<Node> root = node().SceneRoot();
    _reports = root->GetComponent<UserReportSystem>();
    // The report system sits on the scene's root, so a list that finds one there shares it rather
    // than adding another.
    if (!_reports) _reports = root->Attach<UserReportSystem>();
    chatRecycleView.OnBindRow<MessageBoxRow>(*this,
                                             [this](MessageBoxRow& row, int index) { PopulateItem(row, index); });
    goToEndChatButton.OnClick(*this, &ChatList::GoToEndOfChatList);
    _box->StateChanged.Add(*this, &ChatList::Sync);
    Run(AgeRefresh());
    // The box may hold messages from before the subscription, so the first rows are built without
    // waiting for a change.
    Sync();
}

bool ChatList::IsTouchingByUser() const {
    return chatRecycleView->Get<bool>("held");
}

// The box's messages are the truth; the rows follow them, keeping what each row already went through.
void ChatList::Sync() {
    // Read before the row count changes, because it must tell where the player was before the new
    // rows came in.
    const float position = chatRecycleView.VerticalNormalizedPosition();
    std::vector<MessageBoxData> models;
    int added = 0;
    for (const ChatMessage& message : _box->Messages().All()) {
        const std::vector<std::string> pieces = ChatPieces(message.text);
        for (int piece = 0; piece < std::ssize(pieces); ++piece) {
            MessageBoxData model{
                .message = message, .Message = pieces[static_cast<std::size_t>(piece)], .piece = piece};
            // A row is the same when both its message and its piece number match, so the two
            // halves of a long message keep separate flags.
            const auto held =
                std::ranges::find_if(_messageBoxModels, [&](const auto& old) { return old.SameAs(model); });
            if (held != _messageBoxModels.end()) {
                model.HasBeenSeenByUser = held->HasBeenSeenByUser;
                model.HasAplhaSetted = held->HasAplhaSetted;
            } else {
                ++added;
            }
            models.push_back(std::move(model));
        }
    }
    const bool wasEmpty = _messageBoxModels.empty();
    _messageBoxModels = std::move(models);
    if (_messageBoxModels.empty() && !wasEmpty) {
        // A reset.
        _numberNewMessage = 0;
        newChatHasBeenReceived(0);
    } else if (added > 0) {
        // A message that a closed box does not count (a fetched history) starts the count again; its rows still fade
        // when first shown.
        const bool counts = _box->Messages().UnseenCount() > 0 || _box->IsOpen();
        // With 3 unseen, two new rows give 5 if they count; otherwise the count drops to 0. A long
        // message adds two, since rows are counted and not messages.
        _numberNewMessage = counts ? _numberNewMessage + added : 0;
    }
    chatRecycleView.SetRowCount(static_cast<int>(_messageBoxModels.size()));
    // While a history is still awaited, the empty notice stays hidden even with no rows.
    _empty->SetActive(_messageBoxModels.empty() && !_box->IsWaitingForHistory());
    // Follows new rows only from an empty list or from its end, and not while the player holds it,
    // so that reading older messages is not interrupted.
    if (added > 0 && (wasEmpty || position <= kFollowPosition) && !IsTouchingByUser()) ScrollToEnd();
    UpdateButton();
}

void ChatList::UpdateButton() {
    // Rows first shown after a history that was not counted take from a count that is already 0.
    _numberNewMessage = std::max(_numberNewMessage, 0);
    newMessageNumberText.SetText(_numberNewMessage > 99 ? "99+" : std::to_string(_numberNewMessage));
    newChatHasBeenReceived(_numberNewMessage);
    goToEndChatButton->SetActive(_numberNewMessage > 0);
}

// Both flags change only while the box is open and the node active, so a row bound behind a closed
// box still counts as unseen and can fade later. Own rows take the seen colour at once, and the
// others fade on their first showing only.
void ChatList::PopulateItem(MessageBoxRow& row, int index) {
    if (index < 0 || index >= std::ssize(_messageBoxModels)) return;
    MessageBoxData& model = _messageBoxModels[static_cast<std::size_t>(index)];
    row.InitializeMessageBox(model, _reports);
    const bool shown = node().IsActive() && _box->IsOpen();
    if (!model.message.isOwn) {
        if (model.HasAplhaSetted || !shown) {
            row.ForceSetAlpha();
        } else {
            row.SetAlpha(true);
        }
    } else {
        row.ForceSetAlpha();
    }
    if (!shown) return;
    model.HasAplhaSetted = true;
    if (!model.HasBeenSeenByUser) {
        model.HasBeenSeenByUser = true;
        --_numberNewMessage;
        UpdateButton();
    }
}

// The flags are set before scrolling, so that rows bound afterwards neither fade nor lower the
// count again.
void ChatList::ShowAllMessage() {
    for (MessageBoxData& model : _messageBoxModels) model.HasAplhaSetted = model.HasBeenSeenByUser = true;
    _numberNewMessage = 0;
    UpdateButton();
    ScrollToEnd();
}

void ChatList::GoToEndOfChatList() {
    for (MessageBoxData& model : _messageBoxModels) model.HasBeenSeenByUser = true;
    _numberNewMessage = 0;
    UpdateButton();
    // The newest five fade as they come into view.
    const std::size_t keep = _messageBoxModels.size() > 9 ? 5 : 0;
    // Of 12 rows, the first 7 are marked as faded and the last 5 are left to fade. With 9 rows or
    // fewer, all are marked and none fades.
    for (std::size_t i = 0; i + keep < _messageBoxModels.size(); ++i) _messageBoxModels[i].HasAplhaSetted = true;
    ScrollToEnd();
}

// Position 0 is the end with the newest message. Callers set the row count and flags first, since
// binding reads them.
void ChatList::ScrollToEnd() {
    chatRecycleView.SetVerticalNormalizedPosition(0);
    chatRecycleView.RefreshRows();
}

// Updates only rows inside the current window, and skips an index with no row bound to it. Others
// get their age when they are next bound.
Task<> ChatList::AgeRefresh() {
    while (true) {
        co_await Wait(kAgeRefresh);
        const RowWindow window = chatRecycleView.Window();
        for (int index = window.first; index <= window.last; ++index) {
            if (const Ref<Node> row = chatRecycleView.BoundRow(index)) {
                if (const auto message = row->GetComponent<MessageBoxRow>()) message->SetTime();
            }
        }
    }
}

}  // namespace korvel
