#include "platform/web_view.h"

#include <QColor>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <unistd.h>

#include "platform/log.h"

namespace korvel::platform {
namespace {

// The page's side of the bridge lives in a world of the game's own, on the main document only, where no script of the
// page or of its frames can reach the channel. The page posts to its own window; what reaches the bridge says which
// origin sent it, as the browser tells, and the game drops all but the page's own. What is posted before the channel
// opens waits in a queue. Qt WebChannel's resources exist once the view's imports have loaded its library.
QString BootScript() {
    QFile channel(":/qtwebchannel/qwebchannel.js");
    if (!channel.open(QIODevice::ReadOnly)) throw std::runtime_error("Qt's qwebchannel.js is missing");
    return QString::fromUtf8(channel.readAll()) + QStringLiteral(R"(
(function () {
    var queue = [], bridge = null;
    window.addEventListener('message', function (event) {
        if (event.source !== window || !event.data || typeof event.data.korvel !== 'string') return;
        bridge ? bridge.post(event.origin, event.data.korvel) : queue.push([event.origin, event.data.korvel]);
    });
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.korvel;
        queue.forEach(function (message) { bridge.post(message[0], message[1]); });
        queue = [];
    });
})();
)");
}

// What the page calls, in its own world.
constexpr char kPostScript[] = R"(
window.korvel = { post: function (text) { window.postMessage({ korvel: String(text) }, '*'); } };
)";

constexpr char kView[] = R"(
import QtQuick
import QtWebEngine
import QtWebChannel

WebEngineView {
    required property QtObject bridge
    required property string bootScript
    required property string postScript
    required property string agent
    property real textZoom: 1

    anchors.fill: parent
    // The page lays itself out for a phone's width, whatever the size of the game's stage.
    zoomFactor: textZoom * Math.max(0.25, width / 400)
    profile: WebEngineProfile { offTheRecord: true; httpUserAgent: agent !== "" ? agent : httpUserAgent }
    webChannel: WebChannel { id: channel }
    webChannelWorld: WebEngineScript.ApplicationWorld
    onNavigationRequested: (request) => bridge.navigating(request.url.toString(), request.navigationType,
                                                          request.isMainFrame) ? request.accept() : request.reject()
    // A window is never opened here; the player's tap may open the browser.
    onNewWindowRequested: (request) => {
        if (request.userInitiated) bridge.navigating(request.requestedUrl.toString(), -1, true)
    }
    onLoadingChanged: (info) => bridge.loading(info.status, info.url.toString(), info.errorString, info.errorDomain)
    onJavaScriptConsoleMessage: (level, message, line, source) => bridge.console(level, message, line, source)
    function inject(name, source, world) {
        const script = WebEngine.script()
        script.name = name
        script.sourceCode = source
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = world
        userScripts.insert(script)
    }
    Component.onCompleted: {
        channel.registerObject("korvel", bridge)
        inject("korvel-bridge", bootScript, WebEngineScript.ApplicationWorld)
        inject("korvel", postScript, WebEngineScript.MainWorld)
    }
}
)";

// The filter before ours, which we pass every category on to. Those that exist when ours comes keep their settings.
QLoggingCategory::CategoryFilter otherLogFilter = nullptr;

void KeepEngineContextInfoOff(QLoggingCategory* category) {
    if (otherLogFilter) otherLogFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) category->setEnabled(QtInfoMsg, false);
}

std::string Text(const QString& text) {
    return text.toStdString();
}

}  // namespace

// The engine's side: what the view's QML reports goes to the view's guard, or straight to the game's callbacks.
class WebBridge : public QObject {
    Q_OBJECT

public:
    using Post = std::function<void(const std::string& origin, const std::string& text)>;
    using Navigating = std::function<bool(const std::string& url, WebNavigation kind, bool mainFrame)>;

    WebBridge(WebViewCallbacks callbacks, Post post, Navigating navigating)
        : _callbacks(std::move(callbacks)), _post(std::move(post)), _navigating(std::move(navigating)) {}

    Q_INVOKABLE void post(const QString& origin, const QString& text) { _post(Text(origin), Text(text)); }

    // Qt's navigation types, or -1 for a window that the page asks for.
    Q_INVOKABLE bool navigating(const QString& url, int kind, bool mainFrame) {
        const bool known = kind >= 0 && kind <= static_cast<int>(WebNavigation::Redirect);
        const WebNavigation navigation = kind < 0 ? WebNavigation::NewWindow
                                         : known  ? static_cast<WebNavigation>(kind)
                                                  : WebNavigation::Other;
        return _navigating(Text(url), navigation, mainFrame);
    }

    // The statuses and the error domain of Qt's WebEngineLoadingInfo.
    Q_INVOKABLE void loading(int status, const QString& url, const QString& error, int domain) {
        enum { Started = 0, Succeeded = 2, Failed = 3 };
        constexpr int kHttpStatusDomain = 4;
        switch (status) {
            case Started:
                return Call(_callbacks.started, url);
            case Succeeded:
                return Call(_callbacks.loaded, url);
            case Failed:
                return Call(domain == kHttpStatusDomain ? _callbacks.httpError : _callbacks.error, error);
            default:
                return;
        }
    }

