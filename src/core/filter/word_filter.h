// Finds and masks bad words, also when their letters are spread out ("a.b c"). Case matters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record.h"
#include "platform/regex.h"

namespace korvel {

struct SwearWords {
    std::vector<std::string> swearWords;
    std::vector<std::string> whitelist;  // harmless words with a bad one inside

    KORVEL_FIELDS(swearWords, whitelist)
};

// Strict finds a word anywhere, Forgivness only with a separator on both sides.
enum class SwearWordFilterMode { Strict, Forgivness };

// A search that takes too long throws platform::RegexTimeOut, so that an unchecked text is never passed as clean.
class WordFilter {
public:
    WordFilter() = default;
    WordFilter(const SwearWords& lists, SwearWordFilterMode mode);

    bool IsBad(std::string_view text) const;
    // The separators around a bad word go with it.
    std::string Filter(std::string_view text, std::string_view replacement) const;

private:
    // "a|b|c" for a list of any length: one compiled pattern holds only so many.
    class Alternatives {
    public:
        Alternatives() = default;
        explicit Alternatives(const std::vector<std::string>& patterns);

        std::optional<platform::RegexMatch> Find(std::string_view text, std::size_t from = 0) const;
        std::string Replace(std::string_view text, const auto& replacement) const;

    private:
        std::vector<platform::Regex> _batches;
    };

    std::string NewToken() const;
    std::string EncodeWhitelistWord(std::string_view text) const;
    std::string DecodeWhitelistWord(std::string text) const;

    Alternatives _badWords;
    Alternatives _whitelist;
    std::map<std::string, std::string> _tokens;  // what stands in for each whitelisted word during a search
};

}  // namespace korvel
