/*
 * Sets up the QML engine and its window, fits a layout of fixed width into the window, and passes
 * window events on as the engine's own. The constructor installs translations and types, opens the
 * window, then builds the root item, because each step relies on the one before; the destructor
 * takes them down in an order of its own. QML files pass through a cache of compiled components,
 * from which Instantiate makes items. With a render control nothing is drawn until Draw is called;
 * without one the window draws itself.
 */
#include "engine/quick/stage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickRenderTarget>
#include <QScreen>
#include <QStyleHints>
#include <QTouchEvent>
#include <algorithm>
#include <stdexcept>

#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/quick/artwork.h"
#include "engine/quick/items.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr qreal kLayoutWidth = 1080, kShortestLayout = 1920, kTallestLayout = 2400;

// Not owned. The constructor sets it and the destructor clears it.
Stage* current = nullptr;

// Answers qsTrId("table/key") from the string tables.
class TableTranslator final : public QTranslator {
    // QTranslator counts as empty while no file is loaded into it, and none is loaded here.
    bool isEmpty() const override { return false; }

    // qsTrId passes no context, so a call that has one is left to Qt. The first slash divides the
    // id: "a/b/c" asks table "a" for key "b/c".
    QString translate(const char* context, const char* id, const char*, int) const override {
        const std::string_view path = id;
        const auto slash = path.find('/');
        if (context || slash == std::string_view::npos) return {};
        // Never a null text, for which Qt would show the key.
        return QString::fromUtf8(Strings().Get(path.substr(0, slash), path.substr(slash + 1)).c_str());
    }
};

void RegisterTypes() {
    platform::MountAssets();
    RegisterQuickItems();
    qmlRegisterSingletonType<Stage>("Korvel", 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) {
        // Otherwise the QML engine would take ownership of the object returned here and delete the
        // Stage along with itself.
        QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
        return current;
    });
}

// The height is a multiple of 16, so that 9:16 comes out in whole pixels: 1080 available gives
// 972, then 960, and a width of 540.
QSize SizeThatFitsTheScreen() {
    const int height = std::min(QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10, 1280) / 16 * 16;
    return {height * 9 / 16, height};
}

QIcon IconOf(const Sprite& sprite) {
    QPixmap icon(128, 128);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    quick::PaintArtwork(sprite, painter, icon.rect());
    // Ended by hand, because the return value is made before the painter's destructor runs.
    painter.end();
    return icon;
}

// A path with a leading slash is read from disk; "engine/quick/Root.qml" becomes
// "qrc:/src/engine/quick/Root.qml".
QUrl UrlOf(std::string_view qmlFile) {
    const QString path = QString::fromUtf8(qmlFile);
    return path.startsWith('/') ? QUrl::fromLocalFile(path) : QUrl("qrc:/src/" + path);
}

}  // namespace

Stage::Stage(const Display& display) : _translator(std::make_unique<TableTranslator>()) {
    // The static registers the types once per process. The singleton's callback reads `current`
    // only when an engine asks, so a later Stage is found too.
    [[maybe_unused]] static const bool registered = (RegisterTypes(), true);
    current = this;
    Fonts::Reset();
    QCoreApplication::installTranslator(_translator.get());

    _qml = std::make_unique<QQmlEngine>();
    _qml->addImportPath("qrc:/assets/ui");
    _qml->setOutputWarningsToStandardError(false);
    connect(_qml.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings) Log::Error("{}", warning.toString().toStdString());
    });
    Strings().Changed.Add(_scope, [this] {
        Q_EMIT directionChanged();
        // Makes bindings that call qsTrId evaluate again, now with the new language's strings.
        _qml->retranslate();
    });

    OpenWindow(display);
    _root = &Instantiate("engine/quick/Root.qml", *_window->contentItem());
    _sceneLayer = Node::Of(_root)->Find("scenes");
    _keptLayer = Node::Of(_root)->Find("kept");
    FitToWindow();
}

Stage::~Stage() {
    // The order matters. The filter goes first, so that no event reaches a Stage half taken down.
    // Items go while their engine lives, the render control frees its scene graph resources before
    // its window goes, and the components go before the engine they were made with.
    _window->removeEventFilter(this);
    Node::Of(_root)->DestroyNow();
    _renderControl.reset();
    _window.reset();
    _compiled.clear();
    _qml.reset();
    current = nullptr;
}

Stage& Stage::Get() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Stage::OpenWindow(const Display& display) {
    if (display.offScreen) _renderControl = std::make_unique<QQuickRenderControl>();
    _window = _renderControl ? std::make_unique<QQuickWindow>(_renderControl.get()) : std::make_unique<QQuickWindow>();
    _window->setTitle(QString::fromStdString(display.title));
    if (!display.offScreen) _window->setIcon(IconOf(Sprite(display.icon)));
    _window->setColor(Qt::black);
    _window->setMinimumSize({270, 480});
    _window->resize(display.width > 0 ? QSize(display.width, display.height) : SizeThatFitsTheScreen());
    // A window that has not been shown gets no resize event to pass its size on to the content
    // item.
    _window->contentItem()->setSize(_window->size());
    _window->installEventFilter(this);
    if (_renderControl) {
        // The render target keeps a pointer to this image, so off screen it must stay in place for
        // as long as the window draws; Draw assigns to it only when there is no render control.
        _canvas = QImage(_window->size(), QImage::Format_RGB32);
        _window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&_canvas));
        _hasDrawn = true;
    } else {
        connect(
            _window.get(), &QQuickWindow::frameSwapped, this, [this] { _hasDrawn = true; }, Qt::SingleShotConnection);
    }
}

