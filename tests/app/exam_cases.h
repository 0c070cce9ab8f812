/*
 * Holds the expected facts of ten exams as one table row each, and walks the harness from the home
 * screen into the exam that a row describes. A row gives plain values, such as the key and the
 * screen position, beside the names of the app's items, variables and handlers; names that vary by
 * question or option come from prefixes and small functions. The table is built once and read by
 * exam number, and the walk takes its button and expected position from the row. Exams, questions
 * and options are counted from 1.
 */
#pragma once
// What each of the exams should be, written out from the exams' own
// descriptions and independent of the app's rows: a wrong name or key in a row
// shows up here as a test that taps nothing or reads the wrong field.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness/app_harness.h"
#include "exams/exam_row.h"

namespace exam_tests {

// Turns a question number into its letter, repeated n times: 1 gives a, 6 gives f, 25 gives y, and
// letters(3, 2) is cc. Past 26 the result is no longer a lowercase letter, and a negative n would
// become a huge length in the cast.
inline std::string letters(int q, int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>('a' + q - 1)); }

// The text fields are plain pointers that own nothing and are filled with string literals. Rows
// are initialised by field name, which must follow the declaration order, so a new field takes the
// same place in the rows. A pointer left out of a row becomes null without a compile error.
struct ExamCase {
    int exam;
    // Has to be written out because the spacing is uneven: exams 1 to 5 stand at 85 to 125 in
    // steps of 10, then come 134, 145, 155, 165 and 176.
    int position;            // its screen on the root timeline
    const char* menu_button; // on the home screen (exams 6 to 10 on the menu's second page)
    // Place 0 belongs to question 1, so read it through keyed. In exam 1, question 6 sits at place
    // 5 and its key is 4.
    std::array<int, 25> key; // the keyed option of questions 1 to 25
    // A right answer is worth 4, so each total is 4 times the number of questions keyed to that
    // option: in exam 1 nine questions are keyed 1, which gives 36. Every question has one key, so
    // the four totals add up to 100. Changing a key from one option to another moves 4 points
    // between two totals, and both arrays must change together.
    std::array<int, 4> same_option_total; // the total when option 1, 2, 3 or 4 is chosen everywhere

    // The record: prefixes followed by the question number.
    const char* correct;
    // Exam 1 appends the bare question number, as in MarkQ6 for question 6, while exam 6 has the
    // prefix MarkQ6_, as in MarkQ6_1 for question 1. The underscore keeps the names of the two
    // exams apart.
    const char* mark;
    const char* copy; // empty where the exam keeps no copy
    const char* submitted;
    const char* total;
    const char* counter;
    // Option items, their handlers and their chosen-option flags.
    std::function<std::string(int q, int k)> option;
    std::function<std::string(int q, int k)> handler;
    std::function<std::string(int q, int k)> chosen;

    // The question clip.
    const char* clip;
    // Lies inside the clip, so a tap needs both names joined by a slash, as in ex2_msg/exit_mc2.
    const char* close;
    // Exam 1 and exams 6 to 10 all use nxtBtn and prevBtn, so these names single out a button only
    // together with the clip, whose name differs in each row.
    const char* next;
    const char* prev;
    // Read by place, so two swapped names still compile and show up only when a test runs. The
    // underscore marks the previous button: btnOver belongs to next and btn_Over to previous.
    std::array<const char*, 6> nav_handlers; // next over, next out, previous over, previous out, next, previous
    const char* page_result;                 // + question number
    const char* help_icon;                   // + question number
    const char* help_popup;                  // + question number
    const char* help_hide;                   // + question number
    const char* first_help_popup;            // question 1's popup where it breaks the family, or empty
    // Holds question numbers, not array places: exam 2 lists 25, its last question.
    std::set<int> no_help;
    const char* first_help_handler; // question 1's show handler
    // True for exams 6 to 10. The show handler changes one exam earlier, as exam 5 already has
    // sqrOver1, so neither field can be worked out from the other.
    bool help_in_review_only;
    // True for exams 2 to 5, the same ones whose close button has two handlers.
    bool traces_page_3; // "ssaa" at every arrival at page 3 in review

