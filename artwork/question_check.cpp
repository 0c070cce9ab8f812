/*
 * Checks an exam's questions against its answer key and against their own arithmetic, and returns
 * a list of fault messages. check_exam runs a row of small checks on each question, and each
 * reports through a callback that puts the exam, question and line before the message. Beneath
 * them lie exact fractions with overflow detection, a recursive descent evaluator for the check
 * forms, and readers that turn an option's or a hint's text into a value, in digits or in Arabic
 * number words. A text that no reader understands mostly yields an empty optional, and the checks
 * then stay quiet about it.
 */
#include "artwork/question_check.h"

#include <functional>
#include <numeric>

namespace artwork::questions {

namespace {

// Thrown by the two checked operations below. evaluate turns it into an error message and
// option_value into an empty result, so a number too large for 64 bits ends the reading instead of
// wrapping round.
struct Overflow {};

// The builtin reports whether the product fitted and stores it in r. A plain product would have to
// be tested beforehand, since overflow of signed integers is undefined.
std::int64_t checked_mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw Overflow{};
    return r;
}
std::int64_t checked_add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw Overflow{};
    return r;
}

// Brings a fraction to its one normal form: the denominator above zero and no common factor left.
// -6/-4 becomes 3/2, and 0/5 becomes 0/1 because gcd(0, 5) is 5. The comparisons of values and the
// test for a whole number count on this form.
Rational make(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return g > 1 ? Rational{num / g, den / g} : Rational{num, den};
}
// Adds over the product of the denominators: 1/2 + 1/3 is (3 + 2)/6. The steps are checked before
// make reduces the result, so a sum can count as too large even where its reduced form would fit.
Rational add(Rational a, Rational b) {
    return make(checked_add(checked_mul(a.num, b.den), checked_mul(b.num, a.den)), checked_mul(a.den, b.den));
}
// Only the numerator changes its sign, so a fraction in normal form stays in it without another
// call to make.
Rational negate(Rational a) { return {-a.num, a.den}; }
Rational mul(Rational a, Rational b) { return make(checked_mul(a.num, b.num), checked_mul(a.den, b.den)); }

// Holds for reduced fractions: 10/5 has to have passed through make and become 2/1 before it
// counts as whole.
bool whole(const Rational& r) { return r.den == 1; }

// Reads the leading number of `s` from `i`: digits with an optional decimal
// part. Moves `i` past it.
std::optional<Rational> read_decimal(std::string_view s, std::size_t& i) {
    // A cursor of its own, so that `i` stays where it was when no digit is found and the caller
    // can try another reading from the same place.
    std::size_t j = i;
    std::int64_t num = 0, den = 1;
    bool any = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        // The digits gather in one integer, and each decimal place below multiplies the
        // denominator by ten: "3.25" ends as 325 over 100, which make reduces to 13/4. No floating
        // point is involved, so later comparisons are exact.
        num = checked_add(checked_mul(num, 10), s[j++] - '0');
        any = true;
    }
    if (!any) return std::nullopt;
    // A point belongs to the number only with a digit after it. In "12." the point is left unread,
    // as the end of a sentence would be.
    if (j + 1 < s.size() && s[j] == '.' && s[j + 1] >= '0' && s[j + 1] <= '9') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            num = checked_add(checked_mul(num, 10), s[j++] - '0');
            den = checked_mul(den, 10);
        }
    }
    i = j;
    return make(num, den);
}

// Recursive descent over the form; throws a message where it cannot go on.
class Form {
public:
    // The text is held as a view, so the string behind it has to outlive the parser.
    explicit Form(std::string_view s) : m_s(s) {}

    // Reads the text from end to end. qr is accepted here and not deeper in the grammar, because
    // it gives two numbers where a sum has room for one: qr(47, 5) sets the number to 9 and the
    // remainder to 2.
    Value whole_form() {
        skip();
        Value v;
        if (word("qr")) {
            auto [a, b] = pair();
            const auto [q, r] = divide_whole(a, b);
            v.number = q;
            v.remainder = r;
        } else {
            v.number = sum();
        }
        skip();
        // Text left over is an error. Otherwise "3 + 4 x" would pass as 7.
        if (m_i != m_s.size()) throw std::string("cannot read the check from \"" + std::string(m_s.substr(m_i)) + "\"");
        return v;
    }

private:
    void skip() {
        while (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
    }
    // Moves past the symbol when it stands next and otherwise leaves it for the next alternative;
    // the blanks before it are skipped in either case. A symbol may be several bytes long, as the
    // typographic minus is, so its own length is used.
    bool symbol(std::string_view t) {
        skip();
        if (m_s.substr(m_i, t.size()) != t) return false;
        m_i += t.size();
        return true;
    }
    // A name counts only with an opening bracket after it, blanks between them allowed. The cursor
    // stops at the bracket and not past it, because pair() reads the bracket itself.
    bool word(std::string_view w) {
        skip();
        if (m_s.substr(m_i, w.size()) != w) return false;
        std::size_t j = m_i + w.size();
        while (j < m_s.size() && m_s[j] == ' ') ++j;
        if (j >= m_s.size() || m_s[j] != '(') return false;
        m_i = j;
        return true;
    }

    // Both numbers may be whole sums, so rem(40 + 7, 5) is readable.
    std::pair<Rational, Rational> pair() {
        if (!symbol("(")) throw std::string("a bracket is missing");
        const Rational a = sum();
        if (!symbol(",")) throw std::string("two numbers are needed, as in qr(47, 5)");
        const Rational b = sum();
        if (!symbol(")")) throw std::string("a bracket is not closed");
        return {a, b};
    }

    // The quotient comes first and the remainder second: 47 and 5 give 9 and 2. The test
    // beforehand keeps zero away from both divisions, and with no negative number the remainder
    // lies from 0 to the divisor less 1.
    static std::pair<Rational, Rational> divide_whole(Rational a, Rational b) {
        if (!whole(a) || !whole(b) || a.num < 0 || b.num <= 0)
            throw std::string("whole division needs a whole number and a whole divisor above 0");
        return {Rational{a.num / b.num, 1}, Rational{a.num % b.num, 1}};
    }

    // The lowest level of precedence. The loop folds from the left, so 10 - 4 - 3 is 3 and not 9,
    // and each term is a full product, so multiplication binds tighter.
    Rational sum() {
        Rational v = product();
        for (;;) {
            if (symbol("+")) v = add(v, product());
            else if (symbol("-") || symbol("−")) v = add(v, negate(product()));
            else return v;
        }
    }
    // Also folds from the left: 24 / 4 * 2 is 12. It returns at the first symbol that is neither a
    // multiplication nor a division and leaves that symbol to the caller.
    Rational product() {
        Rational v = factor();
        for (;;) {
            if (symbol("*") || symbol("×")) {
                v = mul(v, factor());
            } else if (symbol("/") || symbol("÷")) {
                const Rational d = factor();
                // The test has to come before the reciprocal is built, as a zero here would become
                // a denominator. A negative divisor is no trouble: its sign lands in the
                // denominator and make moves it up.
                if (d.num == 0) throw std::string("division by zero");
                v = mul(v, Rational{d.den, d.num});
                v = make(v.num, v.den);
            } else {
                return v;
            }
        }
    }
    // The smallest unit: a bracket, a signed factor, rem or quot of a pair, or a plain number. The
    // number comes last, and when that fails as well the message tells unreadable text from text
    // that ended too early.
    Rational factor() {
        skip();
        if (symbol("(")) {
            const Rational v = sum();
            if (!symbol(")")) throw std::string("a bracket is not closed");
            return v;
        }
        // The sign takes just the factor after it, so -2 * 3 is (-2) * 3, and a doubled sign
        // cancels itself through the recursion.
        if (symbol("-") || symbol("−")) return negate(factor());
        if (word("rem")) {
            auto [a, b] = pair();
            return divide_whole(a, b).second;
        }
        if (word("quot")) {
            auto [a, b] = pair();
            return divide_whole(a, b).first;
        }
        // m_i is passed by reference, so a successful reading also moves the parser past the
        // number.
        if (auto n = read_decimal(m_s, m_i)) return *n;
        throw std::string(m_i < m_s.size() ? "cannot read the check from \"" + std::string(m_s.substr(m_i)) + "\""
                                           : std::string("the check ends too soon"));
    }

    std::string_view m_s;
    std::size_t m_i = 0;
};

// The text without the direction marks a hand may have typed.
std::string without_marks(std::string_view s) {
    // Each mark takes three bytes in UTF-8 and has no visible shape. Left in place, one of them
    // before a digit would make the number unreadable.
    static constexpr std::string_view kMarks[] = {"\u200E", "\u200F", "\u2066", "\u2067", "\u2068", "\u2069"};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool mark = false;
        for (std::string_view m : kMarks)
            if (s.substr(i, m.size()) == m) {
                i += m.size();
                mark = true;
                break;
            }
        // Copying byte by byte keeps other multi-byte letters whole, since the first byte of a
        // mark cannot occur in the middle of another character.
        if (!mark) out += s[i++];
    }
    return out;
}

