// The server's offers: the banner that the login brings and the one that counts down, the main menu's offer button,
// and the league's offer with its purchase dialogs.
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "platform/test_store.h"
#include "screens/tour.h"
#include "standin/catalogue.h"
#include "standin/offers.h"

namespace korvel {
namespace {

// The driver leaves them out of other flows.
void TakeTheStandInsOffers(standin::Server& server) {
    server.GetSpecialOffers().Data() =
        realtime::DataObject::FromJson(standin::ReadDataFile("offers.json", server.WebAddress()));
}

TEST_F(Tour, SpecialOffers) {
    TakeTheStandInsOffers(Server());
    ArriveAsRegular();
    Picture("offerBanner");
    Tap("offerBanner/reject");
    WaitFor("offerButton");
    Picture(SceneNames::MainMenu, "offer");

    Server().GetSpecialOffers().Data().Put("everyNMatches", 1);
    Server().GetSpecialOffers().MatchFinished(OwnAccount().id);
    Picture("offerBanner", "countdown", 1.5s);
}

TEST_F(Tour, LeagueOffer) {
    TakeTheStandInsOffers(Server());
    Server().GetSpecialOffers().Data().Remove("login");
    ArriveAsRegular([](standin::Account& account) { account.coin = 40; });
    TapWhenReady("playOnline");
    WaitForScene(SceneNames::League);
    RunFor(1s);
    Tap("league1");
    Picture("offerBanner", "league");
    Tap("offerBanner/accept");
    Picture("offerPurchaseDialog");
    Tap("offerPurchaseDialog/collect");
    RunFor(2s);

    OwnAccount().coin = 40;
    Relaunch();
    Fakes().storeSheet->choice = platform::SheetChoice::Fail;
    TapWhenReady("playOnline");
    WaitForScene(SceneNames::League);
    RunFor(1s);
    Tap("league1");
    WaitFor("offerBanner");
    Tap("offerBanner/accept");
    Picture("offerFailDialog");
}

}  // namespace
}  // namespace korvel
