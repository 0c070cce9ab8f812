/*
 * Converts between UTF-8 and code points, filters typed text against a set of allowed ranges, and
 * does the caret arithmetic of text fields. Filtering decodes the whole input first, tests each
 * code point and encodes the accepted ones again. Counting, offsets and erasing work on the raw
 * bytes instead and do not validate them. Text direction is left to Pango, which is given only
 * text that decodes.
 */
#include "platform/text_input.h"

#include <pango/pango.h>

#include <algorithm>

#include "platform/text_setup.h"

namespace plat {

std::optional<std::u32string> decode_utf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        char32_t c;
        int len;
        if (b0 < 0x80) {
            c = b0;
            len = 1;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            // C0 and C1 could only begin overlong forms, so starting at C2 spares two-byte
            // sequences the range check that longer ones get below.
            c = b0 & 0x1F;
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            c = b0 & 0x0F;
            len = 3;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            c = b0 & 0x07;
            len = 4;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(len) > s.size()) return std::nullopt;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        // The payload bits alone can hide a bad form: E0 80 80 yields 0, which is below 0x800 and
        // therefore refused as overlong.
        if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // For example, U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append_utf8(out, c);
    return out;
}

Restriction Restriction::parse(std::string_view utf8_pattern) {
    Restriction r;
    r.m_unrestricted = false;
    auto decoded = decode_utf8(utf8_pattern);
    if (!decoded) return r; // an unreadable restriction lets nothing in
    const std::u32string& s = *decoded;
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (std::size_t i = 0; i < s.size();) {
        // A dash makes a range only with a character on both sides. "a-c-e" gives a to c, then a
        // plain dash and a plain e.
        if (i + 2 < s.size() && s[i + 1] == U'-') {
            char32_t a = s[i], b = s[i + 2];
            if (a > b) std::swap(a, b);
            ranges.emplace_back(a, b);
            i += 3;
        } else {
            ranges.emplace_back(s[i], s[i]);
            i += 1;
        }
    }
    std::sort(ranges.begin(), ranges.end());
    // Sorted by start, a range can only touch the last merged one. The + 1 also joins neighbours,
    // so a-c and d-f become a-f, and size() counts no code point twice.
    for (const auto& rg : ranges) {
        if (!r.m_ranges.empty() && rg.first <= r.m_ranges.back().second + 1)
            r.m_ranges.back().second = std::max(r.m_ranges.back().second, rg.second);
        else
            r.m_ranges.push_back(rg);
    }
    return r;
}

bool Restriction::allows(char32_t c) const {
    if (m_unrestricted) return true;
    // Finds the first range starting after c; the one before it is the only candidate. With 0-9
    // and a-f, '5' lands on a-f and steps back to 0-9.
    auto it = std::upper_bound(m_ranges.begin(), m_ranges.end(), c,
                               [](char32_t v, const auto& rg) { return v < rg.first; });
    if (it == m_ranges.begin()) return false;
    --it;
    return c >= it->first && c <= it->second;
}

std::size_t Restriction::size() const {
    std::size_t n = 0;
    for (const auto& [a, b] : m_ranges) n += static_cast<std::size_t>(b - a) + 1;
    return n;
}

std::optional<std::string> filter_input(std::string_view input, const Restriction& r) {
    auto decoded = decode_utf8(input);
    if (!decoded) return std::nullopt;
    std::string out;
    out.reserve(input.size());
    for (char32_t c : *decoded)
        if (r.allows(c)) append_utf8(out, c);
    return out;
}

void erase_last_code_point(std::string& text) {
    // Continuation bytes are dropped until a byte that is not one has gone too, which was the
    // start of the code point.
    while (!text.empty()) {
        const auto b = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((b & 0xC0) != 0x80) break;
    }
}

namespace {
bool is_lead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
} // namespace

std::size_t code_point_count(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), is_lead));
}

std::size_t byte_offset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    // The count advances on lead bytes only. In a two-byte letter followed by "a", index 1 skips
    // the continuation byte and returns offset 2.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (is_lead(text[i]) && seen++ == index) return i;
    return text.size();
}

std::string erase_code_point(std::string_view text, std::size_t index) {
    // With an index at or past the end, both offsets equal the text's size and the text comes back
    // unchanged.
    const std::size_t from = byte_offset(text, index), to = byte_offset(text, index + 1);
    std::string out(text.substr(0, from));
    out.append(text.substr(to));
    return out;
}

bool right_to_left(std::string_view text) {
    // The paragraph's direction as the bidirectional algorithm finds it: by
    // the first letter of a strong direction, as the painter's layouts take
    // theirs (marks, digits and spaces have none of their own), and without
    // one, the direction every layout's context gives.
    if (!decode_utf8(text)) return kNeutralTextDirection == PANGO_DIRECTION_WEAK_RTL;
    // The direction goes in as the fallback and is overwritten with the resolved one. The returned
    // array of levels is not needed, but it is allocated for the caller and must be freed.
    PangoDirection direction = kNeutralTextDirection;
    g_free(pango_log2vis_get_embedding_levels(text.data(), static_cast<int>(text.size()), &direction));
    return direction == PANGO_DIRECTION_RTL;
}

} // namespace plat