// The result points into the argument, so a temporary string must not be trimmed into a view that
// is kept.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// ---- Words, as the texts write them ----

std::vector<std::pair<std::string, std::size_t>> words_of(std::string_view s) {
    // Each word with its byte offset in s.
    std::vector<std::pair<std::string, std::size_t>> out;
    // Words are parted at the plain space alone; other kinds of blank stay inside a word. The
    // offsets let callers cut the original text right at a word or after it.
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > start) out.emplace_back(std::string(s.substr(start, i - start)), start);
    }
    return out;
}

// The word without the punctuation that may stand after it (or a bracket
// before it).
std::string bare(std::string word) {
    static constexpr std::string_view kAfter[] = {"،", "؛", "؟", ".", ",", ":", ")", "!"};
    // Repeats until a whole pass removes nothing, because marks can stand in any order. With ".)"
    // at the end, the first pass takes the bracket and the second the point.
    for (bool again = true; again;) {
        again = false;
        for (std::string_view mark : kAfter)
            if (word.size() >= mark.size() && std::string_view(word).ends_with(mark)) {
                word.resize(word.size() - mark.size());
                again = true;
            }
    }
    if (!word.empty() && word.front() == '(') word.erase(0, 1);
    return word;
}

// An empty word is refused, which lets callers hand an accepted word to a number conversion
// without a further test.
bool digits_only(std::string_view w) {
    return !w.empty() && w.find_first_not_of("0123456789") == std::string_view::npos;
}

bool has_digit(std::string_view s) { return s.find_first_of("0123456789") != std::string_view::npos; }

// ---- Numbers in words ----

struct NumberWord {
    const char* word;
    int value;
    // How the word may combine with its neighbours, which number_in_words goes by. A Unit can be
    // multiplied by a following hundred or thousand, TeenOnly needs a Ten after it, and Thousands
    // needs a count before it.
    enum Kind { Unit, TeenOnly, Ten, Tens, Hundred, Hundreds, Thousand, Thousands } kind;
};

// Built on the first call and kept until the program ends, so the pointers that number_word hands
// out stay valid.
const std::vector<NumberWord>& number_words() {
    static const std::vector<NumberWord> words = [] {
        std::vector<NumberWord> w = {
            {"واحد", 1, NumberWord::Unit},      {"واحدة", 1, NumberWord::Unit},     {"واحداً", 1, NumberWord::Unit},
            {"اثنان", 2, NumberWord::Unit},     {"اثنين", 2, NumberWord::Unit},     {"اثنتان", 2, NumberWord::Unit},
            {"اثنتين", 2, NumberWord::Unit},    {"ثلاث", 3, NumberWord::Unit},      {"ثلاثة", 3, NumberWord::Unit},
            {"أربع", 4, NumberWord::Unit},      {"أربعة", 4, NumberWord::Unit},     {"خمس", 5, NumberWord::Unit},
            {"خمسة", 5, NumberWord::Unit},      {"ست", 6, NumberWord::Unit},        {"ستة", 6, NumberWord::Unit},
            {"سبع", 7, NumberWord::Unit},       {"سبعة", 7, NumberWord::Unit},      {"ثمان", 8, NumberWord::Unit},
            {"ثماني", 8, NumberWord::Unit},     {"ثمانية", 8, NumberWord::Unit},    {"تسع", 9, NumberWord::Unit},
            {"تسعة", 9, NumberWord::Unit},      {"أحد", 1, NumberWord::TeenOnly},   {"إحدى", 1, NumberWord::TeenOnly},
            {"اثنا", 2, NumberWord::TeenOnly},  {"اثني", 2, NumberWord::TeenOnly},  {"اثنتا", 2, NumberWord::TeenOnly},
            {"اثنتي", 2, NumberWord::TeenOnly}, {"عشر", 10, NumberWord::Ten},       {"عشرة", 10, NumberWord::Ten},
            {"عشرون", 20, NumberWord::Tens},    {"عشرين", 20, NumberWord::Tens},    {"ثلاثون", 30, NumberWord::Tens},
            {"ثلاثين", 30, NumberWord::Tens},   {"أربعون", 40, NumberWord::Tens},   {"أربعين", 40, NumberWord::Tens},
            {"خمسون", 50, NumberWord::Tens},    {"خمسين", 50, NumberWord::Tens},    {"ستون", 60, NumberWord::Tens},
            {"ستين", 60, NumberWord::Tens},     {"سبعون", 70, NumberWord::Tens},    {"سبعين", 70, NumberWord::Tens},
            {"ثمانون", 80, NumberWord::Tens},   {"ثمانين", 80, NumberWord::Tens},   {"تسعون", 90, NumberWord::Tens},
            {"تسعين", 90, NumberWord::Tens},    {"مئة", 100, NumberWord::Hundred},  {"مائة", 100, NumberWord::Hundred},
            {"مئتان", 200, NumberWord::Hundreds}, {"مئتين", 200, NumberWord::Hundreds},
            {"مائتان", 200, NumberWord::Hundreds}, {"مائتين", 200, NumberWord::Hundreds},
            {"ألف", 1000, NumberWord::Thousand}, {"ألفاً", 1000, NumberWord::Thousand},
            {"ألفان", 2000, NumberWord::Thousand}, {"ألفين", 2000, NumberWord::Thousand},
            {"آلاف", 1000, NumberWord::Thousands},
        };
        // ثلاثمئة ... تسعمئة, written as one word.
        static const std::vector<std::string> joined = [] {
            // The table stores bare character pointers, so the composed words need a home that
            // lives as long as it does. The list is complete before a pointer is taken from it,
            // since a growing vector would move its strings.
            std::vector<std::string> j;
            const std::pair<const char*, int> stems[] = {{"ثلاث", 3}, {"أربع", 4}, {"خمس", 5}, {"ست", 6},
                                                         {"سبع", 7},  {"ثمان", 8}, {"تسع", 9}};
            for (auto [stem, n] : stems)
                for (const char* hundred : {"مئة", "مائة"}) j.push_back(std::string(stem) + hundred);
            return j;
        }();
        const int values[] = {3, 4, 5, 6, 7, 8, 9};
        // The two spellings of each stem lie side by side, so k / 2 finds the digit: places 0 and
        // 1 give 300, places 12 and 13 give 900. The values must keep the order of the stems
        // above.
        for (std::size_t k = 0; k < joined.size(); ++k)
            w.push_back({joined[k].c_str(), values[k / 2] * 100, NumberWord::Hundreds});
        return w;
    }();
    return words;
}

