/*
 * Keeps the list of families inside the application's default font: adding, removing and asking
 * for a fallback all read it back from QGuiApplication, so there is no second copy to keep in
 * step.
 */
#include "engine/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "engine/per_run.h"

namespace korvel::Fonts {
namespace {

QStringList Families() {
    return QGuiApplication::font().families();
}

void SetFamilies(const QStringList& families) {
    // The font is built anew for each list, so hinting and style strategy must be set again each
    // time.
    QFont font(families);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

}  // namespace

bool IsInstalled(const std::string& family) {
    return QFontDatabase::hasFamily(QString::fromStdString(family));
}

std::string Install(std::string_view fileBytes) {
    const int id = QFontDatabase::addApplicationFontFromData(QByteArray(fileBytes.data(), std::ssize(fileBytes)));
    if (id < 0) return {};
    AtEndOfRun([id] { QFontDatabase::removeApplicationFont(id); });
    return QFontDatabase::applicationFontFamilies(id).value(0).toStdString();
}

void AddFallback(const std::string& family) {
    // Appended last, so the families already listed are preferred.
    SetFamilies(Families() << QString::fromStdString(family));
}

void RemoveFallback(const std::string& family) {
    QStringList families = Families();
    // Takes out each occurrence, so one call undoes repeated adds.
    families.removeAll(QString::fromStdString(family));
    SetFamilies(families);
}

bool IsFallback(const std::string& family) {
    return Families().contains(QString::fromStdString(family));
}

// The "UI" cut of the Persian face has the line height of the Latin one, so both languages fit one layout.
void Reset() {
    SetFamilies({"Noto Sans", "Noto Sans Arabic UI"});
}

}  // namespace korvel::Fonts
