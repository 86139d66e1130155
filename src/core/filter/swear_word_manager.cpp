/*
 * Holds one set of filters per run and sends each query to the right one, after turning its digits
 * into Latin ones. Loading reads the word lists and the phone-number pattern, builds all three
 * filters and replaces the whole set in one assignment. The pattern is read from Statics at that
 * moment, so Statics must be filled first, and a later change there shows only after another load.
 */
#include "core/filter/swear_word_manager.h"

#include "core/filter/phone_number_filter.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/per_run.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace korvel::SwearWordManager {
namespace {

struct Filters {
    WordFilter chat;
    WordFilter playerName;
    PhoneNumberFilter phoneNumbers;

    const WordFilter& For(Location location) const { return location == Location::Chat ? chat : playerName; }
};

PerRun<Filters> filters;

// The server sends its lists only once, so unreadable ones must not fail every later login.
SwearWords LoadLists() {
    if (auto stored = platform::TryFromJson<SwearWords>(Prefs().GetString("SwearWordsJson"))) return *stored;
    return platform::FromJson<SwearWords>(platform::ReadAsset("assets/settings/swear_words.json"));
}

}  // namespace

void LoadDataGenerateRegex(FilterModes modes) {
    Log::Info("Swear Words is loading");
    // One set of lists feeds both word filters, which differ only in their mode.
    const SwearWords lists = LoadLists();
    *filters = {{lists, modes.chat}, {lists, modes.playerName}, PhoneNumberFilter(Statics->phoneNumberRegx)};
    Log::Info("Swear Words was loaded");
}

bool IsBadString(std::string_view input, Location location) {
    return filters->For(location).IsBad(NumberCharacterConverter::ConvertToEnglishNumbers(input));
}

std::string FilterBadWords(std::string_view input, Location location, std::string_view replacement) {
    return filters->For(location).Filter(NumberCharacterConverter::ConvertToEnglishNumbers(input), replacement);
}

bool IsPhoneNumber(std::string_view input) {
    // The digits are converted first, so a pattern written for Latin digits also meets numbers
    // typed in Persian ones.
    return filters->phoneNumbers.IsPhoneNumber(NumberCharacterConverter::ConvertToEnglishNumbers(input));
}

std::string FilterPhoneNumbers(std::string_view input, std::string_view replacement) {
    return filters->phoneNumbers.Filter(NumberCharacterConverter::ConvertToEnglishNumbers(input), replacement);
}

}  // namespace korvel::SwearWordManager
