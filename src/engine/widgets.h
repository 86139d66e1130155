// Typed handles on the kit's controls: `Button _play = Find("play");`. `->` reaches the node.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/sprite.h"
#include "engine/text_format.h"

namespace korvel {

class Widget {
public:
    Widget() = default;
    Widget(Ref<Node> node) : _node(std::move(node)) {}

    Node* operator->() const { return &*_node; }
    Ref<Node> node() const { return _node; }
    explicit operator bool() const { return static_cast<bool>(_node); }

private:
    Ref<Node> _node;
};

// Anything with a `text` property.
class Text : public Widget {
public:
    using Widget::Widget;

    std::string GetText() const;
    void SetText(std::string text) const;

    // The text follows the language until SetText is called.
    void SetLocalized(std::string_view table, std::string_view key, FormatArgs args = {}) const;
    void SetLocalizedArgument(FormatArgs args) const;
    void UpdateLocalizedArgument(int index, FormatArg value) const;

    void SetColor(Color color) const;
};

// Anything with a `clicked` signal.
class Button : public Text {
public:
    using Text::Text;

    Event<>& Clicked() const;

    // Replaces the earlier handler.
    void OnClick(Object& owner, std::function<void()> handler) const;

    template <class Owner, class Base>
    void OnClick(Owner& owner, void (Base::*method)()) const {
        OnClick(owner, [&owner, method] { (owner.*method)(); });
    }
};

// A Picture, or anything with a `source` property.
class Image : public Widget {
public:
    using Widget::Widget;

    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;
    void SetTint(Color color) const;

    float Fill() const;
    void SetFill(float amount) const;
    Tween FillTo(float amount, Seconds duration) const;
};

// `checked`, and the signal `toggled` when the player changes it.
class Toggle : public Widget {
public:
    using Widget::Widget;

    bool IsOn() const;
    void SetOn(bool on) const;
    void OnToggle(Object& owner, std::function<void(bool)> handler) const;

    // Also told of changes made by the game, and of a tab that its neighbour switches off.
    void OnChange(Object& owner, std::function<void(bool)> handler) const;
};

// `text`, and the signals `edited` and `accepted`.
class Input : public Text {
public:
    using Text::Text;

    Event<>& Edited() const;
    Event<>& Accepted() const;
    Event<>& EditingFinished() const;

    void SetMaxLength(int characters) const;  // 0 for no limit
    void Activate() const;                    // takes the keyboard
};

// A MouseArea that follows one pointer, mouse or finger, from press to release.
class DragArea : public Widget {
public:
    using Widget::Widget;

    Event<>& Pressed() const;
    Event<>& Dragged() const;
    Event<>& Released() const;
    Event<>& Cancelled() const;

    // In the world. Valid during the events.
    Vec2 Pointer() const;
};

// A Row, Column or Grid that the game fills with copies of a template.
class Layout : public Widget {
public:
    using Widget::Widget;

    Ref<Node> Add(std::string_view qmlFile) const { return node()->Spawn(qmlFile); }

    // The children leave the layout at once, and are destroyed at the end of the step.
    void Clear() const;

    // Places the children now, not just before the next picture.
    void Rebuild() const;
};

class ScrollView : public Widget {
public:
    using Widget::Widget;

    Layout Content() const { return node()->Find("content"); }

    // From 0 at the start (the top, or the side on which reading begins) to 1 at the end.
    float Progress() const;
    void SetProgress(float progress) const;

    bool IsHeld() const;

    Event<>& Scrolled() const;
    Event<>& DragBegan() const;
    Event<>& DragEnded() const;
};

// Fades a whole subtree and switches its input.
class CanvasGroup : public Widget {
public:
    using Widget::Widget;

    void SetShown(bool shown) const;
    Tween FadeTo(bool shown, Seconds duration) const;
};

// Starts the decoration that an item declares as a QML function: the trigger "FadeIn" calls `fadeIn()`.
class Animator : public Widget {
public:
    using Widget::Widget;

    // Throws when the item has no such function.
    void SetTrigger(std::string name) const;
};

}  // namespace korvel
