#include "entry/status/refusal.h"

#include <fmt/format.h>

#include "core/localization/localize.h"
#include "core/util/text_utility.h"
#include "platform/text.h"

namespace korvel {
namespace {

// A host of a settings file or a resolver's page stands in a sentence: isolated, and cut at a length that no real name
// reaches, so that neither its direction nor its size can take the dialog over.
constexpr std::size_t kLongestShownHost = 64;

std::string ShownHost(std::string_view host) {
    std::u32string shown = platform::ToCodePoints(host);
    if (shown.size() > kLongestShownHost) shown.replace(kLongestShownHost - 1, shown.npos, U"…");
    return Isolated(platform::ToUtf8(shown));
}

}  // namespace

bool NameRefusal(NetworkManager::ConnectionProblem problem, const Text& title, const Text& message) {
    using enum NetworkManager::ConnectionProblem;
    if (problem != CertificateRefused && problem != HandshakeRefused) return false;
    const std::string_view key = problem == CertificateRefused ? "certificate_refused" : "handshake_refused";
    title.SetLocalized(LocalizeTableName::login_progress, fmt::format("{}_title", key));
    message.SetLocalized(LocalizeTableName::login_progress, key,
                         {ShownHost(NetworkManager::Instance()->RefusedHost())});
    return true;
}

}  // namespace korvel
