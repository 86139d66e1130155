/*
 * Looks texts up by table and key in the selected locale and formats them. A table is parsed at
 * its first use and then kept. A missing entry or a failed format is logged and gives an empty
 * string. The duration formatter calls Get again, so formatting one text may load and format
 * others.
 */
#include "engine/localization.h"

#include <algorithm>

#include "engine/per_run.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace korvel {

Localization::Localization() {
    _formatter.Add("duration", [this](FormatRequest& request) { return WriteDuration(request); });
}

std::string Localization::Get(std::string_view table, std::string_view key, const FormatArgs& args) {
    const auto& entries = Table(table).entries;
    const auto entry = entries.find(key);
    if (entry == entries.end() || !entry->second.contains(_locale)) {
        Log::Error("The string {}/{} is missing in \"{}\"", table, key, _locale);
        return {};
    }
    try {
        return _formatter.Format(entry->second.at(_locale), args);
    } catch (const FormatError& error) {
        Log::Error("The string {}/{} cannot be formatted: {}", table, key, error.what());
        return {};
    }
}

bool Localization::Has(std::string_view table, std::string_view key) {
    return Table(table).entries.contains(key);
}

void Localization::Select(std::string_view code) {
    if (code != kPersian && code != kEnglish) throw std::invalid_argument(fmt::format("No locale \"{}\"", code));
    // Selecting the current locale again does not call Changed.
    if (code == _locale) return;
    _locale = code;
    Changed();
}

const StringTable& Localization::Table(std::string_view name) {
    if (const auto known = _tables.find(name); known != _tables.end()) return known->second;

    const auto path = fmt::format("assets/strings/{}.ini", name);
    // A missing file becomes an empty table that is kept as well, so it is looked for only once.
    auto table = platform::AssetExists(path) ? StringTable::Parse(platform::ReadAsset(path)) : StringTable();
    for (const auto& fault : table.faults) Log::Error("{}, {}", path, fault);
    return _tables.emplace(name, std::move(table)).first->second;
}

// Names the largest unit of a time span and, unless the option is "1", the one below it.
bool Localization::WriteDuration(FormatRequest& request) {
    struct Unit {
        std::string_view key;
        std::int64_t seconds;
    };
    static constexpr Unit kUnits[] = {{"days", 86'400}, {"hours", 3'600}, {"minutes", 60}, {"seconds", 1}};

    const auto* span = request.value.As<Seconds>();
    if (!span) return false;
    // Negative spans count as 0, and the cap keeps the cast within the range of 64 bits.
    const auto total = *span > 0s ? static_cast<std::int64_t>(std::min(span->count(), 1e15)) : 0;
    const Unit* unit = kUnits;
    while (total < unit->seconds && unit->seconds > 1) ++unit;

    const auto large = Get("time", unit->key, {total / unit->seconds});
    const bool isBrief = unit->seconds == 1 || request.options == std::vector<std::string_view>{"1"};
    // 93,784 seconds are 1 day and a rest of 7,384, which holds 2 hours, so both are named. 3,605
    // seconds leave 0 minutes, so the hour stands alone. Seconds are always brief, since no
    // unit[1] follows them.
    const auto rest = isBrief ? 0 : total % unit->seconds / unit[1].seconds;
    request.Write(rest == 0 ? large : Get("time", "pair", {large, Get("time", unit[1].key, {rest})}));
    return true;
}

Localization& Strings() {
    static PerRun<Localization> strings;
    return *strings;
}

}  // namespace korvel
