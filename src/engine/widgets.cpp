/*
 * Turns calls on the typed handles into property reads, property writes, signals and function
 * calls on the node, all found by name. The handles hold nothing but the node, so two handles on
 * one node act alike. Localised text needs more: a component on the text's node keeps the table,
 * key and arguments, and writes the text again when the language changes. An empty key there means
 * that the text is plain.
 */
#include "engine/widgets.h"

#include <QQuickItem>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/localization.h"

namespace korvel {
namespace {

// Keeps a text in the selected language.
class LocalizedBinding final : public Component {
public:
    void Refresh() {
        // After SetText the key is empty; without this test the next language change would
        // overwrite the plain text.
        if (!key.empty()) node().Set("text", Strings().Get(table, key, args));
    }

    std::string table, key;
    FormatArgs args;

private:
    // The subscription is made once for each component and stays while the key is empty, so a
    // later SetLocalized need not subscribe again.
    void Awake() override { Strings().Changed.Add(*this, &LocalizedBinding::Refresh); }
};

// Throws both for a text that was never localised and for one that SetText has since made plain:
// in either case there is no key to which new arguments could apply.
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
    // Must lose its key, or the binding would put the localised text back. The component itself
    // stays, for SetLocalized to use again.
    if (const auto binding = node()->GetComponent<LocalizedBinding>()) binding->key.clear();
    node()->Set("text", std::move(text));
}

void Text::SetLocalized(std::string_view table, std::string_view key, FormatArgs args) const {
    auto binding = node()->GetComponent<LocalizedBinding>();
    // One binding for each node: a second would answer the same language change with its own key,
    // and the two would overwrite each other.
    if (!binding) binding = node()->Attach<LocalizedBinding>();
    binding->table = table;
    binding->key = key;
    binding->args = std::move(args);
    binding->Refresh();
}

void Text::SetLocalizedArgument(FormatArgs args) const {
    LocalizedBinding& binding = BindingOf(*this);
    binding.args = std::move(args);
    binding.Refresh();
}

void Text::UpdateLocalizedArgument(int index, FormatArg value) const {
    LocalizedBinding& binding = BindingOf(*this);
    // Replaces one argument and keeps the rest, so the index must be one that the last full set of
    // arguments had.
    binding.args.at(index) = std::move(value);
    binding.Refresh();
}

void Text::SetColor(Color color) const {
    // On an item with both properties, `textColor` changes and `color` is left alone.
    node()->Set(node()->Has("textColor") ? "textColor" : "color", color);
}

Event<>& Button::Clicked() const {
    return node()->On("clicked");
}

void Button::OnClick(Object& owner, std::function<void()> handler) const {
    Clicked().Set(owner, std::move(handler));
}

Sprite Image::GetSprite() const {
    return Sprite(node()->Get<std::string>("source"));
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
    // The signal brings no value, so the state is read when it fires. The handle is captured by
    // copy, which lets the caller use a temporary Toggle.
    node()->On("toggled").Set(owner, [toggle = *this, handler = std::move(handler)] { handler(toggle.IsOn()); });
}

void Toggle::OnChange(Object& owner, std::function<void(bool)> handler) const {
    // Add, where OnToggle has Set: handlers given earlier stay, and calling this twice means being
    // told twice.
    node()->On("checkedChanged").Add(owner, [toggle = *this, handler = std::move(handler)] { handler(toggle.IsOn()); });
}

Event<>& Input::Edited() const {
    return node()->On("edited");
}

Event<>& Input::Accepted() const {
    return node()->On("accepted");
}

Event<>& Input::EditingFinished() const {
    return node()->On("editingFinished");
}

void Input::SetMaxLength(int characters) const {
    node()->Set("maxLength", characters);
}

void Input::Activate() const {
    node()->TryCall("activate");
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

// The mouse is measured from the top left corner, y down, in layout units; ToWorld gets a point
// measured from the centre, y up. If 100 layout units made a world unit, the mouse at (100, 50) in
// an area of 4 by 2 would be (1, 0.5) from the corner, and so (-1, 0.5) from the centre.
Vec2 DragArea::Pointer() const {
    const Vec2 half = node()->Size() * 0.5f;
    const Vec2 fromCorner =
        Vec2{node()->Get<float>("mouseX"), node()->Get<float>("mouseY")} * (1 / kLayoutUnitsPerWorldUnit);
    return node()->ToWorld({fromCorner.x - half.x, half.y - fromCorner.y});
}

void Layout::Clear() const {
    for (const Ref<Node>& child : node()->Children()) {
        // Destroy takes effect only at the end of the step; until then the old children would take
        // up room beside the copies added after them.
        child->SetActive(false);
        child->Destroy();
    }
}

void Layout::Rebuild() const {
    node()->TryCall("forceLayout");
}

float ScrollView::Progress() const {
    return node()->Get<float>("progress");
}

void ScrollView::SetProgress(float progress) const {
    // Untyped parameters of a QML function are passed as QVariant. A progress of 1.3 scrolls to 1,
    // the end.
    QMetaObject::invokeMethod(&node()->Item(), "scrollTo", Q_ARG(QVariant, std::clamp(progress, 0.f, 1.f)));
}

bool ScrollView::IsHeld() const {
    return node()->Get<bool>("dragging");
}

Event<>& ScrollView::Scrolled() const {
    return node()->On("progressChanged");
}

Event<>& ScrollView::DragBegan() const {
    return node()->On("dragStarted");
}

Event<>& ScrollView::DragEnded() const {
    return node()->On("dragEnded");
}

void CanvasGroup::SetShown(bool shown) const {
    // A fade still running would go on changing the alpha after it is set here.
    node()->KillTweens();
    node()->SetInteractable(shown);
    node()->SetAlpha(shown ? 1 : 0);
}

Tween CanvasGroup::FadeTo(bool shown, Seconds duration) const {
    node()->KillTweens();
    // Input switches when the fade starts: a group on its way out ignores taps at once, and one on
    // its way in takes them before it is fully visible.
    node()->SetInteractable(shown);
    return node()->FadeTo(shown ? 1 : 0, duration);
}

void Animator::SetTrigger(std::string name) const {
    // Lowers the first letter only, as a QML function cannot begin with a capital. An empty name
    // makes `at` throw std::out_of_range.
    name.at(0) = static_cast<char>(std::tolower(name.at(0)));
    if (!node()->TryCall(name.c_str())) throw std::logic_error("\"" + node()->Name() + "\" has no trigger " + name);
}

}  // namespace korvel
