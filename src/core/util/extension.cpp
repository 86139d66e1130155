/*
 * Runs routines on the root of the active scene, at once or after a wait, and converts texts,
 * colours and the fields of server messages.
 */
#include "core/util/extension.h"

#include <array>
#include <charconv>

#include "engine/localization.h"
#include "engine/scenes.h"

namespace korvel::Extension {
namespace {

Task<> RunLater(Task<> routine, Seconds deleyTime) {
    co_await Wait(deleyTime);
    // Starts the routine as a task of its own, on the scene active once the wait is over.
    Run(std::move(routine));
}

}  // namespace

TaskHandle Run(Task<> routine) {
    return Scenes().ActiveRoot()->Run(std::move(routine));
}

Task<> RunDelay(std::function<void()> action, Seconds deleyTime) {
    co_await Wait(deleyTime);
    action();
}

void DelayRun(std::function<void()> action, Seconds deleyTime) {
    Run(RunDelay(std::move(action), deleyTime));
}

TaskHandle DelayRun(Task<> routine, Seconds deleyTime) {
    return Run(RunLater(std::move(routine), deleyTime));
}

std::string FixPersianChars(std::string_view text) {
    std::u32string letters = platform::ToCodePoints(text);
    for (char32_t& letter : letters) {
        // Arabic kaf and the presentation forms of keheh become the Persian keheh, and below
        // Arabic yeh becomes Persian yeh, so that one word has one spelling.
        if (letter == U'\u0643' || (letter >= U'\uFB8E' && letter <= U'\uFB91')) letter = U'\u06A9';
        if (letter == U'\u064A') letter = U'\u06CC';
    }
    return platform::ToUtf8(letters);
}

Color HexToColor(std::string_view hex) {
    if (!hex.starts_with('#')) return {};
    hex.remove_prefix(1);
    // Up to four digits are one per channel, more are two. Five or seven leave a remainder and
    // fail the next test.
    const std::size_t digits = hex.size() <= 4 ? 1 : 2, count = hex.size() / digits;
    if (hex.size() % digits != 0 || count < 3 || count > 4) return {};

    std::array channels{1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < count; ++i) {
        const auto channel = hex.substr(i * digits, digits);
        unsigned value = 0;
        // Parsing must consume the whole channel: "1G" stops after the 1 and is refused.
        if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) return {};
        // The digit 8 gives 8 / 15, about 0.53, and the pair 80 gives 128 / 255, about 0.50.
        // Without a fourth channel alpha stays 1.
        channels[i] = value / (digits == 1 ? 15.f : 255.f);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string GetInnerCommandName(const realtime::DataObject& data, std::string_view cmd) {
    return data.Contains(cmd) ? "." + data.GetString(cmd) : "";
}

std::string GetLocalizedToastMessage(const realtime::DataObject& data) {
    // For the locale "fa" the key is "message_fa"; data without it falls back to "message".
    const std::string localized = "message_" + Strings().Locale();
    return data.GetString(data.Contains(localized) ? localized : "message");
}

}  // namespace korvel::Extension
