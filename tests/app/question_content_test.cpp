// The question files: every exam that has one parses, agrees with its clip's
// answer key and help set, passes its exact checks and fits its boxes at the
// fonts used; broken copies of a small file are refused with a message that
// names the exam, the question and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "artwork/artwork.h"
#include "artwork/exam_layout.h"
#include "artwork/home_layout.h"
#include "artwork/question_check.h"
#include "artwork/question_content.h"
#include "artwork/question_figure.h"
#include "artwork/question_layout.h"
#include "platform/painter.h"
#include "exams/exam_row.h"

namespace {

namespace q = artwork::questions;

// The questions without help, exam by exam, as the exams' definitions give them.
const std::set<int>& no_help(int exam) {
    static const std::vector<std::set<int>> sets = {{24}, {10, 23, 24, 25}, {14, 15}, {}, {}, {}, {}, {}, {}, {}};
    return sets[static_cast<std::size_t>(exam - 1)];
}

q::ExamFacts facts_of(int exam) {
    q::ExamFacts f;
    for (std::size_t i = 0; i < 25; ++i) {
        f.key[i] = app::exam_row(exam).key[i];
        f.help[i] = app::exam_names(exam).questions[i].help.has_value();
    }
    return f;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(QuestionFiles, EveryExamHasItsContent) {
    for (int exam = 1; exam <= app::kExams; ++exam) {
        EXPECT_FALSE(q::embedded_file(exam).empty()) << "exam " << exam;
        EXPECT_TRUE(q::exam_content(exam)) << "exam " << exam;
    }
    EXPECT_FALSE(q::exam_content(app::kExams + 1));
}

TEST(QuestionFiles, EveryFileParsesAndAgreesWithItsExam) {
    for (int exam = 1; exam <= app::kExams; ++exam) {
        SCOPED_TRACE("exam " + std::to_string(exam));
        const q::Parsed p = q::parse_exam(exam, q::embedded_file(exam));
        ASSERT_TRUE(p.ok()) << p.error;
        EXPECT_FALSE(p.exam.topic.empty());
        // The clip's help set is the one the exam's definition gives.
        const q::ExamFacts facts = facts_of(exam);
        for (int n = 1; n <= 25; ++n) EXPECT_EQ(facts.help[n - 1], !no_help(exam).count(n)) << "question " << n;
        EXPECT_EQ(joined(q::check_exam(p.exam, facts)), "");
        // Shown content is the parsed file.
        const q::Exam* shown = q::exam_content(exam);
        ASSERT_TRUE(shown) << "no content for the exam";
        EXPECT_EQ(shown->questions[24].text, p.exam.questions[24].text);
    }
}

// Where help shows while answering it is a hint: no number in it is the
// right option's value.
TEST(QuestionFiles, HintsShownWhileAnsweringDoNotGiveTheAnswer) {
    std::string faults;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        const q::Exam* e = q::exam_content(exam);
        ASSERT_TRUE(e) << "exam " << exam << " has no question content";
        if (app::exam_row(exam).help_mode != app::HelpShown::Always) continue;
        for (const q::Question& item : e->questions) {
            const std::string& right = item.options[static_cast<std::size_t>(item.right - 1)];
            std::string ignored;
            const auto checked = q::evaluate(item.check, ignored);
            const auto answer = q::option_value(right, checked && checked->remainder);
            // An answer written as arithmetic ("6 × 4") is no single number.
            if (!answer || answer->unit.find_first_of("+-*/()") != std::string::npos ||
                answer->unit.find("×") != std::string::npos || answer->unit.find("÷") != std::string::npos)
                continue;
            for (const std::string& line : item.help)
                for (std::size_t i = 0; i < line.size(); ++i) {
                    const bool starts = line[i] >= '0' && line[i] <= '9' && (i == 0 || line[i - 1] < '0' || line[i - 1] > '9');
                    if (!starts) continue;
                    const auto n = q::option_value(std::string_view(line).substr(i), false);
                    if (n && n->value == answer->value)
                        faults += "exam " + std::to_string(exam) + " question " + std::to_string(item.number) + ": " + line + "\n";
                }
        }
    }
    EXPECT_EQ(faults, "");
}

// A counted noun after a whole number takes the form its number asks for:
// the plural after 3 to 10, the singular accusative after 11 to 99, the
// singular after a round hundred (the last two digits decide: 105 is plural,
// 270 accusative). Decimals are not counted nouns and are left alone.
TEST(QuestionFiles, CountedNounsAgreeWithTheirNumbers) {
    struct Noun {
        const char* singular; // after 100, 200, ...
        const char* accusative; // after 11 to 99
        const char* plural; // after 3 to 10
    };
    static const Noun nouns[] = {{"درهم", "درهماً", "دراهم"}, {"دقيقة", "دقيقة", "دقائق"}};
    auto required = [](const Noun& noun, unsigned long n) {
        const unsigned long tail = n % 100;
        return tail >= 3 && tail <= 10 ? noun.plural : tail >= 11 ? noun.accusative : noun.singular;
    };
    auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t end = std::min(text.find(' ', i), text.size());
            if (end > i) out.push_back(text.substr(i, end - i));
            i = end + 1;
        }
        return out;
    };
    auto bare = [](std::string word) {
        for (const std::string_view mark : {"،", ".", "؟", ","})
            while (word.size() >= mark.size() && word.ends_with(mark)) word.resize(word.size() - mark.size());
        return word;
    };
    std::string faults;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        const q::Exam* e = q::exam_content(exam);
        if (!e) {
            ADD_FAILURE() << "exam " << exam << " has no question content";
            continue;
        }
        for (const q::Question& item : e->questions) {
            std::vector<std::string> texts = {item.text};
            texts.insert(texts.end(), item.options.begin(), item.options.end());
            texts.insert(texts.end(), item.help.begin(), item.help.end());
            for (const std::string& text : texts) {
                const auto w = words(text);
                for (std::size_t k = 0; k + 1 < w.size(); ++k) {
                    if (w[k].empty() || w[k].find_first_not_of("0123456789") != std::string::npos) continue;
                    const std::string noun_word = bare(w[k + 1]);
                    for (const Noun& noun : nouns) {
                        if (noun_word != noun.singular && noun_word != noun.accusative && noun_word != noun.plural) continue;
                        const std::string want = required(noun, std::stoul(w[k]));
                        if (noun_word != want)
                            faults += "exam " + std::to_string(exam) + " question " + std::to_string(item.number) + ": \"" +
                                      w[k] + " " + noun_word + "\" should be \"" + w[k] + " " + want + "\"\n";
                    }
                }
            }
        }
    }
    EXPECT_EQ(faults, "");
}

