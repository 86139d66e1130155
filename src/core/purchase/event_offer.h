// An offer that a screen asks the server for, fitted to a situation: the league screen asks when a player lacks a
// competitive league's fee, and shows the offer's banner or its own not-enough-coin dialog.
//
//     const auto offers = IEventBasedAnnouncement::Instance();
//     offers->Received.Add(*this, [](const EventAnnouncementData& offer) { ... offers->ShowBanner(...); });
//     offers->SendRequest(league.AnnouncementCallSituationIO);
//
// The controller lives in shop/; this face lies here so that the lobby can ask.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/sprite.h"

namespace korvel {

// What one offer's banner shows.
struct AnnouncementBannerViewModel {
    AnnouncementBannerViewModel(std::string acceptButtonTitle, std::string rejectButtonTitle, int closeCountDownTimer,
                                Sprite banner)
        : AcceptButtonTitle(std::move(acceptButtonTitle)),
          RejectButtonTitle(std::move(rejectButtonTitle)),
          CloseCountDownTimer(closeCountDownTimer),
          Banner(std::move(banner)) {}

    const std::string AcceptButtonTitle;
    const std::string RejectButtonTitle;  // empty: no reject button
    const int CloseCountDownTimer;        // seconds before the banner closes itself; 0 or less: never
    const Sprite Banner;                  // may be empty
};

// An answer, once its picture has come or been found missing. `Id` -1 is the server's "no offer".
struct EventAnnouncementData {
    int Id = -1;
    int CallSituation = 0;
    int CloseCountDownTimer = 0;
    std::string AcceptButton;
    std::string RejectButton;
    Sprite BannerImage;
    bool IsActive = false;
};

// Its Instance() is the one of the scene that opened last; empty in a scene that asks for no offers.
class IEventBasedAnnouncement : public Controller<IEventBasedAnnouncement> {
public:
    // Each request is answered by one Received.
    virtual void SendRequest(int callSituation) = 0;
    virtual void ShowBanner(const AnnouncementBannerViewModel& viewModel) = 0;

    Event<const EventAnnouncementData&> Received;
};

}  // namespace korvel
