/*
 * Turns an exam's plain text into questions, and separately wraps the arithmetic in a sentence so
 * that it reads left to right. parse_exam() runs a single-use Reader over the text: run() cuts it
 * into lines, line() picks a handler by prefix, and the handlers fill the question opened last.
 * The first fault recorded by fail() ends the reading, and the questions read so far are dropped.
 * Questions must arrive numbered 1, 2, 3 and so on, each closed by finish_question() before the
 * next opens. isolate_expressions() shares no state with the reader; it works on one string at a
 * time.
 */
#include "artwork/question_content.h"

#include <set>

namespace artwork::questions {

namespace {

std::string_view trim(std::string_view s) {
    // '\r' counts as space so that lines ending in CR LF, which run() cuts at '\n', lose their CR
    // too.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The Arabic-Indic digits, both sets: the pages use Western digits only, as the
// grid and the countdown do.
bool has_eastern_digit(std::string_view s) {
    // Written as i + 1 < size so that an empty string skips the loop; size() - 1 would wrap
    // around.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        if (a == 0xD9 && b >= 0xA0 && b <= 0xA9) return true; // U+0660..U+0669
        if (a == 0xDB && b >= 0xB0 && b <= 0xB9) return true; // U+06F0..U+06F9
    }
    return false;
}

// Quotes a line for an error message, cut to 60 bytes (not characters) with "..." after it when
// longer.
std::string shown(std::string_view line) {
    constexpr std::size_t kMax = 60;
    std::string s(line.substr(0, kMax));
    if (line.size() > kMax) {
        // Do not cut a character in half.
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
        // The loop above stops at the lead byte, which must go as well. A multi-byte character
        // that ends exactly on byte 60 is therefore dropped whole.
        if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
        s += "...";
    }
    return "\"" + s + "\"";
}

// Holds the state of one pass: the line number, whether a question is open and how many options it
// has. It views the text without copying it, so the text must outlive the reader.
class Reader {
public:
    Reader(int exam, std::string_view text) : m_text(text) {
        m_out.exam.exam = exam;
        // Editors on some systems start a UTF-8 file with a byte-order mark.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_text.remove_prefix(3);
    }

    Parsed run() {
        std::size_t pos = 0;
        while (pos <= m_text.size() && m_out.ok()) {
            const std::size_t end = std::min(m_text.find('\n', pos), m_text.size());
            ++m_line;
            line(trim(m_text.substr(pos, end - pos)));
            pos = end + 1;
        }
        // No "q" line follows the last question, so it is closed here. This comes before the count
        // below, so that a fault in its options is the one reported.
        if (m_out.ok()) finish_question();
        if (m_out.ok() && m_out.exam.topic.empty()) fail(0, "no topic: line before question 1");
        if (m_out.ok() && static_cast<int>(m_out.exam.questions.size()) < kQuestions)
            fail(static_cast<int>(m_out.exam.questions.size()) + 1, "missing: the file ends after question " +
                                                                       std::to_string(m_out.exam.questions.size()));
        // A caller never gets half an exam: after a fault the questions are empty, though the
        // topic may still be set.
        if (!m_out.ok()) m_out.exam.questions.clear();
        // A member is not moved on return by itself, hence std::move. The reader is spent
        // afterwards; run() must not be called twice.
        return std::move(m_out);
    }

private:
    // Null before the first question and once finish_question() has closed the last one.
    Question* current() { return m_open ? &m_out.exam.questions.back() : nullptr; }
    // Also the number of the latest question, since start_question() accepts consecutive numbers
    // only; 0 before the first.
    int current_number() const { return static_cast<int>(m_out.exam.questions.size()); }

    void fail(int question, const std::string& message) {
        // Only the first fault is kept; later calls change nothing, so callers may go on to return
        // without checking again.
        if (m_out.ok()) m_out.error = where(m_out.exam.exam, question, m_line) + message;
    }
    void fail(const std::string& message) { fail(current_number(), message); }

    // Text after a "key:" prefix, which must not be empty.
    bool value(std::string_view rest, std::string& out, const char* what) {
        rest = trim(rest);
        if (rest.empty()) {
            fail(std::string(what) + " is empty");
            return false;
        }
        if (has_eastern_digit(rest)) {
            fail(std::string(what) + " uses Arabic-Indic digits; write 0-9");
            return false;
        }
        // Reached only with non-empty text, and `out` is untouched on failure. The "second ...
        // line" tests in line() rely on this: a non-empty field means the line was already read.
        out = std::string(rest);
        return true;
    }