// Where the answer is a value (the question has a check), two options of the
// same value ("73 + 17" and "48 + 42", "2/8 كغ" and "1/4 كغ") give a pupil who
// computes them a choice that is no choice.
TEST(QuestionFiles, NoTwoOptionsOfAValueQuestionHaveTheSameValue) {
    std::string faults;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        const q::Exam* e = q::exam_content(exam);
        if (!e) {
            ADD_FAILURE() << "exam " << exam << " has no question content";
            continue;
        }
        for (const q::Question& item : e->questions) {
            std::string ignored;
            const auto checked = q::evaluate(item.check, ignored);
            if (!checked) continue;
            const bool qr = checked->remainder.has_value();
            std::vector<std::string> values;
            for (const std::string& text : item.options) {
                auto o = q::option_value(text, qr);
                if (!qr && (!o || !o->unit.empty()))
                    if (auto v = q::evaluate(text, ignored); v && !v->remainder) o = q::OptionValue{*v, {}};
                const std::string value = o ? q::to_string(o->value) + " " + o->unit : text;
                if (std::find(values.begin(), values.end(), value) != values.end())
                    faults += "exam " + std::to_string(exam) + " question " + std::to_string(item.number) + ": two options are " +
                              value + "\n";
                values.push_back(value);
            }
        }
    }
    EXPECT_EQ(faults, "");
}

struct EvalCase {
    const char* form;
    const char* value; // or the start of the error
};

TEST(QuestionCheck, ComputesFormsExactly) {
    const EvalCase cases[] = {
        {"37 + 48", "85"},
        {"52 − 27", "25"},
        {"3 + 4 × 2", "11"},
        {"(3 + 4) × 2", "14"},
        {"20 - 6 / 2", "17"},
        {"8 ÷ 4 × 2", "4"},
        {"1/4 + 2/4", "3/4"},
        {"1 - 3/8", "5/8"},
        {"0.1 + 0.2", "3/10"},
        {"2.5 * 4", "10"},
        {"qr(47, 5)", "9 remainder 2"},
        {"quot(23, 4) + 1", "6"},
        {"rem(40, 8)", "0"},
        {"5 ÷ 0", "!division by zero"},
        {"3 +", "!the check ends too soon"},
        {"(3 + 4", "!a bracket is not closed"},
        {"37 plus 48", "!cannot read the check from \"plus 48\""},
        {"qr(4.5, 2)", "!whole division needs"},
        {"9999999999 * 9999999999", "!a number in the check is too large"},
    };
    for (const EvalCase& c : cases) {
        std::string error;
        const auto v = q::evaluate(c.form, error);
        if (c.value[0] == '!') {
            EXPECT_FALSE(v) << c.form;
            EXPECT_EQ(error.rfind(c.value + 1, 0), 0u) << c.form << ": " << error;
        } else {
            ASSERT_TRUE(v) << c.form << ": " << error;
            EXPECT_EQ(q::to_string(*v), c.value) << c.form;
        }
    }
}

TEST(QuestionCheck, ReadsTheNumberAnOptionStartsWith) {
    struct Case {
        const char* text;
        bool remainder;
        const char* value; // empty: no number
        const char* unit;
    } cases[] = {
        {"85", false, "85", ""},
        {"55 درهماً", false, "55", "درهماً"},
        {"0.75", false, "3/4", ""},
        {"6/8", false, "3/4", ""},
        {"2 1/3", false, "7/3", ""},
        {"2 سم", false, "2", "سم"},
        {"9 والباقي 2", true, "9 remainder 2", ""},
        {"10", true, "10 remainder 0", ""},
        {"العدد نفسه", false, "", ""},
        {"\u206637 + 48\u2069", false, "37", "+ 48"},
    };
    for (const Case& c : cases) {
        const auto v = q::option_value(c.text, c.remainder);
        if (!*c.value) {
            EXPECT_FALSE(v) << c.text;
            continue;
        }
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(q::to_string(v->value), c.value) << c.text;
        EXPECT_EQ(v->unit, c.unit) << c.text;
    }
}

