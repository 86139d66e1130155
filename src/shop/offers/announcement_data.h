// The server's offers as records: the pushed special offer, the stored copy of it, and the answer to an on-demand
// request; what an offer's accept button does; and the rules of the texts that count its time down.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "core/purchase/in_app_purchase.h"
#include "platform/record.h"

namespace korvel {

KORVEL_ENUM_NAMES(PurchaseType, Normal, Subscription, LTO, Xp, Ticket)
KORVEL_NAMED_ENUM(ActionLinkType, ShopPack, Url, SceneForwarding)

// What the accept button does. Both enumerations come as their number or their name.
struct ActionLink {
    ActionLinkType Type = ActionLinkType::ShopPack;
    std::string Url;
    PurchaseType PurchaseType = PurchaseType::Normal;
    std::string ProductId;  // the store's
    std::string SceneName;  // one of SceneNames::kAll

    void Fields(auto& field) {
        field.All("Type, Url", Type, Url);
        field("productType", PurchaseType);
        field.All("ProductId, SceneName", ProductId, SceneName);
    }
};

struct AnnouncementResponseData {
    int Id = 0;              // -1 in an on-demand answer: no offer
    std::string ActionLink;  // the JSON text of an ActionLink, inside a string
    std::string ImageUrl;
    std::string IconUrl;  // of the main menu's offer button
    bool IsActive = false;
    int CloseCountDownTimer = 0;  // seconds; 0 or less: no countdown
    std::string AcceptButton;
    std::string RejectButton;  // empty: no reject button
    std::string LocaleCode;
    std::int64_t ExpirationTime = 0;  // Unix milliseconds; 0: no end
    int CallSituation = 0;

    KORVEL_FIELDS(Id, ActionLink, ImageUrl, IconUrl, IsActive, CloseCountDownTimer, AcceptButton, RejectButton,
                  LocaleCode, ExpirationTime, CallSituation)
};

// None for text that is no offer.
std::optional<AnnouncementResponseData> ReadOffer(std::string_view json);
// None for a missing or unreadable link: the button then only closes the banner.
std::optional<ActionLink> ReadActionLink(const AnnouncementResponseData& offer);

// The accept button's text with `seconds` of a countdown left: "Buy 07", or the title alone at 0; "OK" stands in for
// an empty title.
std::string AcceptButtonText(const std::string& title, double seconds);
// "02:03:04" for a day, two hours, three minutes and four seconds: whole days are not shown.
std::string OfferTimerText(std::chrono::milliseconds remaining);
// 0 never expires.
bool IsExpired(std::int64_t expirationTime, std::chrono::milliseconds now);

// The file of the pushed offer, "Data/Other/announcement.txt" in the data folder: its JSON text, written and read
// whole.
class AnnouncementStorage {
public:
    static std::string RootPath();
    static std::string GetPath();

    void Save(const std::string& json) const;
    // None when the file is missing or holds no offer.
    std::optional<AnnouncementResponseData> Load() const;
    void Delete() const;
    bool Exists() const;
};

}  // namespace korvel
