#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Client::Runtime {

// Whether a text holds a word that a player's name may not hold.
class IBadWordFilter {
public:
    virtual ~IBadWordFilter() = default;
    virtual bool ContainsBadWord(std::string_view text) const = 0;
};

// A case-insensitive (ASCII letters) substring match over a word list: the built-in "BadWords"
// resource, one word a line (blank lines and surrounding blanks ignored). A missing resource
// is logged and matches nothing.
class BadWordFilter final : public IBadWordFilter {
public:
    static constexpr const char* ResourceName = "BadWords";

    explicit BadWordFilter(std::vector<std::string> words);
    static std::shared_ptr<BadWordFilter> BuiltIn();
    static std::vector<std::string> ParseWords(std::string_view text);

    bool ContainsBadWord(std::string_view text) const override;

private:
    std::vector<std::string> m_words; // lower case
};

} // namespace Client::Runtime
