#pragma once
// Text entry rules for editable fields: UTF-8 decoding and the character
// restriction, a string in which "c-d" is an inclusive range of code points and
// every other character stands for itself.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// Decodes strict UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
// Returns nothing when any byte sequence is invalid.
std::optional<std::u32string> decode_utf8(std::string_view bytes);
std::string encode_utf8(std::u32string_view text);
void append_utf8(std::string& out, char32_t c);

class Restriction {
public:
    Restriction() = default; // allows everything
    static Restriction parse(std::string_view utf8_pattern);

    bool allows(char32_t c) const;
    bool unrestricted() const { return m_unrestricted; }
    // The allowed set as sorted, merged inclusive ranges.
    const std::vector<std::pair<char32_t, char32_t>>& ranges() const { return m_ranges; }
    std::size_t size() const;

private:
    bool m_unrestricted = true;
    std::vector<std::pair<char32_t, char32_t>> m_ranges;
};

// Keeps the characters of valid UTF-8 `input` that `r` allows; nothing when the
// input is not valid UTF-8 (it is then rejected whole).
std::optional<std::string> filter_input(std::string_view input, const Restriction& r);

// Removes the last code point of a UTF-8 text.
void erase_last_code_point(std::string& text);

// Counting in code points over UTF-8; both read every byte that is not a
// continuation byte as the start of one.
std::size_t code_point_count(std::string_view text);
// The byte offset of code point `index`, or the text's size past its end.
std::size_t byte_offset(std::string_view text, std::size_t index);
// The text without its code point `index`.
std::string erase_code_point(std::string_view text, std::size_t index);
// Whether the text is laid out right to left: by its first letter of a strong
// direction (an Arabic mark before a Latin letter has none), the rule the
// painter's layouts follow too; a text without one takes the direction the
// text context gives (kNeutralTextDirection). The key handling and the
// drawing of a field so agree on which way is forward.
bool right_to_left(std::string_view text);

} // namespace plat
