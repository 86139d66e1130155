// Regular expressions over UTF-8 text, with Unicode classes and a bound on the work of each search.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::platform {

struct RegexError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A search gave up, so nothing is known about the text.
struct RegexTimeOut : RegexError {
    using RegexError::RegexError;
};

struct RegexMatch {
    std::size_t position = 0;  // in bytes
    std::string text{};
    std::vector<std::string> groups{};  // from the first group on; empty text for one that took no part

    std::size_t End() const { return position + text.size(); }
};

// Cheap to copy. Every search may throw RegexTimeOut.
class Regex {
public:
    // Throws RegexError for an invalid pattern.
    explicit Regex(std::string_view pattern);

    // A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

    bool IsMatch(std::string_view text) const;
    // The first match at or after the byte `from`.
    std::optional<RegexMatch> Find(std::string_view text, std::size_t from = 0) const;
    std::vector<RegexMatch> FindAll(std::string_view text) const;

    // The replacement is taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace korvel::platform
