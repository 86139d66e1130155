/*
 * Asks the server for a badge at start, takes the first matching reply from the realtime
 * connection, and turns it into the coloured banner or dot. The badge also decides what a click on
 * the shop button reports: a general event without one, the badge's id and its own event with one.
 * badgeConfig ties the steps together. It is set only by a readable reply and before Show runs, so
 * Show and OnBadgeClicked use it without a test, while the handlers that may run earlier test it
 * first.
 */
#include "shop/badge/shop_badge_handler.h"

#include <stdexcept>

#include "core/data/player_profile_manager.h"
#include "core/util/extension.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

// A missing key becomes empty text or 0, so a reply without "analyticsEvent" simply has no event
// to send. A DataError from a getter is left to OnRealtimeEvent, which then drops the whole badge.
BadgeConfig ReadBadge(const realtime::DataObject& data) {
    const auto text = [&](std::string_view key) { return data.Contains(key) ? data.GetString(key) : std::string(); };
    const auto number = [&](std::string_view key) { return data.Contains(key) ? data.GetInt(key) : 0; };
    return {.id = number("id"),
            .type = text("type"),
            .badgeColor = text("badgeColor"),
            .textColor = text("textColor"),
            .clickCount = number("clickCount"),
            .analyticsEvent = text("analyticsEvent"),
            .faText = text("faText"),
            .enText = text("enText")};
}

void SendDesignEvent(const std::string& name) {
    Platform().analytics->SendDesign(name);
    Log::Info("[ShopBadgeHandler] Send event: `{}`", name);
}

}  // namespace

const std::string& BadgeConfig::GetLocalizeName(std::string_view locale) const {
    if (locale == kPersian) return faText;
    if (locale == kEnglish) return enText;
    throw std::logic_error("The shop badge has no text for the locale " + std::string(locale));
}

void ShopBadgeHandler::Start() {
    // Beside the button's own action, which opens the shop.
    ShopButton.Clicked().Add(*this, &ShopBadgeHandler::OnShopOpenedWithoutBadge);
    badgeBullet->SetActive(false);
    badgeBanner->SetActive(false);
    // Subscribed before the request goes out, so that the reply cannot come unheard.
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &ShopBadgeHandler::OnRealtimeEvent);
    RequestAvailableBadge();
    Strings().Changed.Add(*this, [this] { OnLanguageChanged(); });
}

void ShopBadgeHandler::RequestAvailableBadge() {
    const auto network = NetworkManager::Instance();
    if (!network) return;
    network->SendRequest(kRequestAvailableBadge, {{"playerId", PlayerProfileManager::playerProfile->playerId}});
}

// One answer is taken; a spoilt one is no badge.
void ShopBadgeHandler::OnRealtimeEvent(const realtime::Event& event) {
    // Other events, and answers to other commands, leave the subscription standing. The matching
    // answer ends it even when it holds no badge, because the removal comes before the checks on
    // its content.
    if (event.type != realtime::EventType::ExtensionResponse || event.cmd != kRequestAvailableBadge) return;
    RealtimeConnection::instance->RealtimeEvent.Remove(*this);
    if (!event.hasParams || !event.params.Contains("badgeConfig")) return;
    try {
        const realtime::DataObject& data = event.params.GetObject("badgeConfig");
        if (data.empty()) return;
        // The whole badge is read before the assignment, so an error halfway leaves badgeConfig
        // unset and clicks go on counting as "store_opened".
        badgeConfig = ReadBadge(data);
    } catch (const realtime::DataError& error) {
        Log::Warning("[ShopBadgeHandler] Unreadable badge: {}", error.what());
        return;
    }
    Log::Info("[ShopBadgeHandler] Badge received: {}", badgeConfig->id);
    Show();
}

// A badge of another type is kept, and its clicks reported, though nothing shows it.
void ShopBadgeHandler::Show() {
    badgeBullet->SetActive(false);
    badgeBanner->SetActive(false);
    if (badgeConfig->type == "badge") {
        // The server's colour has no "#", so "FF8800" is passed on as "#FF8800".
        badgeBanner->Set("color", Extension::HexToColor("#" + badgeConfig->badgeColor));
        bannerTitle.SetText(badgeConfig->GetLocalizeName(Strings().Locale()));
        bannerTitle.SetColor(Extension::HexToColor("#" + badgeConfig->textColor));
        badgeBanner->SetActive(true);
    } else if (badgeConfig->type == "bullet") {
        badgeBullet->Set("color", Extension::HexToColor("#" + badgeConfig->badgeColor));
        badgeBullet->SetActive(true);
    }
    // Removal goes by owner, so it must come before the new handler is added, or it would take
    // that one off too.
    ShopButton.Clicked().Remove(*this);
    ShopButton.Clicked().Add(*this, &ShopBadgeHandler::OnBadgeClicked);
}

void ShopBadgeHandler::OnLanguageChanged() {
    // For a dot the title is written as well, though its banner stays hidden.
    if (badgeConfig) bannerTitle.SetText(badgeConfig->GetLocalizeName(Strings().Locale()));
}

void ShopBadgeHandler::OnShopOpenedWithoutBadge() {
    if (!badgeConfig) SendDesignEvent("store_opened");
}

// The badge stays: the server decides when it has been seen enough.
void ShopBadgeHandler::OnBadgeClicked() {
    // Without a network manager the click is not reported to the server, but the badge's analytics
    // event below is still sent.
    if (const auto network = NetworkManager::Instance()) {
        network->SendRequest(kOnBadgeClicked, {{"playerId", PlayerProfileManager::playerProfile->playerId},
                                               {"badgeId", badgeConfig->id}});
    }
    if (!badgeConfig->analyticsEvent.empty()) SendDesignEvent(badgeConfig->analyticsEvent);
    Log::Info("[ShopBadgeHandler] Badge click sent for badgeId={}", badgeConfig->id);
}

}  // namespace korvel