    Question* need_question(const char* what) {
        Question* q = current();
        // The fault is recorded here, so a caller that gets null only has to return.
        if (!q) fail(std::string(what) + " before the first question (\"q 1:\")");
        return q;
    }

    // Expects a trimmed line, so indented lines work. '#' makes a comment only as the first
    // character; further on it is ordinary text.
    void line(std::string_view s) {
        if (s.empty() || s.front() == '#') return;
        if (starts_with(s, "topic:")) {
            if (!m_out.exam.topic.empty()) return fail("a second topic line");
            if (!m_out.exam.questions.empty()) return fail("the topic line comes after a question; put it first");
            value(s.substr(6), m_out.exam.topic, "the topic");
            return;
        }
        if (starts_with(s, "q ") || starts_with(s, "q\t")) return start_question(s);
        if (s.front() == '-' || s.front() == '*') return option(s);
        if (starts_with(s, "check:")) {
            Question* q = need_question("a check line");
            if (!q) return;
            if (!q->check.empty()) return fail("a second check line");
            q->check_line = m_line;
            value(s.substr(6), q->check, "the check");
            return;
        }
        if (starts_with(s, "unit:")) {
            Question* q = need_question("a unit line");
            if (!q) return;
            if (!q->unit.empty()) return fail("a second unit line");
            value(s.substr(5), q->unit, "the unit");
            return;
        }
        if (starts_with(s, "figure:")) {
            Question* q = need_question("a figure line");
            if (!q) return;
            if (q->figure) return fail("a second figure line");
            std::string all;
            if (!value(s.substr(7), all, "the figure")) return;
            Figure f;
            std::size_t i = 0;
            while (i < all.size()) {
                const std::size_t j = std::min(all.find(' ', i), all.size());
                // The first word becomes the kind and the others the arguments; j > i skips the
                // empty pieces between repeated spaces. "a 3  4" gives kind "a" and arguments "3"
                // and "4".
                if (j > i) (f.kind.empty() ? f.kind : f.args.emplace_back()) = all.substr(i, j - i);
                i = j + 1;
            }
            q->figure = std::move(f);
            q->figure_line = m_line;
            return;
        }
        if (starts_with(s, "help:")) {
            Question* q = need_question("a help line");
            if (!q) return;
            // Help lines may repeat, unlike check, unit and figure. help_lines and help grow
            // together, so the same index in both is the same line.
            q->help_lines.push_back(m_line);
            value(s.substr(5), q->help.emplace_back(), "the help line");
            return;
        }
        fail("cannot read the line " + shown(s));
    }

    void start_question(std::string_view s) {
        // Closes the previous question first; a fault in it is reported and the new one is not
        // opened.
        finish_question();
        if (!m_out.ok()) return;
        const std::size_t colon = s.find(':');
        // The text between 'q' and the first colon: "q 12: ..." has its colon at 4, so three
        // bytes, " 12", are taken and trimmed to "12". With no colon it is empty.
        std::string_view digits = trim(s.substr(1, colon == std::string_view::npos ? 0 : colon - 1));
        int n = 0;
        bool number = colon != std::string_view::npos && !digits.empty() && digits.size() <= 2;
        for (char c : digits) {
            if (c < '0' || c > '9') number = false;
            else n = n * 10 + (c - '0');
        }
        const int expected = current_number() + 1;
        if (!number) return fail(expected, "cannot read the line " + shown(s) + " (a question starts \"q " +
                                               std::to_string(expected) + ": \")");
        if (n != expected)
            return fail(expected, "question " + std::to_string(n) + " where question " + std::to_string(expected) +
                                      " comes next");
        if (n > kQuestions) return fail(n, "more than 25 questions");
        Question& q = m_out.exam.questions.emplace_back();
        q.number = n;
        q.line = m_line;
        m_open = true;
        // Only the first colon separates, so a ratio in the text survives: "q 4: 2 : 3" keeps "2 :
        // 3".
        value(s.substr(colon + 1), q.text, "the question text");
    }

