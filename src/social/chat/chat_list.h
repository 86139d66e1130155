// The visible side of a chat box: the list of its messages in the engine's recycling list, the count of those not
// yet seen with the jump to the newest, and each row with its sender, age, fade and report flag. `ChatPieces` is the
// rule of what one message becomes on screen, apart so that it can be read and tested alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/virtual_list.h"
#include "engine/widgets.h"
#include "social/chat/chat_controller.h"
#include "social/profile/profile_data.h"

namespace korvel {

class UserReportSystem;

// Hyphens become line breaks; of a text longer than `maxChars` UTF-16 units, cut at blanks, the first two pieces.
std::vector<std::string> ChatPieces(std::string_view text, int maxChars = 108);

// One row of the list: a piece of a message, and whether the player has seen it and its fade has run.
struct MessageBoxData {
    ChatMessage message;
    std::string Message;
    int piece = 0;
    bool HasBeenSeenByUser = false;
    bool HasAplhaSetted = false;

    bool SameAs(const MessageBoxData& other) const { return piece == other.piece && message == other.message; }
};

class MessageBoxRow final : public Component {
public:
    void InitializeMessageBox(const MessageBoxData& data, Ref<UserReportSystem> reports);
    // The age, refreshed by the list every 10 s.
    void SetTime();
    // Fades an unseen row's background to the seen colour, or shows that colour at once.
    void SetAlpha(bool animate);
    void ForceSetAlpha() { SetAlpha(false); }

    int PlayerId() const { return _playerId; }
    void ShowUserProfile();

private:
    void SetupProfileData(const ChatMessage& message);

    int _playerId = 0;
    std::int64_t _messageTimeReceived = 0;
    bool _isOwn = false;
    UserProfileGeneralData userProfileGeneralData;
};

class ChatList final : public Component {
public:
    static constexpr int tempSpace = 0;
    static constexpr Seconds kAgeRefresh = 10s;

    // Sits on the chat box's node (social/chat/ChatBox.qml) and shows `box`.
    explicit ChatList(Ref<ChatController> box);

    void ShowAllMessage();
    void GoToEndOfChatList();
    void UpdateButton();

    const std::vector<MessageBoxData>& Models() const { return _messageBoxModels; }
    int UnseenCount() const { return _numberNewMessage; }
    bool IsTouchingByUser() const;
    const VirtualList& List() const { return chatRecycleView; }

    // The unseen count whenever the jump button is updated, and 0 on reset; never below 0.
    Event<int> newChatHasBeenReceived;

private:
    void Awake() override;
    void Sync();
    void PopulateItem(MessageBoxRow& row, int index);
    void ScrollToEnd();
    Task<> AgeRefresh();

    Ref<ChatController> _box;
    Ref<UserReportSystem> _reports;
    VirtualList chatRecycleView = Find("messages");
    Button goToEndChatButton = Find("goToEnd");
    Text newMessageNumberText = Find("goToEnd/newCount");
    Ref<Node> panelStatus = Find("status"), _empty = Find("empty");
    std::vector<MessageBoxData> _messageBoxModels;
    int _numberNewMessage = 0;
};

}  // namespace korvel
