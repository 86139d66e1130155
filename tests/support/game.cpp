/*
 * Runs the client and its server in one process, joined by a network on virtual time, with the
 * device's services faked. Launch builds a client for a device and Close takes it down, while the
 * server runs on. What a device remembers outlasts its client: files in the device's folder,
 * credentials in a map by device.
 */
#include "support/game.h"

#include <QTemporaryDir>

#include "app/stand_in_share_sheet.h"
#include "platform/files.h"
#include "platform/json.h"
#include "standin/offers.h"

namespace korvel {
namespace {

constexpr std::chrono::seconds kStartTime{1'767'268'800};  // noon of 1 January 2026

std::string MakeTemporaryFolder() {
    QTemporaryDir folder;
    // Otherwise the folder would vanish with this local object; the destructor of Game removes it
    // instead.
    folder.setAutoRemove(false);
    return folder.path().toStdString();
}

// Tests and tours see the test banner network, unless they say otherwise.
std::string WithTestBanners(const std::string& settings) {
    auto json = settings.empty() ? platform::Json(platform::Json::Object{}) : platform::Json::Parse(settings);
    // Only a missing key is filled in: empty settings become {"testBanners":true}, while an
    // explicit false stays.
    if (!json.Contains("testBanners")) json.Set("testBanners", true);
    return json.Dump();
}

}  // namespace

Game::Game(GameOptions options)
    : _options(std::move(options)),
      _folder(_options.folder.empty() ? MakeTemporaryFolder() : _options.folder),
      _network(_options.seed) {
    StartServer();
    if (_options.launch) Launch();
}

// A folder that the caller named is left in place, so a later Game can start from it.
Game::~Game() {
    Close();
    StopServer();
    if (_options.folder.empty()) platform::RemoveFolder(_folder);
}

void Game::Launch(const std::string& device) {
    // Must come before _device changes, since Close files the old client's credentials under that
    // name.
    Close();
    _device = device;
    platform::CreateFolder(DataFolder());
    EngineSetup engine{.display = {.width = _options.width, .height = _options.height, .offScreen = !_options.window},
                       .seed = _options.seed,
                       .unixTime = UnixTime()};
    // The fakes belong to the services, which move into the client below; _fakes only refers to
    // them.
    _fakes.emplace(engine.services, DataFolder());
    engine.services.shareSheet = std::make_unique<StandInShareSheet>();
    _fakes->shareTargets.picturesFolder = platform::JoinPath(DataFolder(), "Pictures");
    // Set after the fakes are made, because their constructor overwrites the whole device record.
    engine.services.device.id = device;
    engine.services.device.platform = _options.platform;
    engine.services.device.androidApiLevel = _options.androidApiLevel;
    _fakes->credentials.entries = _credentialsByDevice[device];
    _fakes->http.responder = [this](const platform::HttpRequest& request) { return AnswerHttp(request); };
    // The chat socket speaks another protocol, which only a wiretap of texts reads.
    _client.emplace(
        ClientSetup{std::move(engine), _wire, WithTestBanners(_options.settingsJson), &_chatWire, &_ads.networks});
}

void Game::Close() {
    // Copied before the client goes, as the credentials go with it.
    if (_client) _credentialsByDevice[_device] = _fakes->credentials.entries;
    _client.reset();
    _fakes.reset();
}

void Game::Restart() {
    Launch(_device);
}

void Game::StartServer() {
    _server.emplace(_network,
                    standin::Options{.seed = _options.seed,
                                     .passwordRounds = 1,
                                     .startTime = std::chrono::floor<std::chrono::seconds>(UnixTime()).count(),
                                     .chatOverSocket = _options.chatOverSocket});
    // An offer's banner would stand before the main menu of most flows; the offers' own tests bring them back.
    realtime::DataObject& offers = _server->GetSpecialOffers().Data();
    offers.Remove("login");
    offers.Put("everyNMatches", 0);
}

std::string Game::DataFolder() const {
    return platform::JoinPath(_folder, _device);
}

// Needs a launched client, for _fakes is empty without one.
void Game::AdvanceWorld(Seconds time) {
    _network.Advance(time);
    _fakes->Advance(time.count());
    if (_ads.runsOnItsOwn) _ads.RunCallbacks();
}

// Called when the answer falls due, not when the request is made: if the network drops during the
// latency, the request is refused.
platform::HttpResponse Game::AnswerHttp(const platform::HttpRequest& request) {
    if (!_server || !_network.IsOnline()) return {.error = "Connection refused"};
    auto answer = _server->Http(request.url, request.method, request.body);
    return {.status = answer.status, .body = std::move(answer.body)};
}

std::chrono::milliseconds Game::UnixTime() const {
    // After 1.5 s on the network's clock this gives 1767268801500 ms.
    return std::chrono::floor<std::chrono::milliseconds>(kStartTime + _network.Now());
}

}  // namespace korvel
