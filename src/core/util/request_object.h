// A request that travels as a JSON record and is answered under the same command name.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/task.h"
#include "platform/record.h"
#include "realtime/data_object.h"

namespace korvel {

struct ResponseData {
    std::string CommandName;
    std::string JsonData;
};

struct BaseRequest {
    void Fields(auto&) {}
};

class INetworkListener {
public:
    virtual ~INetworkListener() = default;

    // The listener also ends with its owner.
    virtual void AddListener(const std::string& eventName, Object& owner,
                             std::function<void(const ResponseData&)> responseAction) = 0;
    virtual void RemoveListener(const std::string& eventName, const Object& owner) = 0;
};

class INetworkManager : public INetworkListener {
public:
    virtual void SendRequest(std::string_view commandName, realtime::DataObject parameters) = 0;

    void SendJsonRequest(std::string_view commandName, std::string_view requestJson) {
        SendRequest(commandName, realtime::DataObject::FromJson(requestJson));
    }
};

struct TimeoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Yields the reply's JSON text. Without a time-out it waits for as long as its task lives.
Task<std::string> RequestJson(INetworkManager& netManager, std::string command, std::string requestJson,
                              std::optional<Seconds> timeOut);

template <class TRespond, class URequestData>
class RequestObject {
public:
    explicit RequestObject(INetworkManager& netManager, std::optional<Seconds> timeOutDuration = {})
        : _netManager(netManager), _timeOutDuration(timeOutDuration) {}

    // Fails with TimeoutError, with the sender's error, or with the reader's when the reply is no TRespond.
    // The task does not need this object.
    [[clang::coro_wrapper, clang::coro_disable_lifetimebound]] Task<TRespond> Request(const URequestData& requestData,
                                                                                      std::string command) const {
        return Read(RequestJson(_netManager, std::move(command), platform::ToJson(requestData), _timeOutDuration));
    }

private:
    static Task<TRespond> Read(Task<std::string> reply) { co_return platform::FromJson<TRespond>(co_await reply); }

    INetworkManager& _netManager;
    std::optional<Seconds> _timeOutDuration;
};

}  // namespace korvel