// A sound exam of 25 short questions; each test breaks one line of it.
std::vector<std::string> fixture_lines() {
    std::vector<std::string> lines = {"# a fixture", "topic: اختبار", ""};
    for (int n = 1; n <= 25; ++n) {
        lines.push_back("q " + std::to_string(n) + ": كم يساوي " + std::to_string(n) + " + 1 ؟");
        for (int k = 1; k <= 4; ++k) lines.push_back(std::string(k == 1 ? "* " : "- ") + std::to_string(n + k));
        lines.push_back("check: " + std::to_string(n) + " + 1");
        lines.push_back("help: عُدّ واحداً بعد العدد.");
        lines.push_back("");
    }
    return lines;
}
// Line numbers (1-based) of question 3's parts in the fixture.
constexpr int kQ3 = 3 + 2 * 8 + 1, kQ3Option2 = kQ3 + 2, kQ3Option4 = kQ3 + 4, kQ3Check = kQ3 + 5;

q::ExamFacts fixture_facts() {
    q::ExamFacts f;
    f.key.fill(1);
    f.help.fill(true);
    return f;
}

std::string fixture_fault(std::vector<std::string> lines, const q::ExamFacts& facts = fixture_facts()) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    const q::Parsed p = q::parse_exam(9, text);
    if (!p.ok()) return p.error;
    return joined(q::check_exam(p.exam, facts));
}

TEST(QuestionFiles, TheFixtureIsSound) { EXPECT_EQ(fixture_fault(fixture_lines()), ""); }

// A copy saved by another editor, with a byte-order mark and CR LF line ends,
// reads the same.
TEST(QuestionFiles, AByteOrderMarkAndWindowsLineEndsReadTheSame) {
    std::string plain, windows = "\xEF\xBB\xBF";
    for (const auto& l : fixture_lines()) {
        plain += l + "\n";
        windows += l + "\r\n";
    }
    const q::Parsed a = q::parse_exam(9, plain), b = q::parse_exam(9, windows);
    ASSERT_TRUE(b.ok()) << b.error;
    ASSERT_EQ(b.exam.questions.size(), 25u);
    EXPECT_EQ(b.exam.topic, a.exam.topic);
    EXPECT_EQ(b.exam.questions[2].options, a.exam.questions[2].options);
    EXPECT_EQ(b.exam.questions[2].help, a.exam.questions[2].help);
}

TEST(QuestionFiles, BrokenCopiesAreRefusedWithExamQuestionAndLine) {
    auto line = [](int n) { return std::to_string(n); };
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&, q::ExamFacts&)> breaks;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a missing option", [](auto& l, auto&) { l.erase(l.begin() + kQ3Option4 - 1); },
         "exam 9, question 3, line " + line(kQ3) + ": an option is missing: 3 options, a question has four"},
        {"a fifth option", [](auto& l, auto&) { l.insert(l.begin() + kQ3Option4, "- 99"); },
         "exam 9, question 3, line " + line(kQ3Option4 + 1) + ": a fifth option (a question has exactly four)"},
        {"a wrong key", [](auto&, auto& f) { f.key[2] = 2; },
         "exam 9, question 3, line " + line(kQ3 + 1) +
             ": the option marked right (*) is option 1, the answer key gives option 2"},
        {"an unparseable line", [](auto& l, auto&) { l[kQ3Check - 1] = "chek: 3 + 1"; },
         "exam 9, question 3, line " + line(kQ3Check) + ": cannot read the line \"chek: 3 + 1\""},
        {"two options alike", [](auto& l, auto&) { l[kQ3Option2 - 1] = "- 4"; },
         "exam 9, question 3, line " + line(kQ3Option2) + ": options 1 and 2 are the same, \"4\""},
        {"a check the keyed option misses", [](auto& l, auto&) { l[kQ3Check - 1] = "check: 3 + 2"; },
         "exam 9, question 3, line " + line(kQ3 + 2) + ": option 2 \"5\" also equals the check's value 5\n" +
             "exam 9, question 3, line " + line(kQ3 + 1) + ": the check gives 5, but the keyed option 1 reads \"4\""},
        {"an option whose arithmetic equals the check", [](auto& l, auto&) { l[kQ3Option2 - 1] = "- 2 + 2"; },
         "exam 9, question 3, line " + line(kQ3Option2) + ": option 2 \"2 + 2\" also equals the check's value 4"},
        {"a question out of order", [](auto& l, auto&) { l[kQ3 - 1] = "q 4: كم؟"; },
         "exam 9, question 3, line " + line(kQ3) + ": question 4 where question 3 comes next"},
        {"help where the exam gives none", [](auto&, auto& f) { f.help[2] = false; },
         "exam 9, question 3, line " + line(kQ3) + ": a help line, but this question has no help"},
        {"Eastern digits", [](auto& l, auto&) { l[kQ3Option2 - 1] = "- ٥"; },
         "exam 9, question 3, line " + line(kQ3Option2) + ": the option uses Arabic-Indic digits; write 0-9"},
        {"a missing last question", [](auto& l, auto&) { l.resize(l.size() - 8); },
         "exam 9, question 25, line " + line(3 + 24 * 8 + 1) + ": missing: the file ends after question 24"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = fixture_lines();
        q::ExamFacts facts = fixture_facts();
        c.breaks(lines, facts);
        std::string fault = fixture_fault(lines, facts);
        // The check's two faults come in option order.
        EXPECT_NE(fault, "") << c.what;
        if (c.message.find('\n') != std::string::npos) {
            EXPECT_NE(fault.find(c.message.substr(0, c.message.find('\n'))), std::string::npos) << c.what << "\n" << fault;
            EXPECT_NE(fault.find(c.message.substr(c.message.find('\n') + 1)), std::string::npos) << c.what << "\n" << fault;
        } else {
            EXPECT_EQ(fault.substr(0, c.message.size()), c.message) << c.what;
        }
    }
}

