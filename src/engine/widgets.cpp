#include "engine/widgets.h"

#include <stdexcept>

#include "engine/localization.h"

namespace korvel {
namespace {

// Keeps a text in the selected language.
class LocalizedBinding final : public Component {
public:
    void Refresh() {
        if (!key.empty()) node().Set("text", Strings().Get(table, key, args));
    }

    std::string table, key;
    FormatArgs args;

private:
    void Awake() override { Strings().Changed.Add(*this, &LocalizedBinding::Refresh); }
};

LocalizedBinding& BindingOf(const Text& text) {
    const auto binding = text->GetComponent<LocalizedBinding>();
    if (!binding || binding->key.empty()) throw std::logic_error("\"" + text->Name() + "\" shows no localised text");
    return *binding;
}

}  // namespace

std::string Text::GetText() const {
    return node()->Get<std::string>("text");
}

void Text::SetText(std::string text) const {
    if (const auto binding = node()->GetComponent<LocalizedBinding>()) binding->key.clear();
    node()->Set("text", std::move(text));
}

void Text::SetLocalized(std::string_view table, std::string_view key, FormatArgs args) const {
    auto binding = node()->GetComponent<LocalizedBinding>();
    if (!binding) binding = node()->Attach<LocalizedBinding>();
    binding->table = table;
    binding->key = key;
    binding->args = std::move(args);
    binding->Refresh();
}

void Text::SetArguments(FormatArgs args) const {
    LocalizedBinding& binding = BindingOf(*this);
    binding.args = std::move(args);
    binding.Refresh();
}

void Text::SetArgument(int index, FormatArg value) const {
    LocalizedBinding& binding = BindingOf(*this);
    binding.args.at(index) = std::move(value);
    binding.Refresh();
}

void Text::SetColor(Color color) const {
    node()->Set("color", color);
}

Event<>& Button::Clicked() const {
    return node()->On("clicked");
}

void Button::OnClick(Object& owner, std::function<void()> handler) const {
    Clicked().Set(owner, std::move(handler));
}

void Image::SetSprite(const Sprite& sprite) const {
    node()->Set("source", sprite.Name());
}

void Image::SetTint(Color color) const {
    node()->Set("tint", color);
}

float Image::Fill() const {
    return node()->Get<float>("fill");
}

void Image::SetFill(float amount) const {
    node()->Set("fill", amount);
}

Tween Image::FillTo(float amount, Seconds duration) const {
    return node()->TweenTo("fill", amount, duration);
}

bool Toggle::IsOn() const {
    return node()->Get<bool>("checked");
}

void Toggle::SetOn(bool on) const {
    node()->Set("checked", on);
}

void Toggle::OnToggle(Object& owner, std::function<void(bool)> handler) const {
    node()->On("toggled").Set(owner, [toggle = *this, handler = std::move(handler)] { handler(toggle.IsOn()); });
}

Event<>& Input::Edited() const {
    return node()->On("edited");
}

Event<>& Input::Accepted() const {
    return node()->On("accepted");
}

Event<>& DragArea::Pressed() const {
    return node()->On("pressed");
}

Event<>& DragArea::Dragged() const {
    return node()->On("positionChanged");
}

Event<>& DragArea::Released() const {
    return node()->On("released");
}

Event<>& DragArea::Cancelled() const {
    return node()->On("canceled");
}

Vec2 DragArea::Pointer() const {
    const Vec2 half = node()->Size() * 0.5f;
    const Vec2 fromCorner =
        Vec2{node()->Get<float>("mouseX"), node()->Get<float>("mouseY")} * (1 / kLayoutUnitsPerWorldUnit);
    return node()->ToWorld({fromCorner.x - half.x, half.y - fromCorner.y});
}

}  // namespace korvel
