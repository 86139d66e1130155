/*
 * Carries out web requests on Qt's network stack and reports each outcome through a callback.
 * NetworkHttp checks the address, starts the reply and wraps it in a Transfer, which gathers the
 * body, watches size and time, and ends in Finish. The Transfer is handed to the caller inside a
 * Pending, and destroying it stops the request without calling back. Everything is driven by
 * signals and timers, so an event loop must be running.
 */
#include "platform/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/url.h"

namespace korvel::platform {
namespace {

// Qt's own time-out restarts with every byte, so a trickling server would hold a request for ever.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, HttpRequest request, std::function<void(HttpResponse)> done)
        : _reply(reply), _request(std::move(request)), _done(std::move(done)) {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::Receive);
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::ReportProgress);
        connect(reply, &QNetworkReply::finished, this, &Transfer::Complete);
        if (_request.timeOut.count() > 0) {
            // The cap keeps a huge time-out within what milliseconds can hold, and rounding up
            // keeps a tiny one from becoming 0. With this object as context, the timer does
            // nothing once the transfer is gone.
            const auto wait = std::min<std::chrono::duration<double>>(_request.timeOut, std::chrono::days(1));
            QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(wait), Qt::PreciseTimer, this,
                               [this] { Finish({.error = kHttpTimedOut}); });
        }
    }

    ~Transfer() override { Release(); }

private:
    void Receive() {
        // Checked before the bytes are added, so the body never grows past the limit; one of
        // exactly maxBytes passes.
        if (_body.size() + _reply->bytesAvailable() > _request.maxBytes) return Finish({.error = kHttpTooLarge});
        _body += _reply->readAll().toStdString();
    }

    void ReportProgress(qint64 received, qint64 total) {
        const auto report = _request.onProgress;  // a copy, because it may destroy this transfer
        // Qt gives a total of -1 when the length is unknown, and then nothing is reported.
        if (report && total > 0) report(std::min(1.0F, static_cast<float>(received) / total));
    }

    void Complete() {
        HttpResponse response{_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), std::move(_body)};
        // A status outside 200 to 299 is reported by its number, with the body kept. The other
        // branch also catches a connection that broke after a good status, which would otherwise
        // pass as Ok.
        if (response.status != 0 && !response.Ok()) {
            response.error = "HTTP " + std::to_string(response.status);
        } else if (_reply->error() != QNetworkReply::NoError) {
            response.error = _reply->errorString().toStdString();
        }
        Finish(std::move(response));
    }

    void Finish(HttpResponse response) {
        Release();
        // Emptying _done first means one answer at most. The callback runs from a local copy and
        // comes last, because it may destroy this transfer.
        if (const auto done = std::exchange(_done, nullptr)) done(std::move(response));
    }

    // May run inside one of the reply's own signals, so the reply is only ended from the event loop.
    void Release() {
        if (!_reply) return;
        // Disconnected first, because abort emits finished, which would otherwise come back into
        // Complete.
        _reply->disconnect(this);
        QMetaObject::invokeMethod(_reply, &QNetworkReply::abort, Qt::QueuedConnection);
        _reply->deleteLater();
        _reply = nullptr;
    }

    // Becomes null by itself if the reply is deleted elsewhere, which Release checks for.
    QPointer<QNetworkReply> _reply;
    HttpRequest _request;
    std::function<void(HttpResponse)> _done;
    std::string _body;
};

class NetworkHttp : public Http {
public:
    Pending Get(HttpRequest request, std::function<void(HttpResponse)> done) override {
        // Qt would also read "file:" and "qrc:" addresses, and these come from servers.
        if (!IsWebUrl(request.url)) return AnswerSoon([done] { done({.error = "Not a web address"}); });

        QNetworkRequest get(QUrl(QString::fromStdString(request.url)));
        for (const auto& [name, value] : request.headers) get.setRawHeader(name.c_str(), value.c_str());
        if (!_network) _network = std::make_unique<QNetworkAccessManager>();
        QNetworkReply* reply = nullptr;
        // Any method other than "POST" is sent as GET, and its body is ignored.
        if (request.method == "POST") {
            get.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            reply = _network->post(get, QByteArray::fromStdString(request.body));
        } else {
            reply = _network->get(get);
        }
        return Pending(std::make_shared<Transfer>(reply, std::move(request), std::move(done)));
    }

private:
    std::unique_ptr<QNetworkAccessManager> _network;  // made on first use: it loads plug-ins
};

}  // namespace

std::unique_ptr<Http> DesktopHttp() {
    return std::make_unique<NetworkHttp>();
}

}  // namespace korvel::platform