TEST(QuestionCheck, ReadsNumbersWrittenInWords) {
    struct Case {
        const char* text;
        long value; // -1: no number
        const char* rest;
    } cases[] = {
        {"مئة", 100, ""},
        {"عشرة، ثم", 10, "، ثم"},
        {"خمسة وعشرون درهماً", 25, " درهماً"},
        {"ثلاثة عشر", 13, ""},
        {"اثنا عشر قلماً", 12, " قلماً"},
        {"ثلاثمئة وخمسون", 350, ""},
        {"ثلاث مئة", 300, ""},
        {"ثلاثة آلاف ومئتان", 3200, ""},
        {"أحد الطلاب", -1, ""},
        {"العدد خمسة", -1, ""},
    };
    for (const Case& c : cases) {
        const auto n = q::number_in_words(c.text);
        if (c.value < 0) {
            EXPECT_FALSE(n) << c.text;
            continue;
        }
        ASSERT_TRUE(n) << c.text;
        EXPECT_EQ(n->value, c.value) << c.text;
        EXPECT_EQ(std::string(c.text).substr(n->length), c.rest) << c.text;
    }
}

// The faults a reader finds in the help, the wording, the units and the
// figures: each planted in question 3 of the sound fixture, each named with
// its exam, question and line.
TEST(QuestionCheck, FaultsInTheHelpWordingUnitsAndFiguresAreFound) {
    struct Case {
        const char* what;
        std::vector<std::string> block; // question 3's lines: text, four options, then the rest
        bool hints;                     // help shown while answering
        int line;                       // the named line, counted from question 3's first
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a quotient and remainder in a hint",
         {"q 3: ما ناتج القسمة والباقي عند قسمة 47 على 5 ؟", "* 9 والباقي 2", "- 8 والباقي 7", "- 9 والباقي 3", "- 10",
          "check: qr(47, 5)", "help: 47 ÷ 5 = 9 والباقي 2"},
         true, 6, "the hint gives the answer 9 (the quotient)"},
        {"the answer in words in a hint",
         {"q 3: كم يساوي 60 + 40 ؟", "* 100", "- 90", "- 110", "- 1000", "check: 60 + 40", "help: 60 + 40 = مئة"},
         true, 6, "the hint gives the answer 100"},
        {"ten in words in a hint",
         {"q 3: ما ناتج 60 ÷ 6 ؟", "* 10", "- 1", "- 11", "- 66", "check: 60 ÷ 6", "help: 6 عشرات ÷ 6 = عشرة"},
         true, 6, "the hint gives the answer 10"},
        {"the keyed expression named in a hint",
         {"q 3: أيّ عملية ناتجها 100 ؟", "* 64 + 36", "- 55 + 55", "- 73 + 17", "- 56 + 45", "check: 100",
          "help: جرّب 64 + 36"},
         true, 6, "the hint names the right option \"64 + 36\", shown while answering"},
        {"a wrong middle step",
         {"q 3: كم يساوي 3 + 1 ؟", "* 4", "- 5", "- 6", "- 7", "check: 3 + 1", "help: 3 + 1 = 2 + 3 = 4"},
         false, 6, "the help's \"3 + 1 = 2 + 3\" does not hold: 3 + 1 is 4, 2 + 3 is 5"},
        {"a percent equated with an amount",
         {"q 3: ما 150% من 40 ؟", "* 60", "- 6", "- 190", "- 20", "check: 150/100 × 40", "help: 150% = 40 + 20 = 60"},
         false, 6, "the help's \"150% = 40 + 20\" does not hold"},
        {"a wrong remainder in a step",
         {"q 3: كم طبقاً يلزم لـ 100 بيضة إذا اتسع الطبق لـ 12 بيضة؟", "* 9", "- 8", "- 88", "- 12",
          "check: quot(100, 12) + 1", "help: 100 ÷ 12 = 8 والباقي 3"},
         false, 6, "the help's \"100 ÷ 12 = 8 والباقي 3\" does not hold: it is 8 والباقي 4"},
        {"a counted noun after 11 to 99",
         {"q 3: كم يساوي 3 + 1 ؟", "* 4", "- 5", "- 6", "- 7", "check: 3 + 1", "help: عند سعيد 12 قلم."},
         false, 6, "\"12 قلم\" should be \"12 قلماً\""},
        {"a counted noun after 3 to 10",
         {"q 3: في الصف 4 طالباً وجاء طالب آخر. كم طالباً في الصف؟", "* 5", "- 4", "- 3", "- 6", "check: 4 + 1",
          "help: اجمع واحداً."},
         false, 0, "\"4 طالباً\" should be \"4 طلاب\""},
        {"a perimeter in square units",
         {"q 3: مستطيل طوله 3 سم وعرضه 1 سم. ما محيطه؟", "* 8 سم²", "- 4 سم²", "- 3 سم²", "- 6 سم²",
          "check: 2 × (3 + 1)", "unit: سم²", "help: 2 × (3 + 1) = 8"},
         false, 1, "option 1 \"8 سم²\" is an area, but the question asks for a length"},
        {"an area in a length unit",
         {"q 3: ما مساحة مستطيل طوله 7 سم وعرضه 3 سم؟", "* 21 سم²", "- 20 سم²", "- 10 سم²", "- 42 سم",
          "check: 7 × 3", "unit: سم²", "help: 7 × 3 = 21"},
         false, 4, "option 4 \"42 سم\" is a length, but the question asks for an area"},
        {"a second right option in words",
         {"q 3: كم يساوي 3 + 1 ؟", "* 4", "- أربعة", "- 6", "- 7", "check: 3 + 1", "help: اجمع."},
         false, 2, "option 2 \"أربعة\" also equals the check's value 4"},
        {"a clock that shows another time",
         {"q 3: ما الوقت الذي تشير إليه الساعة؟", "* 3:45", "- 9:15", "- 4:45", "- 3:09", "figure: clock 9 15",
          "help: انظر إلى العقربين."},
         false, 5, "the figure reads 9:15, but the keyed option 1 reads \"3:45\""},
        {"a clock read some minutes later",
         {"q 3: ما الوقت بعد 20 دقيقة من الوقت الذي تشير إليه الساعة المرسومة؟", "* 3:20", "- 3:10", "- 2:30",
          "- 3:00", "figure: clock 2 50", "help: انظر إلى العقربين."},
         false, 5, "the figure reads a time that gives 3:10, but the keyed option 1 reads \"3:20\""},
        {"a ruler that measures another length",
         {"q 3: ما طول القلم المرسوم فوق المسطرة؟", "* 6.5 سم", "- 8.5 سم", "- 6 سم", "- 10.5 سم",
          "figure: ruler 2 9", "check: 8.5 − 2", "unit: سم", "help: 8.5 − 2 = 6.5"},
         false, 5, "the figure reads 7 سم, but the keyed option 1 reads \"6.5 سم\""},
        {"a scale with another mass",
         {"q 3: ما الكتلة التي يشير إليها الميزان؟", "* 3.5 كغ", "- 4.5 كغ", "- 3 كغ", "- 35 كغ", "figure: scale 5 4.5",
          "help: اقرأ المؤشر."},
         false, 5, "the figure reads 9/2 كغ, but the keyed option 1 reads \"3.5 كغ\""},
        {"an angle of another kind",
         {"q 3: ما نوع الزاوية المرسومة؟", "* حادة", "- قائمة", "- منفرجة", "- مستقيمة", "figure: angle 130",
          "help: قارن الزاوية بالقائمة."},
         false, 5, "the figure reads an angle of 130°, منفرجة, but the keyed option 1 reads \"حادة\""},
        {"the angle between a clock's hands",
         {"q 3: ما قياس الزاوية الصغرى بين عقربي الساعة المرسومة؟", "* 60°", "- 30°", "- 90°", "- 180°",
          "figure: clock 3 0", "check: 2 × 30", "unit: °", "help: 2 × 30 = 60°"},
         false, 5, "the figure reads 90° between its hands, but the keyed option 1 reads \"60°\""},
        {"minutes past 59",
         {"q 3: بدأ درس الساعة 8:15 واستمر 45 دقيقة. متى انتهى؟", "* 9:00", "- 8:60", "- 8:45", "- 9:15",
          "help: 15 + 45 = 60"},
         false, 2, "option 2 \"8:60\" is no time of day: minutes run 0 to 59"},
        {"a check that does not model a plain computation",
         {"q 3: كم يساوي 3 + 1 ؟", "* 5", "- 4", "- 6", "- 7", "check: 3 + 2", "help: اجمع."},
         false, 5, "the question computes 4, but its check gives 5"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = fixture_lines();
        // Question 3's eight lines (text, four options, check, help, blank) give way to the case's.
        lines.erase(lines.begin() + kQ3 - 1, lines.begin() + kQ3 - 1 + 7);
        lines.insert(lines.begin() + kQ3 - 1, c.block.begin(), c.block.end());
        q::ExamFacts facts = fixture_facts();
        facts.hints = c.hints;
        const std::string fault = fixture_fault(lines, facts);
        const std::string where = "exam 9, question 3, line " + std::to_string(kQ3 + c.line) + ": " + c.message;
        EXPECT_NE(fault.find(where), std::string::npos) << c.what << "\n" << fault;
    }
    // The fixture itself, with hints, is sound: its hint gives no number.
    q::ExamFacts facts = fixture_facts();
    facts.hints = true;
    EXPECT_EQ(fixture_fault(fixture_lines(), facts), "");
}

