/*
 * Checks an exam's questions against its answer key and, where a question carries an arithmetic
 * check, against the value of that check. check_exam() drives it: evaluate() parses the check with
 * Form, option_value() reads each option's text, and the two Values are compared. Numbers are
 * exact fractions in lowest terms, so 0.5 and 2/4 match without rounding. A parse failure is
 * thrown as a string and an overflow as Overflow; evaluate() turns both into an error text,
 * option_value() turns an overflow into an empty optional.
 */
#include "artwork/question_check.h"

#include <numeric>

namespace artwork::questions {

namespace {

// Thrown apart from the parser's string messages, so evaluate() can give it one wording and
// option_value() can treat it as an unreadable option.
struct Overflow {};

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

// Keeps the rule the rest relies on: a positive denominator and lowest terms, so equal values have
// equal fields and whole() need only test for 1. 6/-4 becomes -3/2, and 0/5 becomes 0/1 because
// gcd(0, 5) is 5.
Rational make(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return g > 1 ? Rational{num / g, den / g} : Rational{num, den};
}
// The products are taken before make() reduces them, so large denominators can throw Overflow even
// where the reduced sum would fit.
Rational add(Rational a, Rational b) {
    return make(checked_add(checked_mul(a.num, b.den), checked_mul(b.num, a.den)), checked_mul(a.den, b.den));
}
Rational negate(Rational a) { return {-a.num, a.den}; }
Rational mul(Rational a, Rational b) { return make(checked_mul(a.num, b.num), checked_mul(a.den, b.den)); }

bool whole(const Rational& r) { return r.den == 1; }

// Reads the leading number of `s` from `i`: digits with an optional decimal
// part. Moves `i` past it.
std::optional<Rational> read_decimal(std::string_view s, std::size_t& i) {
    std::size_t j = i;
    std::int64_t num = 0, den = 1;
    bool any = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        num = checked_add(checked_mul(num, 10), s[j++] - '0');
        any = true;
    }
    if (!any) return std::nullopt;
    // A dot counts only with a digit after it, so "3." reads as 3 and leaves the dot to the
    // caller. "12.50" gathers 1250 over 100, which make() reduces to 25/2.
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
    // Holds a view and no copy, so the text must outlive the parse; the temporary string in
    // evaluate() lasts until whole_form() returns.
    explicit Form(std::string_view s) : m_s(s) {}

    Value whole_form() {
        skip();
        Value v;
        // qr is tried only here, at the start of the form, since its two results cannot take part
        // in a sum; rem and quot give one number each and may stand inside one, as in rem(47, 5) +
        // 1 = 3.
        if (word("qr")) {
            auto [a, b] = pair();
            const auto [q, r] = divide_whole(a, b);
            v.number = q;
            v.remainder = r;
        } else {
            v.number = sum();
        }
        skip();
        if (m_i != m_s.size()) throw std::string("cannot read the check from \"" + std::string(m_s.substr(m_i)) + "\"");
        return v;
    }

private:
    void skip() {
        while (m_i < m_s.size() && m_s[m_i] == ' ') ++m_i;
    }
    bool symbol(std::string_view t) {
        skip();
        if (m_s.substr(m_i, t.size()) != t) return false;
        m_i += t.size();
        return true;
    }
    // Matches only when a bracket follows, and stops on that bracket because pair() reads it
    // itself.
    bool word(std::string_view w) {
        skip();
        if (m_s.substr(m_i, w.size()) != w) return false;
        std::size_t j = m_i + w.size();
        while (j < m_s.size() && m_s[j] == ' ') ++j;
        if (j >= m_s.size() || m_s[j] != '(') return false;
        m_i = j;
        return true;
    }

    std::pair<Rational, Rational> pair() {
        if (!symbol("(")) throw std::string("a bracket is missing");
        const Rational a = sum();
        if (!symbol(",")) throw std::string("two numbers are needed, as in qr(47, 5)");
        const Rational b = sum();
        if (!symbol(")")) throw std::string("a bracket is not closed");
        return {a, b};
    }

    static std::pair<Rational, Rational> divide_whole(Rational a, Rational b) {
        if (!whole(a) || !whole(b) || a.num < 0 || b.num <= 0)
            throw std::string("whole division needs a whole number and a whole divisor above 0");
        return {Rational{a.num / b.num, 1}, Rational{a.num % b.num, 1}};
    }

    Rational sum() {
        Rational v = product();
        for (;;) {
            // Each further term is folded into v at once, so the operators group from the left: 10
            // - 2 - 3 is 5. product() has already taken any * and /, so those bind tighter.
            if (symbol("+")) v = add(v, product());
            else if (symbol("-") || symbol("−")) v = add(v, negate(product()));
            else return v;
        }
    }
    Rational product() {
        Rational v = factor();
        for (;;) {
            if (symbol("*") || symbol("×")) {
                v = mul(v, factor());
            } else if (symbol("/") || symbol("÷")) {
                const Rational d = factor();
                if (d.num == 0) throw std::string("division by zero");
                // Multiplying by the reciprocal can put a negative number below the line; make()
                // inside mul() moves the sign back up.
                v = mul(v, Rational{d.den, d.num});
                v = make(v.num, v.den);
            } else {
                return v;
            }
        }
    }
    Rational factor() {
        skip();
        if (symbol("(")) {
            const Rational v = sum();
            if (!symbol(")")) throw std::string("a bracket is not closed");
            return v;
        }
        if (symbol("-") || symbol("−")) return negate(factor());
        if (word("rem")) {
            auto [a, b] = pair();
            return divide_whole(a, b).second;
        }
        if (word("quot")) {
            auto [a, b] = pair();
            return divide_whole(a, b).first;
        }
        if (auto n = read_decimal(m_s, m_i)) return *n;
        throw std::string(m_i < m_s.size() ? "cannot read the check from \"" + std::string(m_s.substr(m_i)) + "\""
                                           : std::string("the check ends too soon"));
    }