    Q_INVOKABLE void console(int, const QString& message, int line, const QString& source) {
        Log::Info("page {}:{}: {}", Text(source), line, Text(message));
    }

private:
    void Call(const std::function<void(const std::string&)>& callback, const QString& text) const {
        if (callback) callback(Text(text));
    }

    WebViewCallbacks _callbacks;
    Post _post;
    Navigating _navigating;
};

namespace {

class DesktopWebView final : public WebView {
public:
    DesktopWebView(QQuickItem& area, const WebViewSettings& settings, WebViewCallbacks callbacks)
        : WebView(std::move(callbacks)),
          _bridge(
              Callbacks(), [this](const std::string& origin, const std::string& text) { Posted(origin, text); },
              [this](const std::string& url, WebNavigation kind, bool mainFrame) {
                  return Navigating(url, kind, mainFrame);
              }) {
        QQmlEngine* engine = qmlEngine(&area);
        if (!engine) throw std::runtime_error("a web view needs an item of a QML scene");
        QQmlComponent component(engine);
        component.setData(kView, QUrl("qrc:/platform/WebView.qml"));
        if (!component.isReady()) {
            throw std::runtime_error("the web view cannot be made: " + component.errorString().toStdString());
        }
        QObject* made =
            component.createWithInitialProperties({{"bridge", QVariant::fromValue(static_cast<QObject*>(&_bridge))},
                                                   {"bootScript", BootScript()},
                                                   {"postScript", QString::fromLatin1(kPostScript)},
                                                   {"agent", QString::fromStdString(settings.userAgent)}},
                                                  qmlContext(&area));
        _view = qobject_cast<QQuickItem*>(made);
        if (!_view) throw std::runtime_error("Qt WebEngine is missing: " + component.errorString().toStdString());
        _view->setParentItem(&area);
        _view->setProperty("backgroundColor", settings.transparent ? QColor(Qt::transparent) : QColor(Qt::white));
        // Pinching zooms the page on a phone; a desktop keeps the text at its size.
        static_cast<void>(settings.zoomable);
    }

    ~DesktopWebView() override { delete _view.data(); }

    void SetVisible(bool visible) override { _view->setVisible(visible); }

    void SetScrollbarsVisible(bool visible) override { QQmlProperty::write(_view, "settings.showScrollBars", visible); }

    void SetMargins(int left, int top, int right, int bottom) override {
        QQmlProperty::write(_view, "anchors.leftMargin", left);
        QQmlProperty::write(_view, "anchors.topMargin", top);
        QQmlProperty::write(_view, "anchors.rightMargin", right);
        QQmlProperty::write(_view, "anchors.bottomMargin", bottom);
    }

    void SetTextZoom(int percent) override {
        if (_view) _view->setProperty("textZoom", percent / 100.0);
    }

private:
    void Open(const std::string& url) override { _view->setProperty("url", QUrl(QString::fromStdString(url))); }

    void Run(const std::string& script) override {
        QMetaObject::invokeMethod(_view, "runJavaScript", Q_ARG(QString, QString::fromStdString(script)));
    }

    std::string Shown() const override {
        return _view ? _view->property("url").toUrl().toString().toStdString() : std::string();
    }

    WebBridge _bridge;
    QPointer<QQuickItem> _view;
};

class DesktopViews final : public WebViews {
public:
    std::unique_ptr<WebView> Create(QQuickItem& area, const WebViewSettings& settings,
                                    WebViewCallbacks callbacks) override {
        return std::make_unique<DesktopWebView>(area, settings, std::move(callbacks));
    }
};

}  // namespace

void PrepareWebViews() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The window draws in software, and can show only the frames that the engine draws so too.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + " --disable-gpu");
    // Qt WebEngine is not linked: its libraries come with the first view, through the imports of its QML, so that a
    // player who never opens a page never maps, relocates or initialises them. Nor does the application share OpenGL
    // contexts for it (Qt::AA_ShareOpenGLContexts, or the engine's own initialize()): that makes Qt create a global
    // context as the application starts, which on Mesa maps its software rasteriser, LLVM and some thirty threads,
    // about 50 MB, for a page that most players never open. Without a GPU the engine composites in software and hands
    // each frame to the scene as a picture, which needs no context; it says so twice on the log, as it finds none to
    // share and none to draw with. Its one use of the shared context on that path describes the context on its info
    // log without asking whether there is one, so that log stays off. And as it comes up it asks the platform what
    // OpenGL it has, which on X11 would load the same rasteriser: the window and the page both draw in software, so
    // X11 is told to offer none, unless the player says otherwise.
    if (!otherLogFilter) otherLogFilter = QLoggingCategory::installFilter(KeepEngineContextInfoOff);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

std::unique_ptr<WebViews> DesktopWebViews() {
    return std::make_unique<DesktopViews>();
}

}  // namespace korvel::platform

#include "web_view.moc"
