// The window and the QML engine. QML sees it as the singleton `Stage` of the module `Korvel`.
#pragma once

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTranslator>
#include <map>
#include <memory>

#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/node.h"

namespace korvel {

class Stage final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY directionChanged)
    Q_PROPERTY(qreal scale MEMBER _scale NOTIFY scaleChanged)

public:
    explicit Stage(const Display& display);
    ~Stage() override;
    static Stage& Get();

    QQuickWindow& Window() const { return *_window; }
    // Device pixels per unit of layout.
    qreal Scale() const { return _scale; }
    QQuickItem& Root() const { return *_root; }
    Ref<Node> SceneLayer() const { return _sceneLayer; }
    Ref<Node> KeptLayer() const { return _keptLayer; }

    // Compiles a file once, until it is forgotten. Throws with the compiler's messages.
    QQmlComponent& Prepare(std::string_view qmlFile);
    // Starts compiling a file on Qt's loader thread, for a Prepare that is to come. A Prepare before it is done waits
    // for it.
    void PrepareAhead(std::string_view qmlFile);
    // Lets go of what has been compiled and is no longer used, as scenes close, but for the one file given.
    void ForgetCompiled(std::string_view kept = {});
    QQuickItem& Instantiate(std::string_view qmlFile, QQuickItem& parent);

    // Off screen, layouts settle and pixels are drawn only on request.
    void Polish();
    // Off screen; it says when the scene changed and would be drawn again.
    QQuickRenderControl* RenderControl() const { return _renderControl.get(); }
    const QImage& Draw();
    // See WindowHasDrawn.
    bool HasDrawn() const { return _hasDrawn; }

    // Whether a click on this control is the player's. The second tap of a fast double tap, when it lands on another
    // control than the first, is not: the first opened or closed what lay under the finger, and the player meant
    // neither the control that came up nor the one that was uncovered.
    bool AdmitsClick(Node& control);

    Event<> BackKey, CloseRequested;
    Event<bool> FocusChanged;

Q_SIGNALS:
    void directionChanged();
    void scaleChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsRightToLeft() const;
    void OpenWindow(const Display& display);
    void FitToWindow();

    struct Click {
        Ref<Node> control;
        Seconds time{-1h};
        QPointF place;
    };

    Object _scope;
    Click _lastClick;
    QPointF _lastRelease;
    std::unique_ptr<QTranslator> _translator;
    std::unique_ptr<QQmlEngine> _qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _compiled;
    QImage _canvas;
    bool _hasDrawn = false;
    std::unique_ptr<QQuickRenderControl> _renderControl;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _root = nullptr;
    Ref<Node> _sceneLayer, _keptLayer;
    qreal _scale = 1;
};

// Turns any Qt signal into a call, whatever its parameters.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject& sender, const QMetaMethod& signal, std::function<void()> call);

private Q_SLOTS:
    // Called from the signal's emitter, which may be QML's, which no exception must cross.
    void Relay() { Guarded("a signal", _call); }

private:
    std::function<void()> _call;
};

}  // namespace korvel
