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
    void SetArguments(FormatArgs args) const;
    void SetArgument(int index, FormatArg value) const;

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
};

// `text`, and the signals `edited` and `accepted`.
class Input : public Text {
public:
    using Text::Text;

    Event<>& Edited() const;
    Event<>& Accepted() const;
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

}  // namespace korvel
