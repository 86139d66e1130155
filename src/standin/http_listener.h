// The least HTTP server: GET, and POST of a small form, on the loopback address, one request for each connection.
// It needs Qt's event loop.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "standin/server.h"

class QTcpServer;

namespace korvel::standin {

class HttpListener {
public:
    using Answer = std::function<HttpResponse(std::string_view method, std::string_view path, std::string_view body)>;

    // Port 0 takes a free one. Throws when the port is taken.
    HttpListener(int port, Answer answer);
    ~HttpListener();

    int Port() const;

private:
    Answer _answer;
    std::unique_ptr<QTcpServer> _server;
};

}  // namespace korvel::standin