// The painter's own layout of every text in its box, at the looks' fonts.
class TextBoxes : public ::testing::Test {
protected:
    plat::LookBook looks;
    std::unique_ptr<plat::Painter> painter;
    void SetUp() override {
        artwork::add_all_looks(looks);
        painter = std::make_unique<plat::Painter>(looks);
    }
    const plat::Face& face(const char* look, int frame = 1) { return *looks.find(look)->face(frame); }
    std::string fits(const plat::Face& f, const std::string& text, plat::Rect box) {
        const plat::Painter::TextFit fit = painter->measure(f, text, box.w, box.h);
        if (fit.fits() && fit.missing_glyphs == 0) return "";
        return "\"" + text + "\": " + std::to_string(fit.lines) + " lines, " + std::to_string(fit.width) + " x " +
               std::to_string(fit.height) + (fit.whole_words ? "" : ", a word broken") +
               (fit.missing_glyphs ? ", " + std::to_string(fit.missing_glyphs) + " characters no font draws" : "") + "\n";
    }
};

TEST_F(TextBoxes, EveryPageTextFitsItsBox) {
    namespace layout = artwork::question;
    std::string faults;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        const q::Exam* e = q::exam_content(exam);
        if (!e) {
            ADD_FAILURE() << "exam " << exam << " has no question content";
            continue;
        }
        for (int n = 1; n <= 25; ++n) {
            const std::string where = "exam " + std::to_string(exam) + " question " + std::to_string(n) + ": ";
            if (auto f = fits(face(layout::kTitleLook), layout::question_text(exam, n), layout::kTitle); !f.empty())
                faults += where + f;
            for (int k = 1; k <= 4; ++k)
                for (int look = 1; look <= 3; ++look)
                    if (auto f = fits(face(layout::kOptionLook, look), layout::option_text(exam, n, k),
                                      layout::page_option_box(exam, n, k));
                        !f.empty())
                        faults += where + "option " + std::to_string(k) + " look " + std::to_string(look) + " " + f;
            if (!e->questions[static_cast<std::size_t>(n - 1)].help.empty())
                if (auto f = fits(face(layout::kHelpPopupLook), layout::help_text(exam, n), layout::help_popup_box(exam, n));
                    !f.empty())
                    faults += where + "help " + f;
        }
    }
    EXPECT_EQ(faults, "");
}

