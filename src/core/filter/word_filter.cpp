/*
 * Turns each bad word into a pattern that tolerates separators between its letters, and searches
 * texts for these patterns in batches. Before a search, the text's Persian spelling is unified and
 * whitelisted words are swapped for random tokens, so that a bad word inside a harmless one is not
 * seen. After masking, the tokens are swapped back. The bad-word patterns must exist before the
 * first token is drawn, because each token is tested against them.
 */
#include "core/filter/word_filter.h"

#include <algorithm>
#include <functional>

#include "core/util/extension.h"
#include "engine/random.h"
#include "platform/text.h"

namespace korvel {
namespace {

using platform::Regex;
using platform::RegexMatch;

// Whatever is no letter: space, punctuation, digits, the underscore.
const std::string kSeparator = R"(\P{L})";

// Spelt like the texts they are compared with. A blank word would match everywhere.
std::vector<std::string> UsableWords(const std::vector<std::string>& words) {
    constexpr std::size_t kLongestWord = 200;
    std::vector<std::string> usable;
    for (const std::string& word : words) {
        if (!platform::IsBlank(word) && platform::Length(word) <= kLongestWord)
            usable.push_back(Extension::FixPersianChars(word));
    }
    return usable;
}

std::vector<std::string> BadWordPatterns(std::vector<std::string> words, SwearWordFilterMode mode) {
    // Longest first, because an alternation takes the first branch that fits: with "ab" before
    // "abc", the text "abc" would lose "ab" and keep its "c".
    std::ranges::stable_sort(words, std::greater{}, platform::Length);
    // With "*" the edge may be empty, so "ab" is found inside "xaby"; with "+" it takes a
    // non-letter on each side, as in " ab ".
    const std::string edge = kSeparator + (mode == SwearWordFilterMode::Strict ? "*" : "+");
    std::vector<std::string> patterns;
    for (const std::string& word : words) {
        std::vector<std::string> letters;
        for (const char32_t letter : platform::ToCodePoints(word)) {
            // Spaces are left out because the separators between letters cover them: "a b" and
            // "ab" give the same pattern. Escaping keeps a letter such as "." literal.
            if (letter != U' ') letters.push_back(Regex::Escape(platform::ToUtf8(letter)));
        }
        patterns.push_back(edge + platform::Join(letters, kSeparator + "*") + edge);
    }
    return patterns;
}

// Letters only: a digit is a separator, and a bad word next to the token would take it along.
std::string RandomString(std::size_t length) {
    std::string text(length, ' ');
    std::ranges::generate(text, [] { return static_cast<char>('A' + Random::Range(0, 26)); });
    return text;
}

}  // namespace

WordFilter::Alternatives::Alternatives(const std::vector<std::string>& patterns) {
    constexpr std::size_t kBatchBytes = 16'000;
    std::string batch;
    for (const std::string& pattern : patterns) {
        batch += batch.empty() ? pattern : "|" + pattern;
        // The size is tested after appending, so a batch may pass the limit by its last pattern.
        // The address comparison spots the end of the list, where the rest must be compiled too.
        // An empty list gives no batch, and Find then finds nothing.
        if (batch.size() < kBatchBytes && &pattern != &patterns.back()) continue;
        _batches.emplace_back(batch);
        batch.clear();
    }
}

std::optional<RegexMatch> WordFilter::Alternatives::Find(std::string_view text, std::size_t from) const {
    std::optional<RegexMatch> first;
    for (const Regex& batch : _batches) {
        auto match = batch.Find(text, from);
        // On a tie the earlier batch wins, and with it the longer bad word, since those patterns
        // arrive sorted by length.
        if (match && (!first || match->position < first->position)) first = std::move(match);
    }
    return first;
}

std::string WordFilter::Alternatives::Replace(std::string_view text, const auto& replacement) const {
    std::string result;
    std::size_t done = 0;
    // The search goes on in the source text, so inserted replacements are not searched again. An
    // empty match would leave "done" in place and loop for ever, which is why blank words are
    // dropped beforehand.
    while (const auto match = Find(text, done)) {
        result += text.substr(done, match->position - done);
        result += replacement(match->text);
        done = match->End();
    }
    return result += text.substr(done);
}

WordFilter::WordFilter(const SwearWords& lists, SwearWordFilterMode mode)
    : _badWords(BadWordPatterns(UsableWords(lists.swearWords), mode)) {
    std::vector<std::string> patterns;
    for (const std::string& word : UsableWords(lists.whitelist)) {
        // A word listed twice keeps its first token, as emplace does not overwrite.
        _tokens.emplace(word, NewToken());
        // The boundaries exempt whole words only: "grape" is swapped in "a grape" but not in
        // "grapes". They take up no characters, so the matched text is exactly the key that
        // EncodeWhitelistWord looks up.
        patterns.push_back(R"(\b)" + Regex::Escape(word) + R"(\b)");
    }
    _whitelist = Alternatives(patterns);
}

// A token must be free, and should not spell a bad word by chance; a list can make that impossible.
std::string WordFilter::NewToken() const {
    for (int draws = 0;; ++draws) {
        const std::string token = RandomString(5);
        const bool isTaken = std::ranges::any_of(_tokens, [&](const auto& entry) { return entry.second == token; });
        // Draws 0 to 100 must also be clear of bad words. From 101 on only uniqueness counts, so a
        // list with many single letters cannot hold up the loop for ever.
        if (!isTaken && (draws > 100 || !_badWords.Find(token))) return token;
    }
}

std::string WordFilter::EncodeWhitelistWord(std::string_view text) const {
    return _whitelist.Replace(Extension::FixPersianChars(text),
                              [this](const std::string& word) { return _tokens.at(word); });
}

std::string WordFilter::DecodeWhitelistWord(std::string text) const {
    for (const auto& [word, token] : _tokens) text = platform::ReplaceAll(text, token, word);
    return text;
}

bool WordFilter::IsBad(std::string_view text) const {
    return _badWords.Find(EncodeWhitelistWord(text)).has_value();
}

std::string WordFilter::Filter(std::string_view text, std::string_view replacement) const {
    const std::string encoded = EncodeWhitelistWord(text);
    // Without a hit the caller's own text is returned, not the encoded one, so its spelling stays
    // as typed. After a hit the result keeps the unified Persian spelling.
    if (!_badWords.Find(encoded)) return std::string(text);
    return DecodeWhitelistWord(_badWords.Replace(encoded, [&](const std::string&) { return replacement; }));
}

}  // namespace korvel
