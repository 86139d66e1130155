/*
 * Turns the server's JSON offers into records, keeps the pushed one in a file, and words the
 * countdown texts. Text that cannot be parsed is logged and becomes an empty optional, so callers
 * test for a value and catch no JSON error. Loading a stored offer goes through the same parser as
 * a fresh one.
 */
#include "shop/offers/announcement_data.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel {

std::optional<AnnouncementResponseData> ReadOffer(std::string_view json) {
    try {
        return platform::FromJson<AnnouncementResponseData>(json);
    } catch (const platform::JsonError& error) {
        Log::Warning("An offer that cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<ActionLink> ReadActionLink(const AnnouncementResponseData& offer) {
    if (offer.ActionLink.empty()) return std::nullopt;
    try {
        return platform::FromJson<ActionLink>(offer.ActionLink);
    } catch (const platform::JsonError& error) {
        Log::Warning("Offer {} has a link that cannot be read: {}", offer.Id, error.what());
        return std::nullopt;
    }
}

std::string AcceptButtonText(const std::string& title, double seconds) {
    // The cast drops the fraction: 7.9 seconds left give "Buy 07", and 0.4 gives the title alone.
    // Two digits are a minimum, so 120 gives "Buy 120".
    const auto whole = static_cast<long long>(seconds);
    const std::string& shown = title.empty() ? "OK" : title;
    if (whole < 1) return shown;
    return fmt::format("{} {:02}", shown, whole);
}

std::string OfferTimerText(std::chrono::milliseconds remaining) {
    using namespace std::chrono;
    const auto left = duration_cast<seconds>(remaining).count();
    // Each unit is reduced by the next larger one: 93784 seconds are 26 hours, shown as 02, then
    // 1563 minutes, shown as 03, then 04.
    return fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
}

bool IsExpired(std::int64_t expirationTime, std::chrono::milliseconds now) {
    // The comparison is strict, so an offer still counts as running in the very millisecond of its
    // end.
    return expirationTime != 0 && expirationTime < now.count();
}

std::string AnnouncementStorage::RootPath() {
    return platform::JoinPath(Platform().device.dataFolder, "Data/Other");
}

std::string AnnouncementStorage::GetPath() {
    return platform::JoinPath(RootPath(), "announcement.txt");
}

void AnnouncementStorage::Save(const std::string& json) const {
    if (!platform::FolderExists(RootPath())) platform::CreateFolder(RootPath());
    platform::WriteFile(GetPath(), json);
}

std::optional<AnnouncementResponseData> AnnouncementStorage::Load() const {
    if (!platform::FileExists(GetPath())) return std::nullopt;
    try {
        // ReadOffer deals with bad JSON itself; the catch below is for a file that exists but
        // fails to be read.
        return ReadOffer(platform::ReadFile(GetPath(), platform::LocalFile::Offer));
    } catch (const platform::FileError& error) {
        Log::Warning("An offer that cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void AnnouncementStorage::Delete() const {
    if (platform::FileExists(GetPath())) platform::RemoveFile(GetPath());
}

bool AnnouncementStorage::Exists() const {
    return platform::FolderExists(RootPath()) && platform::FileExists(GetPath());
}

}  // namespace korvel