    std::string_view m_s;
    std::size_t m_i = 0;
};

// The text without the direction marks a hand may have typed.
std::string without_marks(std::string_view s) {
    static constexpr std::string_view kMarks[] = {"\u200E", "\u200F", "\u2066", "\u2067", "\u2068", "\u2069"};
    std::string out;
    // i moves on by a whole mark or by one copied byte, so runs of marks are dropped and other
    // multi-byte characters pass through intact.
    for (std::size_t i = 0; i < s.size();) {
        bool mark = false;
        for (std::string_view m : kMarks)
            if (s.substr(i, m.size()) == m) {
                i += m.size();
                mark = true;
                break;
            }
        if (!mark) out += s[i++];
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

} // namespace

std::string to_string(const Rational& r) {
    return r.den == 1 ? std::to_string(r.num) : std::to_string(r.num) + "/" + std::to_string(r.den);
}

std::string to_string(const Value& v) {
    return v.remainder ? to_string(v.number) + " remainder " + to_string(*v.remainder) : to_string(v.number);
}

std::optional<Value> evaluate(std::string_view form, std::string& error) {
    try {
        return Form(without_marks(form)).whole_form();
    } catch (const std::string& e) {
        error = e;
    } catch (const Overflow&) {
        error = "a number in the check is too large";
    }
    return std::nullopt;
}

std::optional<OptionValue> option_value(std::string_view text, bool remainder) {
    const std::string clean = without_marks(text);
    const std::string_view s = trim(clean);
    try {
        std::size_t i = 0;
        auto first = read_decimal(s, i);
        if (!first) return std::nullopt;
        Rational n = *first;
        if (whole(n) && i < s.size() && s[i] == '/') {
            std::size_t j = i + 1;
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
                // The fraction must be proper: "2 1/3" becomes 2 + 1/3 = 7/3, while in "5 3/2"
                // only the 5 is taken and "3/2" stays in the rest. The test also rules out a zero
                // denominator, as the top is never negative.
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
            Rational r{0, 1};
            // Takes the first number after the quotient, whatever words stand between: "9
            // remainder 2" gives 9 and 2, and a bare "9" keeps remainder 0, which matches qr(45,
            // 5).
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

std::vector<std::string> check_exam(const Exam& exam, const ExamFacts& facts) {
    std::vector<std::string> faults;
    auto fault = [&](const Question& q, int line, const std::string& message) {
        faults.push_back(where(exam.exam, q.number, line) + message);
    };
    if (static_cast<int>(exam.questions.size()) != kQuestions) {
        faults.push_back(where(exam.exam, 0, 0) + std::to_string(exam.questions.size()) + " questions, an exam has 25");
        return faults;
    }
    for (const Question& q : exam.questions) {
        // The question's own number, not its place in the list, picks its key and help entries, so
        // it has to start from 1 and stay within those tables.
        const auto i = static_cast<std::size_t>(q.number - 1);
        const int key = facts.key[i];
        // A right of 0 means no option is marked; the fault then points at the question's line, as
        // there is no option line to name.
        if (q.right != key)
            fault(q, q.right ? q.option_lines[static_cast<std::size_t>(q.right - 1)] : q.line,
                  "the option marked right (*) is option " + std::to_string(q.right) + ", the answer key gives option " +
                      std::to_string(key));
        if (facts.help[i] && q.help.empty())
            fault(q, q.line, "no help line, but this question has help");
        if (!facts.help[i] && !q.help.empty())
            fault(q, q.line, "a help line, but this question has no help");
        if (q.check.empty()) continue;
        std::string error;
        const std::optional<Value> value = evaluate(q.check, error);
        if (!value) {
            fault(q, q.check_line, "the check " + error);
            continue;
        }
        const bool qr = value->remainder.has_value();
        for (int k = 1; k <= kOptions; ++k) {
            const std::string& text = q.options[static_cast<std::size_t>(k - 1)];
            std::optional<OptionValue> o = option_value(text, qr);
            // An option written as arithmetic ("64 + 36") stands for its value.
            if (!qr && (!o || !o->unit.empty())) {
                // "64 + 36" first reads as 64 with the unit "+ 36"; evaluate() then gives 100 and
                // the unit is emptied. "5 cm" does not evaluate, so it keeps its 5 and its unit.
                std::string ignored;
                if (auto v = evaluate(text, ignored); v && !v->remainder) o = OptionValue{*v, {}};
            }
            const bool equal = o && o->value == *value && (qr || o->unit == q.unit);
            const int line = q.option_lines[static_cast<std::size_t>(k - 1)];
            if (k == key && !equal)
                fault(q, line, "the check gives " + to_string(*value) + (q.unit.empty() ? "" : " " + q.unit) +
                                   ", but the keyed option " + std::to_string(k) + " reads \"" + text + "\"");
            // A wrong option may not equal the value in another form: with a check worth 1/2 and
            // 0.5 as the keyed option, "2/4" elsewhere is reported. A wrong option that cannot be
            // read raises no fault, since o is empty.
            if (k != key && equal)
                fault(q, line, "option " + std::to_string(k) + " \"" + text + "\" also equals the check's value " +
                                   to_string(*value));
        }
    }
    return faults;
}

} // namespace artwork::questions