// Compares the exact spelling, so punctuation and a leading و have to be off the word already.
// Null means that it is no number word.
const NumberWord* number_word(std::string_view w) {
    for (const NumberWord& n : number_words())
        if (w == n.word) return &n;
    return nullptr;
}

// ---- Equations in a text ----

// The arithmetic runs of a text, as the pages isolate them, each with the rest
// of the text after it.
std::vector<std::pair<std::string, std::string>> runs_of(std::string_view text) {
    // The two marks that isolate_expressions sets around a run. The loop relies on each opening
    // mark having its closing one.
    static constexpr std::string_view kOpen = "\u2066", kClose = "\u2069";
    const std::string shown = isolate_expressions(text);
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = shown.find(kOpen); i != std::string::npos; i = shown.find(kOpen, i)) {
        const std::size_t end = shown.find(kClose, i);
        // The rest of the text loses its marks, so that check_equations can look for the word of
        // the remainder right at its start.
        out.emplace_back(shown.substr(i + kOpen.size(), end - i - kOpen.size()),
                         without_marks(shown.substr(end + kClose.size())));
        i = end;
    }
    return out;
}

// One side of an equation as a form the evaluator reads: a mixed number is its
// bracketed sum, a percent a hundredth, a ratio a division, a degree sign
// dropped. Nothing for a side with a blank to fill in or a clock time, which
// are not computed.
std::optional<std::string> side_form(std::string_view side) {
    // The blank pair that stands between a whole number and its fraction. It is what tells the
    // mixed number 2 1/2 from two numbers with an ordinary space between them.
    static constexpr std::string_view kGap = "\u2007\u202F";
    // A unit the step ends on ("= 12 سم") is no part of its value: drop the
    // Arabic letters, the powers and the blanks at the end.
    for (;;) {
        // Works backwards, one character a turn. The lead bytes D8 to DB cover the Arabic block,
        // whose characters take two bytes, as do the raised 2 and 3. "12 سم²" loses the power, the
        // two letters and the blank, and "12" is left.
        if (!side.empty() && side.back() == ' ') side.remove_suffix(1);
        else if (side.size() >= 2 && (static_cast<unsigned char>(side[side.size() - 2]) >= 0xD8 &&
                                      static_cast<unsigned char>(side[side.size() - 2]) <= 0xDB))
            side.remove_suffix(2);
        else if (side.ends_with("²") || side.ends_with("³")) side.remove_suffix(2);
        else break;
    }
    if (side.find("□") != std::string_view::npos) return std::nullopt;
    // A colon with a space on both sides is a ratio, and one without is taken for a clock time: "3
    // : 4" goes on, "9:00" ends here.
    for (std::size_t i = side.find(':'); i != std::string_view::npos; i = side.find(':', i + 1))
        if (i == 0 || side[i - 1] != ' ' || i + 1 >= side.size() || side[i + 1] != ' ') return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    for (std::size_t i = 0; i < side.size();) {
        if (side.compare(i, kGap.size(), kGap) == 0) {
            // The whole part already written stands before the gap: bracket it
            // with its fraction.
            std::size_t start = out.size();
            while (start > 0 && digit(out[start - 1])) --start;
            // Without the brackets, 3 × 2 1/2 would read as 3 × 2 + 1/2. With them it becomes 3 ×
            // (2 + 1/2), which is 15/2.
            out.insert(start, "(");
            out += " + ";
            i += kGap.size();
            while (i < side.size() && (digit(side[i]) || side[i] == '/')) out += side[i++];
            out += ")";
        } else if (side.compare(i, 2, "°") == 0) {
            i += 2;
        } else if (side[i] == '%') {
            // The division joins the product around it: 200 × 50% turns into 200 × 50 / 100, which
            // is 100.
            out += " / 100";
            ++i;
        } else if (side[i] == ':') {
            out += "/";
            ++i;
        } else {
            out += side[i++];
        }
    }
    return out;
}

// Gives nothing for a side with a blank, a side the evaluator cannot read and one with a
// remainder. The evaluator's message is dropped, because ordinary prose inside a help line is no
// fault.
std::optional<Rational> side_value(std::string_view side) {
    const auto form = side_form(side);
    if (!form) return std::nullopt;
    std::string error;
    const auto v = evaluate(*form, error);
    if (!v || v->remainder) return std::nullopt;
    return v->number;
}

// ---- Clock times ----

struct Time {
    int hour = 0, minute = 0;
};

// A time written h:mm at the start of the text ("9:00", "14:30 مساءً").
std::optional<Time> time_of(std::string_view text) {
    // Tests the index against the length itself, so the code below can ask about places beyond the
    // end.
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    // At most two digits make the hour. In "123:45" the third digit then stands where the colon is
    // expected, and the text is no time.
    int h = 0;
    while (digit(i) && i - start < 2) h = h * 10 + (text[i++] - '0');
    // Exactly two digits must follow the colon: "9:5" and "9:000" are refused, while words after
    // the time are allowed. The range is not tested here, so "9:75" comes back as a time and
    // check_times can report it.
    if (i == start || i >= text.size() || text[i] != ':' || !digit(i + 1) || !digit(i + 2) || digit(i + 3))
        return std::nullopt;
    return Time{h, (text[i + 1] - '0') * 10 + (text[i + 2] - '0')};
}

} // namespace

// A whole value is written without its denominator, a fraction as 3/4.
std::string to_string(const Rational& r) {
    return r.den == 1 ? std::to_string(r.num) : std::to_string(r.num) + "/" + std::to_string(r.den);
}

std::string to_string(const Value& v) {
    return v.remainder ? to_string(v.number) + " remainder " + to_string(*v.remainder) : to_string(v.number);
}