TEST_F(TextBoxes, TitlesMenuLabelsAndHelpLabelsFitTheirBoxes) {
    std::string faults;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        faults += fits(face(artwork::exam::kTitleLook), artwork::exam::exam_title(exam), artwork::exam::kTitle);
        faults += fits(face(artwork::exam::kTopicLook), artwork::exam::exam_topic(exam), artwork::exam::kTopic);
        const std::string look = "home/btn" + std::to_string(exam);
        faults += fits(face(look.c_str()), face(look.c_str()).label, artwork::layout::exam_button(exam));
        // Every menu button reads the same way: its number over its topic on one line.
        const plat::Rect button = artwork::layout::exam_button(exam);
        EXPECT_EQ(painter->measure(face(look.c_str()), face(look.c_str()).label, button.w, button.h).lines, 2) << look;
    }
    namespace layout = artwork::question;
    faults += fits(face(layout::kHelpIconClipLook), face(layout::kHelpIconClipLook).label, layout::kHelpIconClip);
    faults += fits(face(layout::kHelpHideLook), face(layout::kHelpHideLook).label, layout::help_hide_box(1, 1));
    faults += fits(face(layout::kUnansweredLook), face(layout::kUnansweredLook).label, layout::kUnanswered);
    // The page's heading, one line centred on its ink, is never cut: at its
    // longest it is no wider than its box.
    EXPECT_LE(painter->measure(face(layout::kPageNumberLook), layout::page_number_text(25), 4000, 400).width,
              layout::kPageNumber.w);
    EXPECT_EQ(faults, "");
    // The topic is named on both.
    const q::Exam* third = q::exam_content(3);
    ASSERT_TRUE(third) << "exam 3 has no question content";
    EXPECT_NE(artwork::exam::exam_topic(3).find(third->topic), std::string::npos);
    EXPECT_NE(face("home/btn3").label.find(third->topic), std::string::npos);
}