    // The exam screen: prefixes followed by the question number, then single items.
    const char* grid;
    const char* grid_handler;
    const char* marker;
    const char* screen_result;
    // A tap here only asks for confirmation; in exam 1 the submission comes with the yes of
    // EexamMsg. The suffix cannot be computed from the exam number: exams 1 to 4 have LocBtn,
    // LocBtn1, LocBtn2 and LocBtn4.
    const char* submit;
    const char* home;
    // Carries the exam's own number in all ten rows. Exam 1's remaining time is read from an item
    // inside it, TimeExam1/timerDisplay, which shows 30:00 on entry.
    const char* countdown;
    const char* report_panel;
    const char* report_score;
    const char* report_student;
    // The bar's frame number follows the total: with 80 points exam 1's nespaBar stands at frame
    // 80.
    const char* score_bar;
    // Numbered one higher than the exam for exams 1 to 4 and the same as the exam from 5 on, so
    // exams 4 and 5 both have markMask5 and the name alone does not tell them apart.
    const char* mark_mask;
    // Exam 1 has no number, exams 2 to 5 have one less than their own, and exams 6 to 10 have
    // their own. The page steps of a swipe carry the same suffix.
    const char* swipe;
    bool shows_names;
    // The handlers the screen's entry binds: submit, confirmation yes (and the
    // time-up button), confirmation no, home, leave yes, leave no.
    std::array<const char*, 6> screen_handlers;
    // A vector because the count varies: exams 2 to 5 list two names and the others one. The order
    // does not follow the numbers in the names, as exam 2 has exitMc2 before exitMc1.
    std::vector<const char*> close_handlers; // on the clip's close button, in order
    std::array<const char*, 2> steps;        // previous-page and next-page steps of a swipe

    // The range of q is not checked: 0 becomes the largest size_t in the cast, and both it and 26
    // would read outside the array, which operator[] does not catch.
    int keyed(int q) const { return key[static_cast<std::size_t>(q - 1)]; }
    std::string popup(int q) const {
        // Looks at the first character to see whether question 1 has a popup name of its own, so
        // the field may be empty but never null. In exam 1, question 1 gives helpMc and question 2
        // gives helpMc2.
        return q == 1 && *first_help_popup ? std::string(first_help_popup) : help_popup + std::to_string(q);
    }
};

