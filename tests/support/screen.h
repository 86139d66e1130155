// The driver's eyes and hands: what shows in the window, what a press would hit, and real input events.
#pragma once

#include <QQuickItem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace korvel::screen {

// Visits what shows, in the order of painting.
void ForEachShown(const std::function<void(QQuickItem&)>& visit);

QQuickItem* FindShown(std::string_view path);
std::vector<std::string> ShownTexts();

// A place in the world at which a press reaches `item` or something in it.
std::optional<Vec2> FindGrip(const QQuickItem& item);
void ScrollIntoView(const QQuickItem& item);

enum class Action { Press, Move, Release };
void SendPointer(Action action, Vec2 world, bool byFinger);
void SendKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

}  // namespace korvel::screen