// The boxes that carry a page's texts and buttons overlap nowhere, so a text
// that fits its box overlaps nothing; the help popup covers the options on
// purpose, whole, but its text keeps clear of its hide button and it leaves the
// question, the figure and the page's buttons in sight.
TEST_F(TextBoxes, PageBoxesDoNotOverlap) {
    namespace layout = artwork::question;
    namespace screen = artwork::exam;
    auto overlap = [](plat::Rect a, plat::Rect b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    auto inside = [](plat::Rect in, plat::Rect out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
    };
    std::vector<std::pair<const char*, plat::Rect>> page = {
        {"question", layout::kTitle},       {"option 1", layout::option_box(1)}, {"option 2", layout::option_box(2)},
        {"option 3", layout::option_box(3)}, {"option 4", layout::option_box(4)}, {"result", layout::kResultMark},
        {"help icon", layout::kHelpIcon},   {"help label", layout::kHelpIconClip}, {"next", layout::kNext},
        {"close", layout::kClose},          {"previous", layout::kPrev},         {"heading", layout::kPageNumber},
        {"unanswered", layout::kUnanswered}};
    auto check = [&](const char* which, int exam, int q) {
        for (std::size_t i = 0; i < page.size(); ++i)
            for (std::size_t j = i + 1; j < page.size(); ++j)
                EXPECT_FALSE(overlap(page[i].second, page[j].second))
                    << which << ": " << page[i].first << " and " << page[j].first;
        const plat::Rect popup = layout::help_popup_box(exam, q);
        EXPECT_TRUE(inside(popup, {0, 0, layout::kClipBox.w, layout::kClipBox.h})) << which;
        EXPECT_TRUE(inside(layout::help_hide_box(exam, q), popup)) << which;
        for (const auto& [name, box] : page) {
            const std::string what = name;
            if (what.rfind("option", 0) == 0) {
                // The option and the tag on its bottom edge.
                EXPECT_TRUE(inside({box.x, box.y, box.w, layout::kOptionTagTop + layout::kOptionTagHeight}, popup))
                    << which << ": " << name;
            } else {
                EXPECT_FALSE(overlap(box, popup)) << which << ": popup and " << name;
            }
        }
    };
    check("a page", 1, 1);
    // A page with a figure (exam 9's first question draws a rectangle).
    ASSERT_TRUE(layout::question_figure(9, 1));
    for (int k = 1; k <= 4; ++k) page[static_cast<std::size_t>(k)].second = layout::page_option_box(9, 1, k);
    page.emplace_back("figure", layout::figure_box(9, 1));
    check("a page with a figure", 9, 1);
    const plat::Face& look = face(layout::kHelpPopupLook);
    const plat::Rect popup = layout::help_popup_box(1, 1);
    const plat::Rect text{popup.x + look.padding.left, popup.y + look.padding.top,
                          popup.w - look.padding.left - look.padding.right,
                          popup.h - look.padding.top - look.padding.bottom};
    EXPECT_FALSE(overlap(text, layout::help_hide_box(1, 1)));
    // The exam's title beside the names, the music button, the grid and the clip.
    for (plat::Rect other : {screen::kStudentCaptionBox, screen::kTeacherCaptionBox, screen::kAnchor, screen::grid_cell(5),
                             layout::kClipBox})
        EXPECT_FALSE(overlap(screen::kTitle, other));
}

TEST_F(TextBoxes, AnOverlongTextIsReportedAsNotFitting) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "كم يساوي 37 + 48 ؟ ";
    EXPECT_NE(fits(face(artwork::question::kOptionLook), text, artwork::question::option_box(1)), "");
    // One long word must break inside itself to fit, which reads as cut.
    const plat::Painter::TextFit fit = painter->measure(face(artwork::question::kOptionLook),
                                                        std::string(80, '7'), 600, 80);
    EXPECT_FALSE(fit.whole_words);
}

// Expressions read left to right inside an Arabic sentence: each character of
// the run stands to the right of the one before it.
TEST_F(TextBoxes, ExpressionsKeepTheirWrittenOrder) {
    const plat::Face& f = face(artwork::question::kTitleLook);
    struct Case {
        const char* sentence;
        const char* run;
    } cases[] = {
        {"كم يساوي 37 + 48 ؟", "37 + 48"},
        {"أي كسر يساوي العدد الكسري 2 1/3 ؟", "2\u202F1/3"},
        {"كم يساوي (8 + 4) ÷ (5 − 2) ؟", "(8 + 4) ÷ (5 − 2)"},
        {"ما العدد الناقص في 25 + □ = 60 ؟", "25 + □ = 60"},
        {"ما نسبة 12 : 18 في أبسط صورة؟", "12 : 18"},
        {"في مثلث زاويتان قياساهما 50° و 60°.", "50°"},
    };
    auto in_order = [&](const std::string& text, const std::string& run) {
        const plat::Painter::TextFit fit = painter->measure(f, text, 600, 136);
        const std::size_t at = text.find(run);
        if (at == std::string::npos) return false; // the run was split apart
        double last = -1e9;
        for (std::size_t i = at; i < at + run.size(); ++i) {
            if (fit.char_x[i] < 0 || run[i - at] == ' ') continue;
            if (fit.char_x[i] <= last) return false;
            last = fit.char_x[i];
        }
        return true;
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(in_order(q::isolate_expressions(c.sentence), c.run)) << c.sentence;
        // The sentence itself still reads right to left: its first word is
        // right of the run.
        const std::string shown = q::isolate_expressions(c.sentence);
        const plat::Painter::TextFit fit = painter->measure(f, shown, 600, 136);
        EXPECT_GT(fit.char_x[0], fit.char_x[shown.find(c.run)]) << c.sentence;
    }
    // Without the isolation the plain text turns the first case around.
    EXPECT_FALSE(in_order(cases[0].sentence, cases[0].run));
}