// Puts the parser's two kinds of failure into one message. On success `error` keeps what it held,
// so callers go by the result and not by the text.
std::optional<Value> evaluate(std::string_view form, std::string& error) {
    try {
        // The cleaned copy lives until this statement ends, long enough for the parser's view of
        // it. The value returned holds numbers and no text.
        return Form(without_marks(form)).whole_form();
    } catch (const std::string& e) {
        error = e;
    } catch (const Overflow&) {
        error = "a number in the check is too large";
    }
    return std::nullopt;
}

// Splits an option into its leading number and what follows. Without `remainder` the rest is the
// unit, as in "12 سم"; with it, the first number in the rest is the remainder. An option that does
// not start with a digit gives nothing.
std::optional<OptionValue> option_value(std::string_view text, bool remainder) {
    const std::string clean = without_marks(text);
    // This view points into `clean`, which therefore has to stay alive; the unit is copied out at
    // the end.
    const std::string_view s = trim(clean);
    try {
        std::size_t i = 0;
        auto first = read_decimal(s, i);
        if (!first) return std::nullopt;
        Rational n = *first;
        if (whole(n) && i < s.size() && s[i] == '/') {
            std::size_t j = i + 1;
            // `i` moves only after a usable denominator is found. With "5/" or "5/0" the number
            // stays 5 and the slash goes to the rest.
            if (auto d = read_decimal(s, j); d && whole(*d) && d->num > 0) {
                n = make(n.num, d->num);
                i = j;
            }
        } else if (whole(n) && i < s.size() && s[i] == ' ') {
            // A mixed number: the whole part, a space and a proper fraction.
            std::size_t j = i + 1, k;
            auto top = read_decimal(s, j);
            if (top && whole(*top) && j < s.size() && s[j] == '/') {
                k = j + 1;
                // Only a proper fraction joins the whole part: "2 1/2" gives 5/2, but in "3 5/4"
                // the number stays 3 and "5/4" falls to the rest.
                if (auto d = read_decimal(s, k); d && whole(*d) && d->num > top->num) {
                    n = add(n, make(top->num, d->num));
                    i = k;
                }
            }
        }
        OptionValue out;
        out.value.number = n;
        std::string_view rest = trim(s.substr(i));
        if (remainder) {
            // An option that names no remainder counts as having 0, so a bare "8" equals a
            // division that comes out even.
            Rational r{0, 1};
            for (std::size_t j = 0; j < rest.size(); ++j) {
                if (rest[j] < '0' || rest[j] > '9') continue;
                std::size_t k = j;
                if (auto v = read_decimal(rest, k)) r = *v;
                break;
            }
            out.value.remainder = r;
        } else {
            out.unit = std::string(rest);
        }
        return out;
    } catch (const Overflow&) {
        return std::nullopt;
    }
}

// Adds up number words from the start of the text: `total` holds the thousands already closed,
// `current` the part still growing. ثلاثة آلاف ومئتان وخمسون puts 3 in current, moves it to total
// as 3000, then collects 200 and 50, which makes 3250.
std::optional<WordNumber> number_in_words(std::string_view text) {
    const auto words = words_of(text);
    std::int64_t total = 0, current = 0;
    std::size_t length = 0;
    bool any = false;
    int last_unit = 0; // the unit word just read, which عشر, مئة or آلاف may follow
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string w = bare(words[k].first);
        const NumberWord* n = number_word(w);
        bool joined = false; // after و
        // The whole word is looked up first, because واحد itself begins with و and must not be
        // cut. The first word of the text is never cut, so a reading cannot start in the middle of
        // a joined number.
        if (!n && k > 0 && w.rfind("و", 0) == 0) {
            n = number_word(w.substr(std::string_view("و").size()));
            joined = n != nullptr;
        }
        // The first word that is no number ends the reading, and what was gathered before it
        // stands.
        if (!n) break;
        const bool follows = k > 0 && !joined; // a word that continues the one before
        if (n->kind == NumberWord::TeenOnly) {
            // أحد عشر, اثنا عشر: only with the ten after it.
            if (follows || k + 1 >= words.size()) break;
            const NumberWord* ten = number_word(bare(words[k + 1].first));
            if (!ten || ten->kind != NumberWord::Ten) break;
            // Takes both words at once, 10 + 1 for أحد عشر, and steps over the ten so that it is
            // not read a second time.
            current += 10 + n->value;
            ++k;
            last_unit = 0;
        } else if (follows) {
            // The unit already lies in current. For ثلاثة عشر ten is added to the 3; for ثلاث مئة
            // 3 * 99 is added to the 3, which makes 300 and leaves any earlier part of current
            // untouched.
            if (n->kind == NumberWord::Ten && last_unit) current += 10;
            else if (n->kind == NumberWord::Hundred && last_unit) current += last_unit * 99;
            else if ((n->kind == NumberWord::Thousands || n->kind == NumberWord::Thousand) && current) {
                // Everything gathered below a thousand is the count: خمسة وعشرون ألفاً has 25 in
                // current and moves 25000 into total.
                total += current * 1000;
                current = 0;
            } else break;
            last_unit = 0;
        } else {
            // The plural needs a count directly before it, so on its own or joined with و it ends
            // the reading.
            if (n->kind == NumberWord::Thousands) break;
            if (n->kind == NumberWord::Thousand) total += n->value;
            else current += n->value;
            // Just a unit opens the way for a following ten or hundred; after عشرون, for example,
            // a bare مئة would end the reading.
            last_unit = n->kind == NumberWord::Unit ? n->value : 0;
        }
        any = true;
        // The end of the last word accepted, in bytes of the text, without the punctuation after
        // it but with the bracket before it. check_exam takes what follows this point as the unit.
        length = words[k].second + bare(words[k].first).size() + (words[k].first.front() == '(' ? 1 : 0);
    }
    if (!any) return std::nullopt;
    return WordNumber{total + current, length};
}

