/*
 * Fetches the shop feature's state whenever login data comes, and answers whether a purchase may
 * go through the gateway. InitiateState asks for the switch first, then the service fetches the
 * full data and writes it into the state. A purchase check runs from the main component through
 * the service to the api, with the time-out taken from that state. The requests share SendRequest,
 * which turns time-outs and exceptions into a failed OperationResult, so callers test Success
 * instead of catching.
 */
#include "shop/feature/shop_v2.h"

#include "engine/application.h"
#include "net/account/account.h"
#include "platform/log.h"

namespace korvel {

void ShopV2StateUpdater::UpdateFeatureStatus(bool value) {
    // Subscribers hear this write even when the value stayed the same, and twice when it changed:
    // from true to false the setter notifies once and the next line again.
    SetIsFeatureOn(value);
    OnPropertyChanged(FeatureProperty::IsFeatureOn);
}

void ShopV2StateUpdater::AllowPgwFallback(bool value) {
    _isFallbackAvailable = value;
    OnPropertyChanged(FeatureProperty::IsFallbackAvailable);
}

void ShopV2StateUpdater::UpdateFeatureConfig(std::optional<ShopV2ConfigData> config) {
    _configData = config;
    OnPropertyChanged(FeatureProperty::ConfigData);
}

// Subscribers run inside each write, so the order shows: one that reacts to the switch already
// sees the new fallback flag but still the old configuration.
void ShopV2StateUpdater::UpdateFeatureData(const ShopV2StateDto& dto) {
    AllowPgwFallback(dto.IsFallbackAvailable);
    UpdateFeatureStatus(dto.FeatureEnableStatus);
    UpdateFeatureConfig(dto.ShopV2ConfigData);
}

// The manager is looked up for every request, as the scene that sends may not be the one that subscribed.
template <class T, class URequest>
Task<OperationResult<T>> ShopV2Api::SendRequest(std::string cmd, URequest data, Seconds timeout) {
    const auto network = _externalServices ? _externalServices->GetNetworkManager() : nullptr;
    if (!network) co_return OperationResult<T>{.Message = "No network manager is open."};
    try {
        const std::string reply = co_await RequestJson(*network, cmd, platform::ToJson(data), timeout);
        const platform::Json json = platform::Json::Parse(reply);
        // Both "null" and "{}" count as no answer. A bare false is an answer and goes on to be
        // converted.
        if (json.IsNull() || (json.IsObject() && json.AsObject().empty())) {
            co_return OperationResult<T>{.Message = "No response received from the server."};
        }
        co_return OperationResult<T>{.Success = true, .Result = platform::FromJsonValue<T>(json)};
    } catch (const TimeoutError& error) {
        Log::Warning("{} Timeout: {}", cmd, error.what());
        co_return OperationResult<T>{.Message = std::string("Request timed out: ") + error.what()};
    } catch (const std::exception& error) {
        Log::Error("{} Error: {}", cmd, error.what());
        co_return OperationResult<T>{.Message = error.what()};
    }
}

Task<OperationResult<bool>> ShopV2Api::GetStatus(std::string command) {
    constexpr Seconds kStatusTimeout = 10s;
    // The server wraps the flag in a result of its own, hence the two levels: outer.Success tells
    // whether the request worked, and outer.Result.Result is the flag. The reply {"success": true,
    // "result": false} is thus a successful request for a feature that is off.
    const auto outer = co_await SendRequest<OperationResult<bool>>(
        std::move(command), AccountRequestData{.id = Platform().device.id}, kStatusTimeout);
    // A lost or late reply is the network's doing, not a fault of the program, and it switches the feature off.
    if (!outer.Success) {
        Log::Warning("The shop's status request failed: {}", outer.Message);
        co_return OperationResult<bool>{.Message = outer.Message};
    }
    // The server's own "success" and "message" are not looked at.
    co_return OperationResult<bool>{.Success = true, .Result = outer.Result.Result};
}

// Not a coroutine itself: it hands on the task of GetStatus, and the attribute tells Clang that
// this is meant.
[[clang::coro_wrapper]] Task<OperationResult<bool>> ShopV2Api::GetFeatureStatus() {
    return GetStatus("ShopV2.IsFeatureEnabled");
}

[[clang::coro_wrapper]] Task<OperationResult<ShopV2StateDto>> ShopV2Api::GetFeatureData() {
    return SendRequest<ShopV2StateDto>("ShopV2.RequestFeatureData", AccountRequestData{.id = Platform().device.id},
                                       10s);
}

[[clang::coro_wrapper]] Task<OperationResult<PurchaseModuleRespond>> ShopV2Api::CheckPaymentModuleOverrider(
    PurchaseRequestData requestData, Seconds timeout) {
    return SendRequest<PurchaseModuleRespond>("ShopV2.RequestPaymentModule", std::move(requestData), timeout);
}

Task<> ShopV2Service::GetFeatureData() {
    const auto result = co_await _api.GetFeatureData();
    // A failed fetch leaves the fallback flag and the configuration of the last successful one in
    // force.
    if (result.Success) _state.UpdateFeatureData(result.Result);
}

// Without the configuration there is no time-out to ask with, and the store is the answer, as for any other failure.
Task<bool> ShopV2Service::CheckIfCanUsePwgAsync(PurchaseRequestData requestData) {
    if (!_state.ConfigData()) co_return false;
    const Seconds timeout{_state.ConfigData()->OverrideModuleRequestTimeoutSeconds()};
    const auto result = co_await _api.CheckPaymentModuleOverrider(std::move(requestData), timeout);
    co_return result.Success&& result.Result.UsePgw();
}

void ShopV2Main::Init(FeatureExternalServices& externalServices) {
    _externalServices = &externalServices;
    _api = std::make_unique<ShopV2Api>(externalServices);
    // The service keeps plain references to the state and the api, so both must exist before it is
    // made.
    _service = std::make_unique<ShopV2Service>(*_state, *_api);
    const auto network = externalServices.GetNetworkManager();
    // Without the subscription nothing fetches the state, so the configuration stays empty and
    // purchase checks answer false.
    if (!network) return Log::Error("The shop feature found no network manager to hear the login on");
    network->ReceiveServerStaticData.Add(*this, [this](const DataObject&) { Run(InitiateState()); });
}

// Two fetches may overlap; each applies what it hears as it comes.
Task<> ShopV2Main::InitiateState() {
    try {
        const auto status = co_await _api->GetFeatureStatus();
        // The data fetched next has its own enable flag and overwrites this one: a status of true
        // followed by "Enable" false leaves the feature off.
        _state->UpdateFeatureStatus(status.Result);
        co_await _service->GetFeatureData();
        // Follows the status answer alone, whether or not the data came, and a later "off" does
        // not take it back.
        if (status.Result) _isInitialized = true;
    } catch (const std::exception& error) {
        // Failed requests come back as results, so what lands here is something else, such as an
        // exception from a subscriber inside a state write.
        Log::Error("The shop's state could not be fetched: {}", error.what());
    }
}

Task<bool> ShopV2Main::CheckIfCanUsePwgAsync(PurchaseRequestData requestData) {
    // The switch is on by default, so before Init only the test of _service stops the call.
    if (!IsFeatureOn() || !_service) co_return false;
    co_return co_await _service->CheckIfCanUsePwgAsync(std::move(requestData));
}

}  // namespace korvel