    void option(std::string_view s) {
        Question* q = need_question("an option");
        if (!q) return;
        if (m_options == kOptions) return fail("a fifth option (a question has exactly four)");
        const bool right = s.front() == '*';
        std::string& text = q->options[static_cast<std::size_t>(m_options)];
        if (!value(s.substr(1), text, "the option")) return;
        // Compares the trimmed bytes, not the values: "1/2" and "2/4" count as different here.
        for (int k = 0; k < m_options; ++k)
            if (q->options[static_cast<std::size_t>(k)] == text)
                return fail("options " + std::to_string(k + 1) + " and " + std::to_string(m_options + 1) +
                            " are the same, " + shown(text));
        q->option_lines[static_cast<std::size_t>(m_options)] = m_line;
        ++m_options;
        if (right) {
            if (q->right) return fail("a second right option (*); only one option is right");
            // m_options has just been raised, so this is the option's number from 1: a '*' on the
            // third option stores 3. Zero is left to mean that none is marked.
            q->right = m_options;
        }
    }

    void finish_question() {
        Question* q = current();
        if (!q) return;
        m_open = false;
        const int count = m_options;
        m_options = 0;
        // Named at the question's first line, where a reader starts looking.
        const int here = m_line;
        // fail() reports m_line, so it is lent the question's own line for the checks below.
        m_line = q->line;
        if (count < kOptions)
            fail(q->number, "an option is missing: " + std::to_string(count) + " options, a question has four");
        else if (!q->right)
            fail(q->number, "no option is marked right (*)");
        else if (!q->unit.empty() && q->check.empty())
            fail(q->number, "a unit line without a check line");
        // Must be restored: start_question() stamps the next question with m_line right after this
        // returns.
        m_line = here;
    }