namespace {

using Fault = std::function<void(int line, const std::string& message)>;

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Every "a = b" and "a = b = c" among the text's arithmetic holds exactly; a
// whole division with its remainder ("100 ÷ 12 = 8 والباقي 4") as well.
void check_equations(std::string_view text, int line, const Fault& fault) {
    for (const auto& [run, after] : runs_of(text)) {
        if (run.find('=') == std::string::npos) continue;
        std::vector<std::string> sides;
        // Cuts the run at each equals sign; the piece after the last sign runs to the end, so "a =
        // b = c" gives three sides.
        for (std::size_t i = 0;;) {
            const std::size_t eq = run.find('=', i);
            sides.push_back(run.substr(i, eq == std::string::npos ? std::string::npos : eq - i));
            if (eq == std::string::npos) break;
            i = eq + 1;
        }
        // A remainder named after the last side makes the last step a whole
        // division: "a ÷ b = q والباقي r".
        std::optional<Rational> remainder;
        // The word must come right after the run, so a remainder mentioned later in the sentence
        // is not tied to this equation.
        if (const std::string_view rest = trim(after); rest.starts_with("والباقي ")) {
            std::size_t i = std::string_view("والباقي ").size();
            while (i < rest.size() && rest[i] == ' ') ++i;
            if (std::string_view tail = rest.substr(i); !tail.empty() && tail.front() >= '0' && tail.front() <= '9') {
                std::size_t k = 0;
                remainder = read_decimal(tail, k);
            }
        }
        std::optional<Rational> before;
        std::string before_text;
        for (std::size_t n = 0; n < sides.size(); ++n) {
            const std::string shown(trim(without_marks(sides[n])));
            const auto v = side_value(sides[n]);
            // A side without a value is passed over and `before` keeps the earlier one, so the
            // sides around it are still compared with each other.
            if (!v) continue;
            // Here an exact comparison would be wrong: 100 ÷ 12 is 25/3, not 8. The side before
            // the last is therefore split at its ÷ and divided in whole numbers, 100 / 12 being 8
            // and 100 % 12 being 4.
            if (remainder && n + 1 == sides.size() && n > 0) {
                const std::string& division = sides[n - 1];
                const std::size_t op = division.find("÷");
                const auto a = op == std::string::npos ? std::nullopt : side_value(division.substr(0, op));
                // The division sign takes two bytes in UTF-8, hence the step of 2.
                const auto b = op == std::string::npos ? std::nullopt : side_value(division.substr(op + 2));
                // The divisor is tested before the two divisions that follow in the same
                // condition. Where a part is not whole or has no value, nothing is reported.
                if (a && b && whole(*a) && whole(*b) && b->num > 0 && whole(*v) && whole(*remainder) &&
                    (a->num / b->num != v->num || a->num % b->num != remainder->num))
                    fault(line, "the help's " + quoted(std::string(trim(without_marks(division))) + " = " + shown +
                                                       " والباقي " + to_string(*remainder)) +
                                    " does not hold: it is " + std::to_string(a->num / b->num) + " والباقي " +
                                    std::to_string(a->num % b->num));
                continue;
            }
            if (before && *before != *v)
                fault(line, "the help's " + quoted(before_text + " = " + shown) + " does not hold: " + before_text +
                                " is " + to_string(*before) + ", " + shown + " is " + to_string(*v));
            // Moves on even after a fault, so each step is judged against its neighbour: "2 + 2 =
            // 5 = 5" is reported once.
            before = v;
            before_text = shown;
        }
    }
}

// A counted noun and its three forms: after a round hundred (and 1 or 2), after
// 11 to 99, after 3 to 10.
struct CountedNoun {
    const char* singular;
    const char* accusative;
    const char* plural;
};
// A noun that is not listed here goes unchecked. Where the singular and the accusative are spelt
// alike, as with دقيقة, just the plural can be told apart.
constexpr CountedNoun kCountedNouns[] = {
    {"درهم", "درهماً", "دراهم"},    {"دقيقة", "دقيقة", "دقائق"}, {"ساعة", "ساعة", "ساعات"},
    {"ثانية", "ثانية", "ثوانٍ"},    {"يوم", "يوماً", "أيام"},     {"أسبوع", "أسبوعاً", "أسابيع"},
    {"شهر", "شهراً", "أشهر"},       {"سنة", "سنة", "سنوات"},      {"قطعة", "قطعة", "قطع"},
    {"كتاب", "كتاباً", "كتب"},      {"قلم", "قلماً", "أقلام"},    {"دفتر", "دفتراً", "دفاتر"},
    {"ورقة", "ورقة", "أوراق"},      {"بيضة", "بيضة", "بيضات"},    {"كرة", "كرة", "كرات"},
    {"طالب", "طالباً", "طلاب"},     {"طالبة", "طالبة", "طالبات"}, {"ولد", "ولداً", "أولاد"},
    {"بنت", "بنتاً", "بنات"},       {"راكب", "راكباً", "ركاب"},   {"شجرة", "شجرة", "أشجار"},
    {"ضلع", "ضلعاً", "أضلاع"},      {"زاوية", "زاوية", "زوايا"},  {"رأس", "رأساً", "رؤوس"},
    {"جزء", "جزءاً", "أجزاء"},      {"علبة", "علبة", "علب"},      {"كيس", "كيساً", "أكياس"},
    {"كوب", "كوباً", "أكواب"},      {"طبق", "طبقاً", "أطباق"},    {"صندوق", "صندوقاً", "صناديق"},
    {"صف", "صفاً", "صفوف"},         {"طاولة", "طاولة", "طاولات"}, {"كعكة", "كعكة", "كعكات"},
    {"تفاحة", "تفاحة", "تفاحات"},   {"تمرة", "تمرة", "تمرات"},    {"برتقالة", "برتقالة", "برتقالات"},
    {"سيارة", "سيارة", "سيارات"},   {"حافلة", "حافلة", "حافلات"}, {"مجموعة", "مجموعة", "مجموعات"},
    {"لتر", "لتراً", "لترات"},      {"رقم", "رقماً", "أرقام"},    {"عدد", "عدداً", "أعداد"},
    {"حرف", "حرفاً", "أحرف"},       {"محور", "محوراً", "محاور"},  {"صفحة", "صفحة", "صفحات"},
    {"لاعب", "لاعباً", "لاعبين"},   {"مقعد", "مقعداً", "مقاعد"},  {"زائر", "زائراً", "زوار"},
    {"درجة", "درجة", "درجات"},      {"فطيرة", "فطيرة", "فطائر"},  {"سلة", "سلة", "سلال"},
};

void check_counted_nouns(std::string_view text, int line, const Fault& fault) {
    const auto words = words_of(text);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        // Six digits at most keep the conversion below within range. A number with a mark on it,
        // such as "3/4" or "5،", is not plain digits and is passed over.
        if (!digits_only(words[k].first) || words[k].first.size() > 6) continue;
        const std::string noun = bare(words[k + 1].first);
        for (const CountedNoun& n : kCountedNouns) {
            if (noun != n.singular && noun != n.accusative && noun != n.plural) continue;
            // The last two digits decide: 103 gives 3 and wants the plural, 111 gives 11 and wants
            // the accusative, 200 and 101 give 0 and 1 and want the singular.
            const unsigned long tail = std::stoul(words[k].first) % 100;
            const char* want = tail >= 3 && tail <= 10 ? n.plural : tail >= 11 ? n.accusative : n.singular;
            if (noun != want)
                fault(line, quoted(words[k].first + " " + noun) + " should be " + quoted(words[k].first + " " + want));
        }
    }
}

// The quantities a question may ask for and the units each is measured in.
enum class Quantity { None, Length, Area, Volume, Mass, Capacity, Time, Angle };

const char* name_of(Quantity q) {
    switch (q) {
    case Quantity::Length: return "a length";
    case Quantity::Area: return "an area";
    case Quantity::Volume: return "a volume";
    case Quantity::Mass: return "a mass";
    case Quantity::Capacity: return "a capacity";
    case Quantity::Time: return "a time";
    case Quantity::Angle: return "an angle";
    case Quantity::None: break;
    }
    return "nothing";
}