void Stage::FitToWindow() {
    const QSizeF window = _window->size();
    // A 1000 x 1000 window asks for a height of 1080, which is raised to 1920. The fit is then
    // 0.52, set by the height, and the layout is centred with about 219 pixels free on either
    // side.
    const qreal height = std::clamp(kLayoutWidth * window.height() / window.width(), kShortestLayout, kTallestLayout);
    const qreal fit = std::min(window.width() / kLayoutWidth, window.height() / height);
    _root->setSize({kLayoutWidth, height});
    _root->setScale(fit);
    _root->setPosition(QPoint(qRound((window.width() - kLayoutWidth * fit) / 2),  //
                              qRound((window.height() - height * fit) / 2)));
    _scale = fit * _window->effectiveDevicePixelRatio();
    SetStageScale(_scale);
    Q_EMIT scaleChanged();
}

bool Stage::IsRightToLeft() const {
    return Strings().IsRightToLeft();
}

// A component that failed to compile stays in the cache, so asking again throws the same messages
// until it is forgotten. The reference returned is good only until ForgetCompiled drops the entry.
QQmlComponent& Stage::Prepare(std::string_view qmlFile) {
    auto found = _compiled.find(qmlFile);
    if (found == _compiled.end()) {
        found = _compiled.emplace(qmlFile, std::make_unique<QQmlComponent>(_qml.get(), UrlOf(qmlFile))).first;
    } else if (found->second->isLoading()) {
        // A component made to load synchronously finishes the load that is under way, on this thread if need be.
        found->second = std::make_unique<QQmlComponent>(_qml.get(), UrlOf(qmlFile));
    }
    if (!found->second->isReady()) throw std::runtime_error(found->second->errorString().trimmed().toStdString());
    return *found->second;
}

// Errors are not reported here; they surface in the Prepare that follows.
void Stage::PrepareAhead(std::string_view qmlFile) {
    if (_compiled.contains(qmlFile)) return;
    _compiled.emplace(qmlFile,
                      std::make_unique<QQmlComponent>(_qml.get(), UrlOf(qmlFile), QQmlComponent::Asynchronous));
}

void Stage::ForgetCompiled(std::string_view kept) {
    std::erase_if(_compiled, [&](const auto& compiled) { return compiled.first != kept; });
    // Comes after the erasure, since the engine trims only what nothing refers to any longer.
    _qml->trimComponentCache();
}

QQuickItem& Stage::Instantiate(std::string_view qmlFile, QQuickItem& parent) {
    QQmlComponent& component = Prepare(qmlFile);
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(_qml->rootContext()));
    if (!item) throw std::runtime_error(fmt::format("{} makes no item", qmlFile));
    // The parents are set between beginCreate and completeCreate, so that bindings and
    // Component.onCompleted already see them. The first parent owns the item, the second places it
    // in the scene.
    item->setParent(&parent);
    item->setParentItem(&parent);
    component.completeCreate();
    return *item;
}

void Stage::Polish() {
    if (_renderControl) _renderControl->polishItems();
}

// The image returned is overwritten by the next call. Off screen, layouts must be polished before
// sync hands the items to the renderer, and sync must come before render.
const QImage& Stage::Draw() {
    if (!_renderControl) return _canvas = _window->grabWindow();
    _renderControl->polishItems();
    _renderControl->sync();
    _renderControl->render();
    return _canvas;
}

// Time and distance are measured from the last click admitted, as a dropped one is not recorded.
// With an interval of 400 ms, a click on A at 0 ms drops one on B nearby at 200 ms, but admits B
// at 450 ms. Repeated clicks on the same control all pass.
bool Stage::AdmitsClick(Node& control) {
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const Seconds sinceLast = Time::Real() - _lastClick.time;
    const qreal reach = std::max(hints.mouseDoubleClickDistance(), hints.touchDoubleTapDistance());
    const bool echo = sinceLast < std::chrono::milliseconds(hints.mouseDoubleClickInterval()) &&
                      QLineF(_lastClick.place, _lastRelease).length() <= reach && _lastClick.control != &control;
    if (echo) {
        Log::Info("A double tap's second tap on {} is dropped", control.Name());
    } else {
        _lastClick = {.control = &control, .time = Time::Real(), .place = _lastRelease};
    }
    return !echo;
}

// Returning false lets the window handle the event as well; only the back keys are swallowed.
bool Stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // The filter sees the release before the window does, so AdmitsClick finds the right
            // place when the click arrives.
            _lastRelease = static_cast<QMouseEvent*>(event)->position();
            return false;
        case QEvent::TouchEnd:
        // A finger lifted while others stay down arrives as an update, not as an end.
        case QEvent::TouchUpdate:
            for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
                if (point.state() == QEventPoint::Released) _lastRelease = point.position();
            }
            return false;
        case QEvent::Resize:
            // The window is resized before the root exists; the constructor fits it once it does.
            if (_root) FitToWindow();
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            FocusChanged(event->type() == QEvent::FocusIn);
            return false;
        case QEvent::Close:
            CloseRequested();
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) return false;
            // A key held down counts once, though its repeats are swallowed too.
            if (!key->isAutoRepeat()) BackKey();
            return true;
        }
        default:
            return false;
    }
}

SignalRelay::SignalRelay(QObject& sender, const QMetaMethod& signal, std::function<void()> call)
    : QObject(&sender), _call(std::move(call)) {
    // Qt lets a slot take fewer arguments than the signal, so one without any fits every signal.
    // Being the sender's child, the relay is deleted with it.
    connect(&sender, signal, this, staticMetaObject.method(staticMetaObject.indexOfSlot("Relay()")));
}

}  // namespace korvel
