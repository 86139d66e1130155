/*
 * Gives the desktop's ways of sharing: the clipboard, a copy in the pictures folder, and links for
 * a mail or a text message. A failed save is logged and reported as an empty path, not thrown.
 */
#include "platform/share_sheet.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "platform/log.h"
#include "platform/url.h"

namespace korvel::platform {
namespace {

class DesktopTargets : public ShareTargets {
public:
    void CopyText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }

    std::string SavePicture(const std::string& file) override {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            Log::Warning("There is no pictures folder to save into");
            return {};
        }
        const QFileInfo source(QString::fromStdString(file));
        const QString stem = source.completeBaseName() + "-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
        QString target = QDir(folder).filePath(stem + ".png");
        // The stamp is only exact to the second, so a second save of the same picture within it
        // gets "-2", the next "-3".
        for (int more = 2; QFile::exists(target); ++more) {
            target = QDir(folder).filePath(QString("%1-%2.png").arg(stem).arg(more));
        }
        // QFile::copy does not overwrite, so a file that appears after the check above makes the
        // save fail and is left intact.
        if (!QFile::copy(source.filePath(), target)) {
            Log::Warning("Cannot save the picture into {}", folder.toStdString());
            return {};
        }
        return target.toStdString();
    }
};

}  // namespace

std::unique_ptr<ShareTargets> DesktopShareTargets() {
    return std::make_unique<DesktopTargets>();
}

std::string MailLink(const std::string& subject, const std::string& body) {
    // Escaping keeps an & in the subject from starting a new field.
    return "mailto:?subject=" + EscapeUrlValue(subject) + "&body=" + EscapeUrlValue(body);
}

std::string TextMessageLink(const std::string& body) {
    return "sms:?body=" + EscapeUrlValue(body);
}

}  // namespace korvel::platform