// Looks up the exact spelling, so "سم" is a length and "سم²" an area. An unknown unit gives None,
// on which check_units stays silent.
Quantity unit_quantity(std::string_view unit) {
    // The unit is the option's first word after its number.
    const std::string u = bare(std::string(unit.substr(0, unit.find(' '))));
    static const std::pair<const char*, Quantity> units[] = {
        {"مم", Quantity::Length},      {"سم", Quantity::Length},     {"م", Quantity::Length},
        {"كم", Quantity::Length},      {"مم²", Quantity::Area},      {"سم²", Quantity::Area},
        {"م²", Quantity::Area},        {"كم²", Quantity::Area},      {"سم³", Quantity::Volume},
        {"م³", Quantity::Volume},      {"غ", Quantity::Mass},        {"كغ", Quantity::Mass},
        {"طن", Quantity::Mass},        {"مل", Quantity::Capacity},   {"ل", Quantity::Capacity},
        {"ثانية", Quantity::Time},     {"ثوانٍ", Quantity::Time},    {"دقيقة", Quantity::Time},
        {"دقائق", Quantity::Time},     {"ساعة", Quantity::Time},     {"ساعات", Quantity::Time},
        {"يوم", Quantity::Time},       {"يوماً", Quantity::Time},    {"أيام", Quantity::Time},
        {"أسبوع", Quantity::Time},     {"أسابيع", Quantity::Time},   {"أسبوعاً", Quantity::Time},
        {"سنة", Quantity::Time},       {"سنوات", Quantity::Time},    {"°", Quantity::Angle},
    };
    if (u.empty()) return Quantity::None;
    for (auto [name, quantity] : units)
        if (u == name) return quantity;
    return Quantity::None;
}

// The quantity the question asks for: the first quantity word of its last
// sentence ("مستطيل طوله 6 سم وعرضه 4 سم، ما محيطه؟" asks for a length).
Quantity asked_quantity(std::string_view text) {
    // Takes the last place of each stop and keeps the furthest. The stops include the space after
    // the mark, so a mark that ends the text does not leave an empty sentence.
    std::size_t start = 0;
    for (std::string_view stop : {". ", "، ", "؛ "})
        if (const std::size_t at = text.rfind(stop); at != std::string_view::npos && at + stop.size() > start)
            start = at + stop.size();
    // These are compared with the beginning of a word, so forms with an ending are found too: طوله
    // by طول, مساحته by مساح.
    static const std::pair<const char*, Quantity> roots[] = {
        {"محيط", Quantity::Length},  {"طول", Quantity::Length},     {"عرض", Quantity::Length},
        {"ارتفاع", Quantity::Length}, {"مسافة", Quantity::Length},  {"مساح", Quantity::Area},
        {"حجم", Quantity::Volume},   {"كتل", Quantity::Mass},       {"وزن", Quantity::Mass},
        {"سعة", Quantity::Capacity}, {"سعت", Quantity::Capacity},   {"زمن", Quantity::Time},
        {"مدة", Quantity::Time},     {"قياس", Quantity::Angle},
    };
    for (const auto& [word, at] : words_of(text.substr(start))) {
        std::string_view w = word;
        // The letter is dropped only where the article follows it. والمساحة loses both, but وزن
        // keeps its first letter, which belongs to the root.
        for (std::string_view prefix : {"و", "ف", "ب"})
            if (w.starts_with(prefix) && w.substr(prefix.size()).starts_with("ال")) w.remove_prefix(prefix.size());
        if (w.starts_with("ال")) w.remove_prefix(std::string_view("ال").size());
        for (auto [root, quantity] : roots)
            if (w.starts_with(root)) return quantity;
    }
    return Quantity::None;
}

// The question's own arithmetic where it is a plain computation ("كم يساوي
// 37 + 48 ؟"): one run with an operation and no other number in the text.
std::optional<Rational> plain_computation(std::string_view text) {
    const auto runs = runs_of(text);
    // A second run would leave open which of them the question asks about.
    if (runs.size() != 1) return std::nullopt;
    const std::string& run = runs.front().first;
    if (run.find('=') != std::string::npos) return std::nullopt;
    bool operation = false;
    // The blanks around the sign matter: the stroke of a fraction such as 3/4 is no operation.
    for (std::string_view op : {" + ", " - ", " − ", " × ", " ÷ ", " * "})
        if (run.find(op) != std::string::npos) operation = true;
    if (!operation) return std::nullopt;
    // No number of the text stands outside the run.
    const std::string shown = isolate_expressions(text);
    const std::size_t open = shown.find("\u2066"), close = shown.find("\u2069");
    // A digit before or after the run suggests a word problem whose answer need not be the run's
    // value. With exactly one run found above, both marks are present in the text.
    if (has_digit(shown.substr(0, open)) || has_digit(shown.substr(close))) return std::nullopt;
    return side_value(run);
}

