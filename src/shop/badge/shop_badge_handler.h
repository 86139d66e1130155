// The badge that the server may put on the main menu's shop button, a banner with a short text or a dot, and the report
// of each click on it, which the server counts. It reads its one reply straight off the realtime connection.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets.h"
#include "realtime/event.h"

namespace korvel {

struct BadgeConfig {
    int id = 0;
    std::string type;                   // "badge" for the banner, "bullet" for the dot
    std::string badgeColor, textColor;  // hexadecimal RGB without "#"
    int clickCount = 0;                 // the server's own
    std::string analyticsEvent;         // sent on a click unless empty
    std::string faText, enText;

    // Throws std::logic_error for a locale that has no text here.
    const std::string& GetLocalizeName(std::string_view locale) const;
};

class ShopBadgeHandler final : public Component {
public:
    static constexpr std::string_view kRequestAvailableBadge = "ShopBadgeRequestHandler.RequestAvailableBadge";
    static constexpr std::string_view kOnBadgeClicked = "ShopBadgeRequestHandler.OnBadgeClicked";

    void RequestAvailableBadge();

private:
    void Start() override;
    void OnRealtimeEvent(const realtime::Event& event);
    void Show();
    void OnLanguageChanged();
    // Beside the button's own action, which opens the shop; the second takes the first's place once a badge came.
    void OnShopOpenedWithoutBadge();
    void OnBadgeClicked();

    std::optional<BadgeConfig> badgeConfig;
    Button ShopButton = Find("shop");
    Ref<Node> badgeBullet = Find("shop/badgeBullet");
    Ref<Node> badgeBanner = Find("shop/badgeBanner");
    Text bannerTitle = Find("shop/badgeBanner/title");
};

}  // namespace korvel