// A unit that ends a worked step stands after the step's result, not beside
// its first number: in "3 + 4 + 5 = 12 سم" the unit is right of the 12, and
// the 12 right of the 3, as the step reads left to right.
TEST_F(TextBoxes, AUnitAfterAStepStandsAfterItsResult) {
    const plat::Face& f = face(artwork::question::kHelpPopupLook);
    struct Case {
        const char* line;
        const char* unit;
    } cases[] = {{"3 + 4 + 5 = 12 سم", "سم"},
                 {"المحيط: 6 + 4 + 6 + 4 = 20 سم", "سم"},
                 {"2 × 60 + 30 = 150 دقيقة، أي ساعتان ونصف", "دقيقة"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string shown = q::isolate_expressions(c.line);
        const plat::Painter::TextFit fit = painter->measure(f, shown, 600, 136);
        const std::size_t first = shown.find_first_of("0123456789");
        const std::size_t result = shown.find('=') + 2; // the result's first digit
        const std::size_t unit = shown.find(c.unit, result);
        ASSERT_NE(unit, std::string::npos);
        ASSERT_GE(fit.char_x[first], 0);
        ASSERT_GE(fit.char_x[unit], 0);
        EXPECT_GT(fit.char_x[result], fit.char_x[first]);
        EXPECT_GT(fit.char_x[unit], fit.char_x[result]);
    }
}

// A mixed number's whole part stands close to its fraction, as in a child's
// book: the step from its last digit to the numerator is more than one digit
// width (a narrow gap parts them) and less than two, where the digits of one
// number stand one width apart.
TEST_F(TextBoxes, MixedNumbersKeepTheirWholePartClose) {
    const plat::Face& f = face(artwork::question::kOptionLook);
    const std::string plain = q::isolate_expressions("العدد 214");
    const std::size_t p = plain.find("214");
    const double digit = painter->measure(f, plain, 600, 80).char_x[p + 1] - painter->measure(f, plain, 600, 80).char_x[p];
    ASSERT_GT(digit, 5);
    for (const char* mixed : {"2 1/4", "12 3/4"}) {
        SCOPED_TRACE(mixed);
        const std::string shown = q::isolate_expressions(std::string("العدد ") + mixed);
        const plat::Painter::TextFit fit = painter->measure(f, shown, 600, 80);
        std::size_t last = shown.find("\u2066") + 3; // the run's first digit
        while (std::isdigit(static_cast<unsigned char>(shown[last + 1]))) ++last;
        std::size_t numerator = last + 1;
        while (!std::isdigit(static_cast<unsigned char>(shown[numerator]))) ++numerator;
        EXPECT_GT(fit.char_x[numerator] - fit.char_x[last], digit);
        EXPECT_LT(fit.char_x[numerator] - fit.char_x[last], 2 * digit);
    }
}

TEST(QuestionText, IsolatesRunsOfArithmeticOnly) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"كم يساوي 37 + 48 ؟", "كم يساوي \u206637 + 48\u2069 ؟"},
        {"قطع (5 قطع)", "قطع (\u20665\u2069 قطع)"},
        {"3 × (4 + 2) = □", "\u20663 × (4 + 2) = □\u2069"},
        {"55 درهماً", "\u206655\u2069 درهماً"},
        {"أكمل: 2 : 5 = 6 : □", "أكمل: \u20662 : 5 = 6 : □\u2069"},
        {"180 − 50 − 60 = 70°", "\u2066180 − 50 − 60 = 70°\u2069"},
        // A mixed number keeps its parts together with a narrow unbreakable gap; a sum does not.
        {"1 1/2 + 3 1/4 = 4 3/4", "\u20661\u202F1/2 + 3\u202F1/4 = 4\u202F3/4\u2069"},
        {"3 + 1/2", "\u20663 + 1/2\u2069"},
        // A unit after a computed step joins its run; after a lone number it does not.
        {"3 + 4 + 5 = 12 سم", "\u20663 + 4 + 5 = 12 سم\u2069"},
        {"12 + 5 = 17 درهماً، ثم", "\u206612 + 5 = 17 درهماً\u2069، ثم"},
        {"7 × 3 = 21 سم²", "\u20667 × 3 = 21 سم²\u2069"},
        {"العدد 12 سم", "العدد \u206612\u2069 سم"},
        {"بلا أرقام", "بلا أرقام"},
    };
    for (const Case& c : cases) EXPECT_EQ(q::isolate_expressions(c.in), c.out) << c.in;
}

} // namespace