// Where the question reads its figure (a clock's time, a pencil's length on
// the ruler, a scale's mass, an angle's size or kind), what the figure says.
void check_figure(const Question& q, int key, const Fault& fault) {
    // Keys count from 1, so anything lower means that there is no keyed option to compare. Each
    // branch below wants a certain kind and number of arguments, and a figure that fits none of
    // them is not judged.
    if (!q.figure || key < 1) return;
    const Figure& f = *q.figure;
    std::vector<Rational> args;
    for (const std::string& a : f.args) {
        std::size_t i = 0;
        const auto v = read_decimal(a, i);
        if (!v || i != a.size()) return; // the figure code reports a figure it cannot draw
        args.push_back(*v);
    }
    const std::string& right = q.options[static_cast<std::size_t>(key - 1)];
    const int line = q.figure_line;
    // Reports at the figure's line rather than the option's and quotes both readings.
    const auto reads = [&](const std::string& reading) {
        fault(line, "the figure reads " + reading + ", but the keyed option " + std::to_string(key) + " reads " +
                        quoted(right));
    };
    const std::optional<OptionValue> answer = option_value(right, false);
    // With numbers of its own the question may calculate from the figure instead of reading it
    // off, so the ruler, scale, angle and triangle are then left alone.
    const bool own_numbers = has_digit(q.text);
    if (f.kind == "clock" && args.size() == 2 && whole(args[0]) && whole(args[1])) {
        // Minutes since twelve on a twelve-hour dial: 3:20 is 200, and an hour of 12 counts as 0.
        const std::int64_t shown = args[0].num % 12 * 60 + args[1].num;
        if (const auto t = time_of(right)) {
            // "بعد 20 دقيقة" / "قبل 20 دقيقة" moves the reading on or back.
            std::int64_t moved = shown;
            const auto words = words_of(q.text);
            // Looks at three words in a row: the direction, the number and the word for minutes.
            // Several such shifts add up.
            for (std::size_t k = 0; k + 2 < words.size(); ++k) {
                const std::string unit = bare(words[k + 2].first);
                if (!digits_only(words[k + 1].first) || (unit != "دقيقة" && unit != "دقائق")) continue;
                const std::int64_t n = std::stoll(words[k + 1].first);
                if (words[k].first == "بعد") moved += n;
                if (words[k].first == "قبل") moved -= n;
            }
            // The remainder of a negative number is negative, so 720 is added before the second
            // one. Twenty minutes before 12:10 is -10, which becomes 710, shown as 11:50.
            const std::int64_t want = ((moved % 720) + 720) % 720;
            // The option's hour is reduced in the same way, so 14:30 agrees with a dial that shows
            // half past two.
            if ((t->hour % 12) * 60 + t->minute != want) {
                const std::string h = std::to_string(want / 60 == 0 ? 12 : want / 60),
                                  m = (want % 60 < 10 ? "0" : "") + std::to_string(want % 60);
                reads(moved == shown ? h + ":" + m : "a time that gives " + h + ":" + m);
            }
        } else if (answer && answer->unit == "°") {
            // The smaller angle between the hands.
            const Rational hour_hand = add(mul(Rational{args[0].num % 12, 1}, Rational{30, 1}), mul(args[1], Rational{1, 2}));
            // The minute hand moves 6 degrees a minute, the hour hand 30 an hour and half a degree
            // a minute. At 3:30 they stand at 180 and 105, which leaves 75 between them.
            const Rational minute_hand = mul(args[1], Rational{6, 1});
            Rational between = add(hour_hand, negate(minute_hand));
            if (between.num < 0) between = negate(between);
            if (mul(between, Rational{2, 1}).num > 360 * between.den) between = add(Rational{360, 1}, negate(between));
            if (answer->value.number != between) reads(to_string(between) + "° between its hands");
        }
    } else if (f.kind == "ruler" && !args.empty() && !own_numbers && answer &&
               (answer->unit == "سم" || answer->unit == "مم")) {
        // One argument is the length itself, two are the start and the end: 2 and 7 give 5. For an
        // option in millimetres it is then multiplied by ten.
        Rational length = args.size() == 1 ? args[0] : add(args[1], negate(args[0]));
        if (answer->unit == "مم") length = mul(length, Rational{10, 1});
        if (answer->value.number != length) reads(to_string(length) + " " + answer->unit);
    } else if (f.kind == "scale" && args.size() == 2 && !own_numbers && answer &&
               (answer->unit == "كغ" || answer->unit == "غ")) {
        // The second argument is the reading in kilograms. For an option in grams, 2.5 becomes
        // 2500.
        const Rational mass = answer->unit == "غ" ? mul(args[1], Rational{1000, 1}) : args[1];
        if (answer->value.number != mass) reads(to_string(mass) + " " + answer->unit);
    } else if (f.kind == "angle" && args.size() == 1 && !own_numbers) {
        const Rational a = args[0];
        if (answer && answer->unit == "°") {
            if (answer->value.number != a) reads(to_string(a) + "°");
        } else {
            const std::int64_t twice = 2 * a.num, den = a.den;
            // The bounds are multiplied by the denominator instead of dividing the angle: 89.5 is
            // 179/2, and 179 lies below 180, so it is acute. The tests run upwards, so each one
            // needs just its upper bound.
            const char* kind = a.num < 90 * den ? "حادة" : a.num == 90 * den ? "قائمة" : a.num < 180 * den ? "منفرجة"
                                                         : a.num == 180 * den ? "مستقيمة" : "منعكسة";
            (void)twice;
            // The kind is compared only if some option names one; otherwise the question asks for
            // something else about the angle.
            bool named = false;
            for (const std::string& o : q.options)
                for (const char* k : {"حادة", "قائمة", "منفرجة", "مستقيمة", "منعكسة"})
                    if (o.find(k) != std::string::npos) named = true;
            if (named && right.find(kind) == std::string::npos) reads(std::string("an angle of ") + to_string(a) + "°, " + kind);
        }
    } else if (f.kind == "triangle" && args.size() == 3 && !own_numbers) {
        // Three equal sides also satisfy the test for two, so the equilateral case has to be
        // chosen first.
        const bool all = args[0] == args[1] && args[1] == args[2];
        const bool two = args[0] == args[1] || args[1] == args[2] || args[0] == args[2];
        const char* kind = all ? "متساوي الأضلاع" : two ? "متساوي الساقين" : "مختلف الأضلاع";
        bool named = false;
        for (const std::string& o : q.options)
            for (const char* k : {"متساوي الأضلاع", "متساوي الساقين", "مختلف الأضلاع"})
                if (o.find(k) != std::string::npos) named = true;
        if (named && right.find(kind) == std::string::npos) reads(std::string("a triangle ") + kind);
    }
}

// The value a hint must not give: the right option's number, or a division's
// quotient. Nothing where the right option is no single number.
std::optional<Rational> hinted_answer(const Question& q, int key, bool qr) {
    if (key < 1) return std::nullopt;
    const std::string& right = q.options[static_cast<std::size_t>(key - 1)];
    // With `qr` the option is read as a quotient and a remainder, and just the quotient is passed
    // on as the value to keep out of the hints.
    auto answer = option_value(right, qr);
    if (!answer) {
        const auto w = number_in_words(right);
        if (!w) return std::nullopt;
        return Rational{w->value, 1};
    }
    // An answer written as arithmetic ("6 × 4") is no single number.
    if (answer->unit.find_first_of("+-*/()") != std::string::npos || answer->unit.find("×") != std::string::npos ||
        answer->unit.find("÷") != std::string::npos)
        return std::nullopt;
    return answer->value.number;
}

void check_hint(const Question& q, int key, bool qr, const Fault& fault) {
    const auto answer = hinted_answer(q, key, qr);
    if (!answer) {
        // An answer written as arithmetic ("64 + 36") is given by naming it.
        const std::string& right = key >= 1 ? q.options[static_cast<std::size_t>(key - 1)] : q.text;
        // An option without any digit is not searched for, so its words may recur in a hint.
        for (std::size_t h = 0; h < q.help.size() && key >= 1 && has_digit(right); ++h)
            if (q.help[h].find(right) != std::string::npos)
                fault(h < q.help_lines.size() ? q.help_lines[h] : q.line,
                      "the hint names the right option " + quoted(right) + ", shown while answering");
        return;
    }
    // A hint may repeat the question's own numbers ("ابحث في جدول 7" for a
    // division by 7 whose quotient is 7 too).
    for (std::size_t i = 0; i < q.text.size(); ++i) {
        // Starts at the first digit of a number, so a 7 is not found inside 17.
        const bool starts = q.text[i] >= '0' && q.text[i] <= '9' && (i == 0 || q.text[i - 1] < '0' || q.text[i - 1] > '9');
        if (!starts) continue;
        std::size_t k = i;
        // One such match ends the check for all of the question's hints, since the number is no
        // secret there.
        if (const auto n = read_decimal(q.text, k); n && *n == *answer) return;
    }
    for (std::size_t h = 0; h < q.help.size(); ++h) {
        const std::string& line = q.help[h];
        const int at = h < q.help_lines.size() ? q.help_lines[h] : q.line;
        bool gives = false;
        for (std::size_t i = 0; i < line.size() && !gives; ++i) {
            // Stricter than the test above: a digit after a point or a stroke does not start a
            // number either, so the 4 in 3/4 is not taken for an answer of 4. The fraction is read
            // as a whole from its 3.
            const bool starts = line[i] >= '0' && line[i] <= '9' && (i == 0 || ((line[i - 1] < '0' || line[i - 1] > '9') && line[i - 1] != '.' && line[i - 1] != '/'));
            if (!starts) continue;
            const auto n = option_value(std::string_view(line).substr(i), false);
            if (n && n->value.number == *answer) gives = true;
        }
        for (const auto& [word, offset] : words_of(line)) {
            if (gives) break;
            if (offset > 0 && line[offset - 1] != ' ') continue;
            // A reading is tried from each word, so an answer inside a sentence is found. In مئة
            // وخمسون this finds 150 but not 50, because a reading does not begin at a word joined
            // with و.
            const auto w = number_in_words(std::string_view(line).substr(offset));
            if (w && Rational{w->value, 1} == *answer) gives = true;
        }
        if (gives)
            fault(at, "the hint gives the answer " + to_string(*answer) + (qr ? " (the quotient)" : "") +
                          ", shown while answering: " + quoted(line));
    }
}