    std::string_view m_text;
    Parsed m_out;
    int m_line = 0;
    bool m_open = false;
    int m_options = 0;
};

bool digit(char c) { return c >= '0' && c <= '9'; }

// Bytes that may stand inside an isolated run: ASCII digits and arithmetic,
// or the start of × ÷ − □ ° (which the caller checks in full).
std::size_t expression_char(std::string_view s, std::size_t i) {
    // The result is the character's length in bytes, by which the caller steps, or 0 where a run
    // must stop: '7' gives 1, "×" 2 and "□" 3.
    static constexpr std::string_view kWide[] = {"×", "÷", "−", "□", "°"};
    const char c = s[i];
    // ':' joins the terms of a ratio (2 : 3), which reads left to right as well.
    if (digit(c) || c == ' ' || c == '.' || c == '/' || c == '+' || c == '-' || c == '*' || c == '=' || c == '(' ||
        c == ')' || c == '%' || c == ':')
        return 1;
    for (std::string_view w : kWide)
        if (s.substr(i, w.size()) == w) return w.size();
    return 0;
}

} // namespace

std::string where(int exam, int question, int line) {
    std::string s = "exam " + std::to_string(exam) + ", ";
    s += question > 0 ? "question " + std::to_string(question) : std::string("before question 1");
    s += ", line " + std::to_string(line) + ": ";
    return s;
}

Parsed parse_exam(int exam, std::string_view text) { return Reader(exam, text).run(); }

namespace {

// A whole number followed by a fraction ("2 1/4") stays close to it, by a
// narrow gap that no line break parts; the fraction itself is drawn with its
// numerator raised, so the two cannot read as one number ("21/4").
constexpr std::string_view kMixedNumberGap = "\u202F";

bool fraction_at(std::string_view s, std::size_t i) {
    std::size_t j = i;
    while (j < s.size() && digit(s[j])) ++j;
    // Needs digits, a slash and a digit directly after it, so "1/4" matches but "1/" and "14" do
    // not. An i at the end of the string gives false.
    return j > i && j + 1 < s.size() && s[j] == '/' && digit(s[j + 1]);
}

void append_run(std::string& out, std::string_view run) {
    for (std::size_t i = 0; i < run.size(); ++i) {
        // In "2 1/4" the space follows a digit and precedes a fraction, so it becomes the narrow
        // gap. In "5 + 1/4" neither space meets both conditions, and both stay.
        if (run[i] == ' ' && i > 0 && digit(run[i - 1]) && fraction_at(run, i + 1))
            out += kMixedNumberGap;
        else
            out += run[i];
    }
}

} // namespace

namespace {

// The units a worked step may end on ("3 + 4 + 5 = 12 سم"). Such a unit
// belongs to the step's left-to-right run, after its result; outside the run
// the sentence's direction would set it beside the step's first number.
bool unit_word(std::string_view w) {
    // Words are matched whole, so each form of a unit needs its own entry; a word not listed stays
    // outside the run.
    static constexpr std::string_view kUnits[] = {
        "مم", "سم", "م", "كم", "مم²", "سم²", "م²", "كم²", "سم³", "م³", "غ", "كغ", "طن", "مل", "ل",
        "درهم", "درهماً", "دراهم", "ثانية", "دقيقة", "دقائق", "ساعة", "ساعات", "يوماً", "أيام", "سنة", "سنوات",
        "درجة", "درجات"};
    for (std::string_view u : kUnits)
        if (w == u) return true;
    return false;
}

// Where the run s[begin, end) is a computation ending on a number and a unit
// word follows it, the end after that word; otherwise `end`.
std::size_t with_unit(std::string_view s, std::size_t begin, std::size_t end) {
    const std::string_view run = s.substr(begin, end - begin);
    bool computes = false;
    for (std::string_view op : {"+", "=", "×", "÷", "−"})
        if (run.find(op) != std::string_view::npos) computes = true;
    // A bare quantity such as "12 سم" has no operator and is left as it is. Testing end == begin
    // first keeps s[end - 1] within the run.
    if (!computes || end == begin || !digit(s[end - 1]) || end + 1 >= s.size() || s[end] != ' ') return end;
    std::size_t stop = end + 1;
    while (stop < s.size() && s[stop] != ' ' && s[stop] != '.' && s[stop] != ',' && s.substr(stop, 2) != "،" &&
           s.substr(stop, 2) != "؟" && s.substr(stop, 2) != "؛")
        ++stop;
    // In "3 + 4 + 5 = 12 سم." the word stops at the full stop, which stays outside. With two
    // spaces after the number the word is empty, matches no unit, and the run ends at the number.
    return unit_word(s.substr(end + 1, stop - end - 1)) ? stop : end;
}

} // namespace

std::string isolate_expressions(std::string_view s) {
    static constexpr std::string_view kOpen = "\u2066", kClose = "\u2069"; // LRI, PDI
    std::string out;
    out.reserve(s.size() + 16);
    std::size_t i = 0;
    while (i < s.size()) {
        // A run starts with a digit, an opening bracket or a blank, and ends on
        // its last digit, closing bracket, percent or degree sign or blank at
        // which its brackets balance; a bracket of the sentence stays outside.
        const bool blank = s.substr(i, 3) == "□";
        // `end` trails the scan: j reads on while characters fit, and end moves only to places
        // where the run may stop. In "12 + س" it stays after 12, so the dangling plus is left
        // outside.
        std::size_t end = i;
        if (digit(s[i]) || s[i] == '(' || blank) {
            int depth = 0;
            for (std::size_t j = i; j < s.size();) {
                const std::size_t n = expression_char(s, j);
                if (n == 0) break;
                if (s[j] == '(') ++depth;
                // A closing bracket with no partner in the run belongs to the sentence: "7)"
                // isolates only the 7.
                if (s[j] == ')' && --depth < 0) break;
                if (depth == 0 && (digit(s[j]) || s[j] == ')' || s[j] == '%' || s.substr(j, n) == "□" ||
                                   s.substr(j, n) == "°"))
                    end = j + n;
                j += n;
            }
        }
        // Also the way out for a bracket that never balances: in "(5 سم)" the '(' is copied alone,
        // and the next pass isolates the 5. Copying byte by byte keeps multi-byte characters
        // whole, as none of their later bytes can start a run.
        if (end == i) {
            out += s[i++];
            continue;
        }
        end = with_unit(s, i, end);
        out += kOpen;
        append_run(out, s.substr(i, end - i));
        out += kClose;
        // Always past the old i, so the loop advances, and a unit taken into the run is not copied
        // again.
        i = end;
    }
    return out;
}

} // namespace artwork::questions
