#pragma once
// The checks that keep a wrong question from shipping: the right option is the
// exam's keyed one, help stands exactly where the exam gives it, and a
// question's check form, computed exactly, is the right option's value and no
// other option's.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/question_content.h"

namespace artwork::questions {

// An exact fraction in lowest terms, the denominator positive.
struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;
    friend bool operator==(const Rational&, const Rational&) = default;
};
std::string to_string(const Rational& r);

// What a check form or an option stands for: a number, or for a division with
// remainder its quotient and remainder.
struct Value {
    Rational number;
    std::optional<Rational> remainder;
    friend bool operator==(const Value&, const Value&) = default;
};
std::string to_string(const Value& v);

// Computes a check form: + - * / × ÷ − over whole numbers and decimals, with
// brackets; rem(a, b) and quot(a, b) for whole division; qr(a, b), as the whole
// form, for a quotient with its remainder. Nothing (and a reason) when the form
// cannot be read or divides by zero.
std::optional<Value> evaluate(std::string_view form, std::string& error);

// An option's number and the text after it ("85 غ" is 85 and "غ"): a whole
// number, a decimal, a fraction (3/4) or a mixed number (2 1/3). With
// `remainder`, the option's second whole number is the remainder ("9 والباقي 2");
// an option with one number has remainder 0. Nothing where the option does not
// start with a number.
struct OptionValue {
    Value value;
    std::string unit;
};
std::optional<OptionValue> option_value(std::string_view text, bool remainder);

// The value of a number written in Arabic words at the start of `text`
// ("مئة", "خمسة وعشرون", "ثلاثمئة"), and how many bytes the words take; nothing
// where the text does not start with a number word.
struct WordNumber {
    std::int64_t value = 0;
    std::size_t length = 0;
};
std::optional<WordNumber> number_in_words(std::string_view text);

// What the exam's clip fixes for its questions.
struct ExamFacts {
    std::array<int, kQuestions> key{}; // keyed option 1 to 4 of each question
    std::array<bool, kQuestions> help{}; // whether each question has help
    bool hints = false; // help shows while answering, so it must not give the answer
};

// Every fault of one parsed exam against its facts, each naming the exam, the
// question and the line; empty when the exam is sound. An option is compared
// with a check by its leading number and unit, or, where its whole text is
// arithmetic ("64 + 36") or a number in words ("مئة"), by that value. Beyond
// the key, the help set and the check, it reads:
// - every equation on a help line ("6 × 4 = 24", "1/4 = 25/100 = 25%"),
//   computed exactly: each side equals the next;
// - a hint (help shown while answering): no number in it, in digits or in
//   words, is the right option's value or, for a division with remainder, its
//   quotient;
// - a counted noun after a whole number takes its number's form;
// - the quantity a question asks for (محيط، مساحة، حجم، كتلة، سعة، طول، زمن،
//   قياس) decides the family of every option's unit;
// - a plain computation ("كم يساوي 37 + 48 ؟") equals its check;
// - a clock, ruler, scale or angle whose reading is asked reads the keyed
//   answer, and a time's minutes are 0 to 59.
std::vector<std::string> check_exam(const Exam& exam, const ExamFacts& facts);

} // namespace artwork::questions