void check_units(const Question& q, const Fault& fault) {
    const Quantity asked = asked_quantity(q.text);
    if (asked == Quantity::None) return;
    for (int k = 1; k <= kOptions; ++k) {
        const std::string& text = q.options[static_cast<std::size_t>(k - 1)];
        const auto o = option_value(text, false);
        if (!o) continue;
        const Quantity has = unit_quantity(o->unit);
        // Both sides must be known. A question about a perimeter accepts an option in سم and
        // reports one in سم²; an option with no unit, or an unknown one, passes.
        if (has != Quantity::None && has != asked)
            fault(q.option_lines[static_cast<std::size_t>(k - 1)],
                  "option " + std::to_string(k) + " " + quoted(text) + " is " + name_of(has) +
                      ", but the question asks for " + name_of(asked));
    }
}

// Options that are no time are passed over. The hours may run to 23, so afternoon times can be
// written either way.
void check_times(const Question& q, const Fault& fault) {
    for (int k = 1; k <= kOptions; ++k) {
        const std::string& text = q.options[static_cast<std::size_t>(k - 1)];
        const auto t = time_of(text);
        if (t && (t->minute > 59 || t->hour > 23))
            fault(q.option_lines[static_cast<std::size_t>(k - 1)],
                  "option " + std::to_string(k) + " " + quoted(text) + " is no time of day: minutes run 0 to 59");
    }
}

} // namespace

std::vector<std::string> check_exam(const Exam& exam, const ExamFacts& facts) {
    std::vector<std::string> faults;
    auto fault = [&](const Question& q, int line, const std::string& message) {
        faults.push_back(where(exam.exam, q.number, line) + message);
    };
    // A wrong count ends the check here: questions are matched to the key by their number, and the
    // results would mean little.
    if (static_cast<int>(exam.questions.size()) != kQuestions) {
        faults.push_back(where(exam.exam, 0, 0) + std::to_string(exam.questions.size()) + " questions, an exam has 25");
        return faults;
    }
    for (const Question& q : exam.questions) {
        // Question numbers start at 1 and the facts at 0. The numbers are used as an index without
        // a further test, so they have to lie within the facts' range.
        const auto i = static_cast<std::size_t>(q.number - 1);
        const int key = facts.key[i];
        // A mark of 0 means that no option is marked. The fault then goes to the question's own
        // line, as there is no option line to name.
        if (q.right != key)
            fault(q, q.right ? q.option_lines[static_cast<std::size_t>(q.right - 1)] : q.line,
                  "the option marked right (*) is option " + std::to_string(q.right) + ", the answer key gives option " +
                      std::to_string(key));
        if (facts.help[i] && q.help.empty())
            fault(q, q.line, "no help line, but this question has help");
        if (!facts.help[i] && !q.help.empty())
            fault(q, q.line, "a help line, but this question has no help");
        // Ties the question to the callback, so the checks need to pass a line and a message only.
        // It refers to the loop's question and must not be kept beyond this turn.
        const Fault here = [&](int line, const std::string& message) { fault(q, line, message); };
        for (std::size_t h = 0; h < q.help.size(); ++h)
            check_equations(q.help[h], h < q.help_lines.size() ? q.help_lines[h] : q.line, here);
        check_counted_nouns(q.text, q.line, here);
        for (int k = 0; k < kOptions; ++k)
            check_counted_nouns(q.options[static_cast<std::size_t>(k)], q.option_lines[static_cast<std::size_t>(k)], here);
        for (std::size_t h = 0; h < q.help.size(); ++h)
            check_counted_nouns(q.help[h], h < q.help_lines.size() ? q.help_lines[h] : q.line, here);
        check_units(q, here);
        check_times(q, here);
        check_figure(q, key, here);
        std::string error;
        // Evaluated before the hints are checked, because check_hint has to know whether the
        // answer is a quotient with a remainder. An empty check leaves no value and no message.
        const std::optional<Value> value = q.check.empty() ? std::nullopt : evaluate(q.check, error);
        if (facts.hints) check_hint(q, key, value && value->remainder, here);
        if (q.check.empty()) continue;
        if (!value) {
            fault(q, q.check_line, "the check " + error);
            continue;
        }
        const bool qr = value->remainder.has_value();
        // Compares the check with the question's own arithmetic, which finds a check that was
        // written for other numbers even if the keyed option agrees with it.
        if (const auto own = plain_computation(q.text); own && !qr && *own != value->number)
            fault(q, q.check_line, "the question computes " + to_string(*own) + ", but its check gives " +
                                       to_string(value->number));
        for (int k = 1; k <= kOptions; ++k) {
            const std::string& text = q.options[static_cast<std::size_t>(k - 1)];
            std::optional<OptionValue> o = option_value(text, qr);
            // An option written as arithmetic ("64 + 36") or in words ("مئة")
            // stands for its value.
            if (!qr && (!o || !o->unit.empty())) {
                // option_value reads "64 + 36" as 64 with the unit "+ 36"; evaluated as a whole it
                // is 100 with no unit. "12 سم" cannot be evaluated, so its first reading and its
                // unit stay.
                std::string ignored;
                if (auto v = evaluate(text, ignored); v && !v->remainder) o = OptionValue{*v, {}};
            }
            if (!o) {
                // The last attempt, for options that begin with a word. The text after the number
                // words becomes the unit, and for a division the remainder counts as 0.
                if (const auto w = number_in_words(text)) {
                    OptionValue words;
                    words.value.number = Rational{w->value, 1};
                    if (qr) words.value.remainder = Rational{0, 1};
                    words.unit = std::string(trim(std::string_view(text).substr(w->length)));
                    if (qr) words.unit.clear();
                    o = words;
                }
            }
            // For a division the unit is left out of the comparison, since option_value then reads
            // the rest of the option for its remainder. Otherwise number and unit must both agree.
            const bool equal = o && o->value == *value && (qr || o->unit == q.unit);
            const int line = q.option_lines[static_cast<std::size_t>(k - 1)];
            if (k == key && !equal)
                fault(q, line, "the check gives " + to_string(*value) + (q.unit.empty() ? "" : " " + q.unit) +
                                   ", but the keyed option " + std::to_string(k) + " reads \"" + text + "\"");
            // Together with the test above this leaves one right option: the keyed one must equal
            // the check's value, and another that does so too is reported, even in a different
            // spelling such as 1/2 and 0.5.
            if (k != key && equal)
                fault(q, line, "option " + std::to_string(k) + " \"" + text + "\" also equals the check's value " +
                                   to_string(*value));
        }
    }
    return faults;
}

} // namespace artwork::questions