// The rows are built on the first call and live to the end of the program, so references to them
// can be kept. The size is the app's kExams: more rows than that would not compile, while fewer
// would leave blank rows with null names at the end.
inline const std::array<ExamCase, app::kExams>& exam_cases() {
    // Makes the name function for a regular family: leading text, the question's letter n times,
    // middle text, option number. With Fun, 2 and an underscore, as in exam 7, question 3 and
    // option 4 give Funcc_4.
    auto with = [](const char* before, int n, const char* after) {
        // Captures by value because the result is called after with has returned, when references
        // to its parameters would dangle. The copied pointers stay good since they point to string
        // literals.
        return [=](int q, int k) { return before + letters(q, n) + after + std::to_string(k); };
    };
    // Rows must stay in exam order, because lookup goes by place and not by the exam field. Don't
    // fill a value from app::exam_row: the tests would then compare the app with itself. The outer
    // braces are for std::array and the inner ones for the array it wraps.
    static const std::array<ExamCase, app::kExams> cases = {{
        {
            .exam = 1,
            .position = 85,
            .menu_button = "btn1",
            .key = {2, 1, 3, 1, 1, 4, 2, 1, 3, 3, 2, 4, 1, 2, 1, 1, 2, 4, 3, 1, 2, 4, 2, 1, 2},
            .same_option_total = {36, 32, 16, 16},
            .correct = "correct",
            .mark = "MarkQ",
            .copy = "",
            .submitted = "Loc",
            .total = "TotlExam",
            .counter = "i",
            .option = with("", 1, ""),
            .handler = with("Fun", 1, ""),
            .chosen = with("Pus", 1, ""),
            .clip = "ex1_msg",
            .close = "exit_mc",
            .next = "nxtBtn",
            .prev = "prevBtn",
            .nav_handlers = {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"},
            .page_result = "cor",
            .help_icon = "IconQ1_",
            .help_popup = "helpMc",
            .help_hide = "hBtnQ1_",
            .first_help_popup = "helpMc",
            .no_help = {24},
            .first_help_handler = "sqrOver",
            .help_in_review_only = false,
            .traces_page_3 = false,
            .grid = "bt",
            .grid_handler = "bt_show",
            .marker = "N",
            .screen_result = "RL",
            .submit = "LocBtn",
            .home = "iconHome",
            .countdown = "TimeExam1",
            .report_panel = "report_txt",
            .report_score = "nespa",
            .report_student = "student",
            .score_bar = "nespaBar",
            .mark_mask = "markMask2",
            .swipe = "swipeGallery",
            .shows_names = false,
            .screen_handlers = {"LockedMsg", "Locked", "LockedNo", "homeMsgs", "homeYes", "homeNo"},
            .close_handlers = {"exitMc"},
            .steps = {"moveGalleryLeft", "moveGalleryRight"},
        },
        {
            .exam = 2,
            .position = 95,
            .menu_button = "btn2",
            .key = {4, 2, 4, 1, 3, 1, 4, 3, 1, 4, 3, 2, 3, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 4, 3},
            .same_option_total = {24, 20, 28, 28},
            .correct = "correctb",
            .mark = "MarkQr",
            .copy = "varQr",
            .submitted = "Locb",
            .total = "TotlExam1",
            .counter = "h",
            .option = with("", 2, ""),
            .handler = with("Fun", 2, ""),
            .chosen = with("Pus", 2, ""),
            .clip = "ex2_msg",
            .close = "exit_mc2",
            .next = "nxtBtn1",
            .prev = "prevBtn1",
            .nav_handlers = {"btnOver1", "btnOut1", "btn_Over1", "btn_Out1", "nxt1", "prv1"},
            .page_result = "cor2_",
            .help_icon = "IconQ2_",
            .help_popup = "help_mc2_",
            .help_hide = "hBtnQ2_",
            .first_help_popup = "",
            .no_help = {10, 23, 24, 25},
            .first_help_handler = "sqrOver",
            .help_in_review_only = false,
            .traces_page_3 = true,
            .grid = "btn",
            .grid_handler = "btn_show",
            .marker = "nm",
            .screen_result = "ic",
            .submit = "LocBtn1",
            .home = "iconHome1",
            .countdown = "TimeExam2",
            .report_panel = "report_txt1",
            .report_score = "nespa1",
            .report_student = "student1",
            .score_bar = "nespaBar1",
            .mark_mask = "markMask3",
            .swipe = "swipeGallery1",
            .shows_names = true,
            .screen_handlers = {"LockedMsg1", "Locked1", "LocbkedNo1", "homeMsgs1", "homeYes1", "homeNo1"},
            .close_handlers = {"exitMc2", "exitMc1"},
            .steps = {"moveGalleryLeft1", "moveGalleryRight1"},
        },
        {
            .exam = 3,
            .position = 105,
            .menu_button = "btn3",
            .key = {4, 3, 1, 2, 1, 2, 4, 2, 3, 3, 3, 1, 1, 2, 1, 2, 1, 2, 2, 3, 1, 3, 2, 3, 1},
            .same_option_total = {32, 32, 28, 8},
            .correct = "correctc",
            .mark = "MarkQt",
            .copy = "varQn",
            .submitted = "Locc",
            .total = "TotlExam2",
            .counter = "l",
            .option = with("", 3, ""),
            .handler = with("Fun", 3, ""),
            .chosen = with("Pus", 3, ""),
            .clip = "ex3_msg",
            .close = "exit_mc3",
            .next = "nxtBtn2",
            .prev = "prevBtn2",
            .nav_handlers = {"btnOver2", "btnOut2", "btn_Over2", "btn_Out2", "nxt2", "prv2"},
            .page_result = "cor3_",
            .help_icon = "IconQ3_",
            .help_popup = "help_mc3_",
            .help_hide = "hBtnQ3_",
            .first_help_popup = "",
            .no_help = {14, 15},
            .first_help_handler = "sqrOver",
            .help_in_review_only = false,
            .traces_page_3 = true,
            .grid = "b",
            .grid_handler = "b_show",
            .marker = "nb",
            .screen_result = "io",
            .submit = "LocBtn2",
            .home = "iconHome2",
            .countdown = "TimeExam3",
            .report_panel = "report_txt2",
            .report_score = "nespa2",
            .report_student = "student2",
            .score_bar = "nespaBar2",
            .mark_mask = "markMask4",
            .swipe = "swipeGallery2",
            .shows_names = true,
            .screen_handlers = {"LockedMsg2", "Locked2", "LocbkedNo2", "homeMsgs2", "homeYes2", "homeNo2"},
            .close_handlers = {"exitMc3", "exit3"},
            .steps = {"moveGalleryLeft2", "moveGalleryRight2"},
        },
        {
            .exam = 4,
            .position = 115,
            .menu_button = "btn4",
            .key = {4, 4, 1, 2, 3, 3, 2, 2, 1, 4, 3, 1, 2, 3, 4, 2, 1, 1, 2, 1, 2, 1, 4, 3, 3},
            .same_option_total = {28, 28, 24, 20},
            .correct = "correctd",
            .mark = "MarkQa",
            .copy = "varQm",
            .submitted = "Locd",
            .total = "TotlExam4",
            .counter = "p",
            .option = with("", 1, "i"),
            .handler =
                [](int q, int k) {
                    // Question 14's letter is n, so the family rule would give Funni1; its
                    // handlers have the two letters the other way round, Funin1 to Funin4. The
                    // rest follow the rule, as Funci2 for question 3 and option 2.
                    return q == 14 ? "Funin" + std::to_string(k) : "Fun" + letters(q, 1) + "i" + std::to_string(k);
                },
            .chosen =
                [](int q, int k) {
                    // Question 9's letter is i, so the rule would give Pusii1; its flags have an
                    // underscore, Pus_ii1 to Pus_ii4. Its handlers stay regular, starting with
                    // Funii1, so the exception belongs here only.
                    return q == 9 ? "Pus_ii" + std::to_string(k) : "Pus" + letters(q, 1) + "i" + std::to_string(k);
                },
            .clip = "ex4_msg",
            .close = "exit_mc4",
            .next = "nxtBtn4",
            .prev = "prevBtn4",
            .nav_handlers = {"btnOver4", "btnOut4", "btn_Over4", "btn_Out4", "nxt4", "prv4"},
            .page_result = "cor4_",
            .help_icon = "IconQ4_",
            .help_popup = "help_mc4_",
            .help_hide = "hBtnQ4_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver",
            .help_in_review_only = false,
            .traces_page_3 = true,
            .grid = "button",
            .grid_handler = "button_show",
            .marker = "nf",
            .screen_result = "ik",
            .submit = "LocBtn4",
            .home = "iconHome4",
            .countdown = "TimeExam4",
            .report_panel = "report_txt4",
            .report_score = "nespa4",
            .report_student = "student4",
            .score_bar = "nespaBar4",
            .mark_mask = "markMask5",
            .swipe = "swipeGallery3",
            .shows_names = true,
            .screen_handlers = {"LockedMsg4", "Locked4", "LocbkedNo4", "homeMsgs4", "homeYes4", "homeNo4"},
            .close_handlers = {"exitMc4", "exit4"},
            .steps = {"moveGalleryLeft3", "moveGalleryRight3"},
        },
        {
            .exam = 5,
            .position = 125,
            .menu_button = "btn5",
            .key = {2, 3, 1, 4, 1, 4, 2, 2, 3, 4, 1, 4, 4, 1, 3, 2, 1, 2, 3, 4, 1, 1, 4, 2, 3},
            .same_option_total = {28, 24, 20, 28},
            .correct = "correctu",
            .mark = "MarkQu",
            .copy = "varQu",
            .submitted = "Locu",
            .total = "TotlExam5",
            .counter = "d",
            .option = with("item", 1, ""),
            .handler =
                [](int q, int k) {
                    // Question 12's letter is l. Its options 2 to 4 have Funliteml2 to Funliteml4,
                    // while option 1 falls through to the regular form, Funiteml1.
                    if (q == 12 && k > 1) return "Funliteml" + std::to_string(k);
                    // Question 14 differs for all four options, with Fuitemnn1 where the family
                    // would have Funitemn1. The spelling is the expected name itself, so tidying
                    // it would change what is tested.
                    if (q == 14) return "Fuitemnn" + std::to_string(k);
                    return "Funitem" + letters(q, 1) + std::to_string(k);
                },
            .chosen = with("Pusitem", 1, ""),
            .clip = "ex5_msg",
            .close = "exit_mc5",
            .next = "nxtBtn5",
            .prev = "prevBtn5",
            .nav_handlers = {"btnOver5", "btnOut5", "btn_Over5", "btn_Out5", "nxt5", "prv5"},
            .page_result = "cor5_",
            .help_icon = "IconQ5_",
            .help_popup = "help_mc5_",
            .help_hide = "hBtnQ5_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver1",
            .help_in_review_only = false,
            .traces_page_3 = true,
            .grid = "bto",
            .grid_handler = "bto_show",
            .marker = "nu",
            .screen_result = "t",
            .submit = "LocBtn5",
            .home = "iconHome5",
            .countdown = "TimeExam5",
            .report_panel = "report_txt5",
            .report_score = "nespa5",
            .report_student = "student5",
            .score_bar = "nespaBar5",
            .mark_mask = "markMask5",
            .swipe = "swipeGallery4",
            .shows_names = true,
            .screen_handlers = {"LockedMsg5", "Locked5", "LocbkedNo5", "homeMsgs5", "homeYes5", "homeNo5"},
            .close_handlers = {"exitMc5", "exit5"},
            .steps = {"moveGalleryLeft4", "moveGalleryRight4"},
        },
        {
            .exam = 6,
            .position = 134,
            .menu_button = "btn6",
            .key = {2, 3, 1, 3, 2, 1, 4, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 1, 4, 1, 1, 3, 2, 2},
            .same_option_total = {20, 24, 48, 8},
            .correct = "correct6_",
            .mark = "MarkQ6_",
            .copy = "",
            .submitted = "Loc6",
            .total = "TotlExam6",
            .counter = "f",
            .option = with("", 1, "_"),
            .handler = with("Fun", 1, "_"),
            .chosen = with("Pus", 1, "_"),
            .clip = "ex6_msg",
            .close = "exit_mc6",
            .next = "nxtBtn",
            .prev = "prevBtn",
            .nav_handlers = {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"},
            .page_result = "cor_",
            .help_icon = "IconQ6_",
            .help_popup = "help_mc6_",
            .help_hide = "hBtnQ6_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver1",
            .help_in_review_only = true,
            .traces_page_3 = false,
            .grid = "btnEx",
            .grid_handler = "btnEx_show",
            .marker = "q6_",
            .screen_result = "icons",
            .submit = "LocBtn6",
            .home = "iconHome6",
            .countdown = "TimeExam6",
            .report_panel = "report_txt6",
            .report_score = "nespa6",
            .report_student = "student6",
            .score_bar = "nespaBar6",
            .mark_mask = "markMask6",
            .swipe = "swipeGallery6",
            .shows_names = true,
            .screen_handlers = {"Locked6Msg", "Locked6", "LockedNo6", "homeMsgs6", "homeYes6", "homeNo6"},
            .close_handlers = {"exit6"},
            .steps = {"moveGalleryLeft6", "moveGalleryRight6"},
        },
        {
            .exam = 7,
            .position = 145,
            .menu_button = "btn7",
            .key = {3, 2, 4, 1, 3, 2, 4, 1, 4, 3, 3, 4, 1, 4, 1, 2, 3, 3, 4, 1, 3, 4, 1, 2, 4},
            .same_option_total = {24, 16, 28, 32},
            .correct = "correct7_",
            .mark = "MarkQ7_",
            .copy = "",
            .submitted = "Loc7",
            .total = "TotlExam7",
            .counter = "g",
            .option = with("", 2, "_"),
            .handler = with("Fun", 2, "_"),
            .chosen = with("Pus", 2, "_"),
            .clip = "ex7_msg",
            .close = "exit_mc7",
            .next = "nxtBtn",
            .prev = "prevBtn",
            .nav_handlers = {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"},
            .page_result = "cor7_",
            .help_icon = "IconQ7_",
            .help_popup = "help_mc7_",
            .help_hide = "hBtnQ7_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver1",
            .help_in_review_only = true,
            .traces_page_3 = false,
            .grid = "btnEx7_",
            .grid_handler = "btnEx7_show",
            .marker = "q7_",
            .screen_result = "icon7_",
            .submit = "LocBtn7",
            .home = "iconHome7",
            .countdown = "TimeExam7",
            .report_panel = "report_txt7",
            .report_score = "nespa7",
            .report_student = "student7",
            .score_bar = "nespaBar7",
            .mark_mask = "markMask7",
            .swipe = "swipeGallery7",
            .shows_names = true,
            .screen_handlers = {"Locked7Msg", "Locked7", "LockedNo7", "homeMsgs7", "homeYes7", "homeNo7"},
            .close_handlers = {"exit7"},
            .steps = {"moveGalleryLeft7", "moveGalleryRight7"},
        },
        {
            .exam = 8,
            .position = 155,
            .menu_button = "btn8",
            .key = {3, 1, 3, 2, 1, 3, 2, 1, 2, 4, 4, 3, 1, 1, 2, 3, 3, 2, 2, 3, 3, 2, 2, 4, 2},
            .same_option_total = {20, 36, 32, 12},
            .correct = "correct8_",
            .mark = "MarkQ8_",
            .copy = "",
            .submitted = "Loc8",
            .total = "TotlExam8",
            .counter = "s",
            .option = with("", 3, "_"),
            .handler = with("Fun", 3, "_"),
            .chosen = with("Pus", 3, "_"),
            .clip = "ex8_msg",
            .close = "exit_mc8",
            .next = "nxtBtn",
            .prev = "prevBtn",
            .nav_handlers = {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"},
            .page_result = "cor8_",
            .help_icon = "IconQ8_",
            .help_popup = "help_mc8_",
            .help_hide = "hBtnQ8_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver1",
            .help_in_review_only = true,
            .traces_page_3 = false,
            .grid = "btnEx8_",
            .grid_handler = "btnEx8_show",
            .marker = "q8_",
            .screen_result = "icon8_",
            .submit = "LocBtn8",
            .home = "iconHome8",
            .countdown = "TimeExam8",
            .report_panel = "report_txt8",
            .report_score = "nespa8",
            .report_student = "student8",
            .score_bar = "nespaBar8",
            .mark_mask = "markMask8",
            .swipe = "swipeGallery8",
            .shows_names = true,
            .screen_handlers = {"Locked8Msg", "Locked8", "LockedNo8", "homeMsgs8", "homeYes8", "homeNo8"},
            .close_handlers = {"exit8"},
            .steps = {"moveGalleryLeft8", "moveGalleryRight8"},
        },
        {
            .exam = 9,
            .position = 165,
            .menu_button = "btn9",
            .key = {2, 3, 2, 3, 2, 2, 3, 4, 3, 3, 2, 4, 3, 1, 1, 3, 1, 1, 3, 4, 3, 2, 3, 2, 4},
            .same_option_total = {16, 28, 40, 16},
            .correct = "correct9_",
            .mark = "MarkQ9_",
            .copy = "",
            .submitted = "Loc9",
            .total = "TotlExam9",
            .counter = "t",
            .option = with("", 4, "_"),
            .handler = with("Fun", 4, "_"),
            .chosen = with("Pus", 4, "_"),
            .clip = "ex9_msg",
            .close = "exit_mc9",
            .next = "nxtBtn",
            .prev = "prevBtn",
            .nav_handlers = {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"},
            .page_result = "cor9_",
            .help_icon = "IconQ9_",
            .help_popup = "help_mc9_",
            .help_hide = "hBtnQ9_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver1",
            .help_in_review_only = true,
            .traces_page_3 = false,
            .grid = "btnEx9_",
            .grid_handler = "btnEx9_show",
            .marker = "q9_",
            .screen_result = "icon9_",
            .submit = "LocBtn9",
            .home = "iconHome9",
            .countdown = "TimeExam9",
            .report_panel = "report_txt9",
            .report_score = "nespa9",
            .report_student = "student9",
            .score_bar = "nespaBar9",
            .mark_mask = "markMask9",
            .swipe = "swipeGallery9",
            .shows_names = true,
            .screen_handlers = {"Locked9Msg", "Locked9", "LockedNo9", "homeMsgs9", "homeYes9", "homeNo9"},
            .close_handlers = {"exit9"},
            .steps = {"moveGalleryLeft9", "moveGalleryRight9"},
        },
        {
            .exam = 10,
            .position = 176,
            .menu_button = "btn10",
            .key = {4, 2, 2, 2, 1, 4, 4, 3, 1, 2, 3, 3, 2, 4, 2, 2, 4, 2, 4, 1, 1, 3, 2, 3, 4},
            .same_option_total = {16, 36, 20, 28},
            .correct = "correct10_",
            .mark = "MarkQ10_",
            .copy = "",
            .submitted = "Loc10",
            .total = "TotlExam10",
            .counter = "e",
            .option = with("", 5, "_"),
            .handler = with("Fun", 5, "_"),
            .chosen = with("Pus", 5, "_"),
            .clip = "ex10_msg",
            .close = "exit_mc10",
            .next = "nxtBtn",
            .prev = "prevBtn",
            .nav_handlers = {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"},
            .page_result = "cor10_",
            .help_icon = "IconQ10_",
            .help_popup = "help_mc10_",
            .help_hide = "hBtnQ10_",
            .first_help_popup = "",
            .no_help = {},
            .first_help_handler = "sqrOver1",
            .help_in_review_only = true,
            .traces_page_3 = false,
            .grid = "btnEx10_",
            .grid_handler = "btnEx10_show",
            .marker = "q10_",
            .screen_result = "icon10_",
            .submit = "LocBtn10",
            .home = "iconHome10",
            .countdown = "TimeExam10",
            .report_panel = "report_txt10",
            .report_score = "nespa10",
            .report_student = "student10",
            .score_bar = "nespaBar10",
            .mark_mask = "markMask10",
            .swipe = "swipeGallery10",
            .shows_names = true,
            .screen_handlers = {"Locked10Msg", "Locked10", "LockedNo10", "homeMsgs10", "homeYes10", "homeNo10"},
            .close_handlers = {"exit10"},
            .steps = {"moveGalleryLeft10", "moveGalleryRight10"},
        },
    }};
    return cases;
}

// The number is not checked: exam 10 reads the last place, 9, while 0 or 11 would read outside the
// table.
inline const ExamCase& exam_case(int exam) { return exam_cases()[static_cast<std::size_t>(exam - 1)]; }

// As a pupil comes to an exam: from the home screen, sign in with both names
// through the name dialog, then the exam's menu button (exams 6 to 10 behind
// the menu's next page).
inline void sign_in_and_enter(testing_support::AppHarness& h, const ExamCase& c, std::string_view student = "Sara",
                              std::string_view teacher = "Omar") {
    // The harness must already be launched and at the home screen. A failed ASSERT leaves only
    // this helper, not the test that called it, so a caller that must stop there needs
    // ASSERT_NO_FATAL_FAILURE around the call or a check of HasFatalFailure. The macros also need
    // the helper to return void.
    ASSERT_EQ(h.position(), 73);
    ASSERT_TRUE(h.tap("login_mc").handled);
    h.type("msgLogin/txt_name", student);
    h.type("msgLogin/txt_tech", teacher);
    ASSERT_TRUE(h.tap("msgLogin/btnLogin").handled);
    // A handled tap alone does not prove the sign-in, as a missing name keeps the dialog open.
    // Without the sign-in, a tap on exam 1's menu button brings up logNameMsg instead.
    ASSERT_EQ(h.number("Log_txt"), 1.0);
    // The page is taken from the app's row because ExamCase has no field for it. One tap on
    // btn_next is enough only while the menu has two pages.
    if (app::exam_row(c.exam).menu.page > 1) {
        ASSERT_TRUE(h.tap("btn_next").handled);
    }
    ASSERT_TRUE(h.tap(c.menu_button).handled);
    // No frames are run after the tap, so the change of screen must be complete when the tap
    // returns.
    ASSERT_EQ(h.position(), c.position);
}

} // namespace exam_tests
