// The ten exams, one row each. Every name of an exam is here or follows from
// here by its family's rule (exams/exam_row.cpp); a name that breaks the rule is
// written in its row's irregular list, as it stands.
#include "exams/exam_row.h"

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Shared by the rows of exams 2 to 5; the other rows leave trace out, and their optional stays
// empty. Each row that names it holds its own copy of the struct, but the text pointer in those
// copies leads to the same string literal, which lives as long as the program. A change here
// therefore reaches four exams at once; an exam that needs a different page or text must be given
// a PageTrace of its own in its row.
constexpr PageTrace kPage3ReviewTrace{.page = 3, .text = "ssaa", .review_only = true};

// The designators must follow the order in which ExamRow declares its members, so a field moved
// there has to be moved in the rows too. A field left out takes its default from the struct: no
// copy means an empty prefix, and exam_names() then leaves the copy names empty; no no_help list
// means that all 25 questions have help. Text fields may be empty but not null, because the name
// builder makes strings of them and reads the first character of copy. A key list shorter than 25
// still compiles and leaves zeros at its end, which are no option from 1 to 4.
std::array<ExamRow, kExams> make_rows() {
    // The numbers inside the names follow no single rule, so do not derive them from the exam
    // number. Exam 3 has TimeExam3 but TotlExam2, swipeGallery2 and markMask4; exam 5 has
    // swipeGallery4, while exam 6 has swipeGallery6. From exam 6 on the digit also moves:
    // LockedMsg5, then Locked6Msg. Positions are uneven as well: 125, 134, 145. An item name alone
    // does not tell the exam, since exams 1 and 6 to 10 share the empty nav_suffix and thus
    // nxtBtn. Menu slots run on across the pages, 0 to 4 and then 5 to 9, because page 2 keeps
    // showing the buttons of page 1.
    return {{
        {
            .exam = 1, .menu = {.page = 1, .slot = 0}, .position = 85, .label = {"exam1"},
            .correct = "correct", .mark = "MarkQ", .submitted = "Loc", .total = "TotlExam", .counter = "i",
            .key = {2, 1, 3, 1, 1, 4, 2, 1, 3, 3, 2, 4, 1, 2, 1, 1, 2, 4, 3, 1, 2, 4, 2, 1, 2},
            .clip_instance = "ex1_msg", .clip_class = "Symbol2ssss_326",
            .option = {}, // a1 .. y4
            .page_result = "cor", .help_icon = "IconQ1_", .help_popup = "helpMc", .help_hide = "hBtnQ1_",
            .no_help = {24},
            .nav_suffix = "", .close_button = "exit_mc",
            // Question 1's popup carries no number.
            .irregular = {{.question = 1, .help_popup = "helpMc"}},
            .countdown = "TimeExam1", .anchor = "P1", .grid = "bt", .grid_handler = "bt_show", .marker = "N",
            .screen_result = "RL", .submit_button = "LocBtn", .home_button = "iconHome", .report_panel = "report_txt",
            .report_score = "nespa", .report_student = "student", .score_bar = "nespaBar", .mark_mask = "markMask2",
            .confirm_show = "LockedMsg", .submission = "Locked", .confirm_no = "LockedNo",
            .leave_show = "homeMsgs", .leave_yes = "homeYes", .leave_no = "homeNo",
            .close_handlers = {{"exitMc"}},
            .swipe = "swipeGallery", .step_prev = "moveGalleryLeft", .step_next = "moveGalleryRight",
        },
        {
            .exam = 2, .menu = {.page = 1, .slot = 1}, .position = 95, .label = {"exam2"},
            .correct = "correctb", .mark = "MarkQr", .copy = "varQr", .submitted = "Locb", .total = "TotlExam1",
            .counter = "h",
            .key = {4, 2, 4, 1, 3, 1, 4, 3, 1, 4, 3, 2, 3, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 4, 3},
            .clip_instance = "ex2_msg", .clip_class = "ex2gdf_595",
            .option = {.letters = 2}, // aa1 .. yy4
            .page_result = "cor2_", .help_icon = "IconQ2_", .help_popup = "help_mc2_", .help_hide = "hBtnQ2_",
            .no_help = {10, 23, 24, 25},
            .nav_suffix = "1", .close_button = "exit_mc2", .first_page_next = FirstPageNext::Shown,
            .trace = kPage3ReviewTrace,
            .countdown = "TimeExam2", .anchor = "P2", .grid = "btn", .grid_handler = "btn_show", .marker = "nm",
            .screen_result = "ic", .submit_button = "LocBtn1", .home_button = "iconHome1",
            .report_panel = "report_txt1", .report_score = "nespa1", .report_student = "student1",
            .score_bar = "nespaBar1", .mark_mask = "markMask3",
            .confirm_show = "LockedMsg1", .submission = "Locked1", .confirm_no = "LocbkedNo1",
            .leave_show = "homeMsgs1", .leave_yes = "homeYes1", .leave_no = "homeNo1",
            // The close button carries two handlers: the first only hides.
            .close_handlers = {{"exitMc2", false}, {"exitMc1"}},
            .swipe = "swipeGallery1", .step_prev = "moveGalleryLeft1", .step_next = "moveGalleryRight1",
            .shows_names = true,
        },
        {
            .exam = 3, .menu = {.page = 1, .slot = 2}, .position = 105, .label = {"exam3"},
            .correct = "correctc", .mark = "MarkQt", .copy = "varQn", .submitted = "Locc", .total = "TotlExam2",
            .counter = "l",
            .key = {4, 3, 1, 2, 1, 2, 4, 2, 3, 3, 3, 1, 1, 2, 1, 2, 1, 2, 2, 3, 1, 3, 2, 3, 1},
            .clip_instance = "ex3_msg", .clip_class = "Symbol1ffaaa_743",
            .option = {.letters = 3}, // aaa1 .. yyy4
            .page_result = "cor3_", .help_icon = "IconQ3_", .help_popup = "help_mc3_", .help_hide = "hBtnQ3_",
            .no_help = {14, 15},
            .nav_suffix = "2", .close_button = "exit_mc3", .first_page_next = FirstPageNext::Shown,
            .trace = kPage3ReviewTrace,
            .countdown = "TimeExam3", .anchor = "P3", .grid = "b", .grid_handler = "b_show", .marker = "nb",
            .screen_result = "io", .submit_button = "LocBtn2", .home_button = "iconHome2",
            .report_panel = "report_txt2", .report_score = "nespa2", .report_student = "student2",
            .score_bar = "nespaBar2", .mark_mask = "markMask4",
            .confirm_show = "LockedMsg2", .submission = "Locked2", .confirm_no = "LocbkedNo2",
            .leave_show = "homeMsgs2", .leave_yes = "homeYes2", .leave_no = "homeNo2",
            .close_handlers = {{"exitMc3"}, {"exit3"}},
            .swipe = "swipeGallery2", .step_prev = "moveGalleryLeft2", .step_next = "moveGalleryRight2",
            .shows_names = true,
        },
        {
            .exam = 4, .menu = {.page = 1, .slot = 3}, .position = 115, .label = {"exam4"},
            .correct = "correctd", .mark = "MarkQa", .copy = "varQm", .submitted = "Locd", .total = "TotlExam4",
            .counter = "p",
            .key = {4, 4, 1, 2, 3, 3, 2, 2, 1, 4, 3, 1, 2, 3, 4, 2, 1, 1, 2, 1, 2, 1, 4, 3, 3},
            .clip_instance = "ex4_msg", .clip_class = "Symbol1ssssssssssssssssss_897",
            .option = {.after = "i"}, // ai1 .. yi4
            .page_result = "cor4_", .help_icon = "IconQ4_", .help_popup = "help_mc4_", .help_hide = "hBtnQ4_",
            .nav_suffix = "4", .close_button = "exit_mc4", .first_page_next = FirstPageNext::Shown,
            .trace = kPage3ReviewTrace,
            .irregular =
                {
                    // The rule would give exam 2's Pusii1 .. Pusii4.
                    {.question = 9, .chosen = {"Pus_ii1", "Pus_ii2", "Pus_ii3", "Pus_ii4"}},
                    // The options stay ni1 .. ni4.
                    {.question = 14, .handlers = {"Funin1", "Funin2", "Funin3", "Funin4"}},
                },
            .countdown = "TimeExam4", .anchor = "P4", .grid = "button", .grid_handler = "button_show",
            .marker = "nf", .screen_result = "ik", .submit_button = "LocBtn4", .home_button = "iconHome4",
            .report_panel = "report_txt4", .report_score = "nespa4", .report_student = "student4",
            .score_bar = "nespaBar4", .mark_mask = "markMask5",
            .confirm_show = "LockedMsg4", .submission = "Locked4", .confirm_no = "LocbkedNo4",
            .leave_show = "homeMsgs4", .leave_yes = "homeYes4", .leave_no = "homeNo4",
            .close_handlers = {{"exitMc4"}, {"exit4"}},
            .swipe = "swipeGallery3", .step_prev = "moveGalleryLeft3", .step_next = "moveGalleryRight3",
            .shows_names = true,
        },
        {
            .exam = 5, .menu = {.page = 1, .slot = 4}, .position = 125, .label = {"exam5"},
            .correct = "correctu", .mark = "MarkQu", .copy = "varQu", .submitted = "Locu", .total = "TotlExam5",
            .counter = "d",
            .key = {2, 3, 1, 4, 1, 4, 2, 2, 3, 4, 1, 4, 4, 1, 3, 2, 1, 2, 3, 4, 1, 1, 4, 2, 3},
            .clip_instance = "ex5_msg", .clip_class = "SymbolExam5_1095",
            .option = {.before = "item"}, // itema1 .. itemy4
            .page_result = "cor5_", .help_icon = "IconQ5_", .help_popup = "help_mc5_", .help_hide = "hBtnQ5_",
            .first_help_numbered = true,
            .nav_suffix = "5", .close_button = "exit_mc5", .first_page_next = FirstPageNext::Shown,
            .trace = kPage3ReviewTrace,
            .irregular =
                {
                    {.question = 12, .handlers = {nullptr, "Funliteml2", "Funliteml3", "Funliteml4"}},
                    {.question = 14, .handlers = {"Fuitemnn1", "Fuitemnn2", "Fuitemnn3", "Fuitemnn4"}},
                },
            .countdown = "TimeExam5", .anchor = "P5", .grid = "bto", .grid_handler = "bto_show", .marker = "nu",
            .screen_result = "t", .submit_button = "LocBtn5", .home_button = "iconHome5",
            .report_panel = "report_txt5", .report_score = "nespa5", .report_student = "student5",
            .score_bar = "nespaBar5",
            .mark_mask = "markMask5", // the same name as exam 4's
            .confirm_show = "LockedMsg5", .submission = "Locked5", .confirm_no = "LocbkedNo5",
            .leave_show = "homeMsgs5", .leave_yes = "homeYes5", .leave_no = "homeNo5",
            .close_handlers = {{"exitMc5"}, {"exit5"}},
            .swipe = "swipeGallery4", .step_prev = "moveGalleryLeft4", .step_next = "moveGalleryRight4",
            .shows_names = true, .hides_exit_clip = true,
        },
        {
            .exam = 6, .menu = {.page = 2, .slot = 5}, .position = 134, .label = {"exam6"},
            .correct = "correct6_", .mark = "MarkQ6_", .submitted = "Loc6", .total = "TotlExam6", .counter = "f",
            .key = {2, 3, 1, 3, 2, 1, 4, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 1, 4, 1, 1, 3, 2, 2},
            .clip_instance = "ex6_msg", .clip_class = "exam6a_1233",
            .option = {.joiner = "_"}, // a_1 .. y_4
            .page_result = "cor_", .help_icon = "IconQ6_", .help_popup = "help_mc6_", .help_hide = "hBtnQ6_",
            .first_help_numbered = true, .help_icon_clips = true, .help_mode = HelpShown::ReviewOnly,
            .nav_suffix = "", .close_button = "exit_mc6",
            .countdown = "TimeExam6", .anchor = "P6", .grid = "btnEx", .grid_handler = "btnEx_show",
            .marker = "q6_", .screen_result = "icons", .submit_button = "LocBtn6", .home_button = "iconHome6",
            .report_panel = "report_txt6", .report_score = "nespa6", .report_student = "student6",
            .score_bar = "nespaBar6", .mark_mask = "markMask6",
            .confirm_show = "Locked6Msg", .submission = "Locked6", .confirm_no = "LockedNo6",
            .leave_show = "homeMsgs6", .leave_yes = "homeYes6", .leave_no = "homeNo6",
            .close_handlers = {{"exit6"}},
            .swipe = "swipeGallery6", .step_prev = "moveGalleryLeft6", .step_next = "moveGalleryRight6",
            .shows_names = true, .hides_exit_clip = true,
        },
        {
            .exam = 7, .menu = {.page = 2, .slot = 6}, .position = 145, .label = {"exam7"},
            .correct = "correct7_", .mark = "MarkQ7_", .submitted = "Loc7", .total = "TotlExam7", .counter = "g",
            .key = {3, 2, 4, 1, 3, 2, 4, 1, 4, 3, 3, 4, 1, 4, 1, 2, 3, 3, 4, 1, 3, 4, 1, 2, 4},
            .clip_instance = "ex7_msg", .clip_class = "SymbolExam7_1743",
            .option = {.letters = 2, .joiner = "_"}, // aa_1 .. yy_4
            .page_result = "cor7_", .help_icon = "IconQ7_", .help_popup = "help_mc7_", .help_hide = "hBtnQ7_",
            .first_help_numbered = true, .help_icon_clips = true, .help_mode = HelpShown::ReviewOnly,
            .nav_suffix = "", .close_button = "exit_mc7",
            .countdown = "TimeExam7", .anchor = "P7", .grid = "btnEx7_", .grid_handler = "btnEx7_show",
            .marker = "q7_", .screen_result = "icon7_", .submit_button = "LocBtn7", .home_button = "iconHome7",
            .report_panel = "report_txt7", .report_score = "nespa7", .report_student = "student7",
            .score_bar = "nespaBar7", .mark_mask = "markMask7",
            .confirm_show = "Locked7Msg", .submission = "Locked7", .confirm_no = "LockedNo7",
            .leave_show = "homeMsgs7", .leave_yes = "homeYes7", .leave_no = "homeNo7",
            .close_handlers = {{"exit7"}},
            .swipe = "swipeGallery7", .step_prev = "moveGalleryLeft7", .step_next = "moveGalleryRight7",
            .shows_names = true, .hides_exit_clip = true,
        },
        {
            .exam = 8, .menu = {.page = 2, .slot = 7}, .position = 155, .label = {"exam8"},
            .correct = "correct8_", .mark = "MarkQ8_", .submitted = "Loc8", .total = "TotlExam8", .counter = "s",
            .key = {3, 1, 3, 2, 1, 3, 2, 1, 2, 4, 4, 3, 1, 1, 2, 3, 3, 2, 2, 3, 3, 2, 2, 4, 2},
            .clip_instance = "ex8_msg", .clip_class = "SymbolExam8_2128",
            .option = {.letters = 3, .joiner = "_"}, // aaa_1 .. yyy_4
            .page_result = "cor8_", .help_icon = "IconQ8_", .help_popup = "help_mc8_", .help_hide = "hBtnQ8_",
            .first_help_numbered = true, .help_icon_clips = true, .help_mode = HelpShown::ReviewOnly,
            .nav_suffix = "", .close_button = "exit_mc8",
            .countdown = "TimeExam8", .anchor = "P8", .grid = "btnEx8_", .grid_handler = "btnEx8_show",
            .marker = "q8_", .screen_result = "icon8_", .submit_button = "LocBtn8", .home_button = "iconHome8",
            .report_panel = "report_txt8", .report_score = "nespa8", .report_student = "student8",
            .score_bar = "nespaBar8", .mark_mask = "markMask8",
            .confirm_show = "Locked8Msg", .submission = "Locked8", .confirm_no = "LockedNo8",
            .leave_show = "homeMsgs8", .leave_yes = "homeYes8", .leave_no = "homeNo8",
            .close_handlers = {{"exit8"}},
            .swipe = "swipeGallery8", .step_prev = "moveGalleryLeft8", .step_next = "moveGalleryRight8",
            .shows_names = true, .hides_exit_clip = true,
        },
        {
            .exam = 9, .menu = {.page = 2, .slot = 8}, .position = 165, .label = {"exam9"},
            .correct = "correct9_", .mark = "MarkQ9_", .submitted = "Loc9", .total = "TotlExam9", .counter = "t",
            .key = {2, 3, 2, 3, 2, 2, 3, 4, 3, 3, 2, 4, 3, 1, 1, 3, 1, 1, 3, 4, 3, 2, 3, 2, 4},
            .clip_instance = "ex9_msg",
            .clip_class = "SymbolExam10_2486", // its digits are not the exam number: this is exam 9
            .option = {.letters = 4, .joiner = "_"}, // aaaa_1 .. yyyy_4
            .page_result = "cor9_", .help_icon = "IconQ9_", .help_popup = "help_mc9_", .help_hide = "hBtnQ9_",
            .first_help_numbered = true, .help_icon_clips = true, .help_mode = HelpShown::ReviewOnly,
            .nav_suffix = "", .close_button = "exit_mc9",
            .countdown = "TimeExam9", .anchor = "P9", .grid = "btnEx9_", .grid_handler = "btnEx9_show",
            .marker = "q9_", .screen_result = "icon9_", .submit_button = "LocBtn9", .home_button = "iconHome9",
            .report_panel = "report_txt9", .report_score = "nespa9", .report_student = "student9",
            .score_bar = "nespaBar9", .mark_mask = "markMask9",
            .confirm_show = "Locked9Msg", .submission = "Locked9", .confirm_no = "LockedNo9",
            .leave_show = "homeMsgs9", .leave_yes = "homeYes9", .leave_no = "homeNo9",
            .close_handlers = {{"exit9"}},
            .swipe = "swipeGallery9", .step_prev = "moveGalleryLeft9", .step_next = "moveGalleryRight9",
            .shows_names = true, .hides_exit_clip = true,
        },
        {
            .exam = 10, .menu = {.page = 2, .slot = 9}, .position = 176, .label = {"exam10"},
            .correct = "correct10_", .mark = "MarkQ10_", .submitted = "Loc10", .total = "TotlExam10",
            .counter = "e",
            .key = {4, 2, 2, 2, 1, 4, 4, 3, 1, 2, 3, 3, 2, 4, 2, 2, 4, 2, 4, 1, 1, 3, 2, 3, 4},
            .clip_instance = "ex10_msg", .clip_class = "SymbolExam10copy_2918",
            .option = {.letters = 5, .joiner = "_"}, // aaaaa_1 .. yyyyy_4
            .page_result = "cor10_", .help_icon = "IconQ10_", .help_popup = "help_mc10_",
            .help_hide = "hBtnQ10_",
            .first_help_numbered = true, .help_icon_clips = true, .help_mode = HelpShown::ReviewOnly,
            .nav_suffix = "", .close_button = "exit_mc10",
            .countdown = "TimeExam10", .anchor = "P10", .grid = "btnEx10_", .grid_handler = "btnEx10_show",
            .marker = "q10_", .screen_result = "icon10_", .submit_button = "LocBtn10",
            .home_button = "iconHome10", .report_panel = "report_txt10", .report_score = "nespa10",
            .report_student = "student10", .score_bar = "nespaBar10", .mark_mask = "markMask10",
            .confirm_show = "Locked10Msg", .submission = "Locked10", .confirm_no = "LockedNo10",
            .leave_show = "homeMsgs10", .leave_yes = "homeYes10", .leave_no = "homeNo10",
            .close_handlers = {{"exit10"}},
            .swipe = "swipeGallery10", .step_prev = "moveGalleryLeft10", .step_next = "moveGalleryRight10",
            .shows_names = true, .hides_exit_clip = true,
        },
    }};
}

} // namespace

// The one source of the rows: exam_row() picks a single row from it, and exam_names() walks it to
// build the names. The row for an exam stands at index exam - 1, so exam 1 is at 0 and exam 10 at
// 9. The table is made on the first call rather than at program start, so code that runs during
// the initialisation of other static objects can call this without depending on the order in which
// source files are initialised.
const std::array<ExamRow, kExams>& exam_rows() {
    // The lambda is called on the spot, so the static is bound only to a table that has passed the
    // check, and later calls skip both the building and the check. The language makes other
    // threads wait while the first one initialises a local static, so no caller sees half a table.
    // Nothing inside the lambda may call exam_rows(), exam_row() or exam_names(): that would enter
    // this initialisation again while it is still running, which is undefined behaviour.
    static const std::array<ExamRow, kExams> rows = [] {
        // The loop compares each row's own exam number with its place and stops at the first
        // mismatch. With the rows of exams 4 and 5 swapped, index 3 holds exam 5 where 4 is
        // expected, and the message reads: row 4 holds exam 5. With the row of exam 6 deleted,
        // exam 7 moves up and row 6 is reported. Passing also proves that the numbers are 1 to 10
        // without repeats, which exam_names() relies on when it uses row.exam - 1 as an unchecked
        // index. Only the numbers are compared: a wrong key, name or position goes unnoticed here.
        std::array<ExamRow, kExams> r = make_rows();
        // A row left out of the list above would stand as an empty exam 0.
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].exam != static_cast<int>(i) + 1) {
                // The index counts from 0, so 1 is added to print the row as a person would count
                // it in the list. The second number is what the row claims to be; a 0 there means
                // that the list is shorter than kExams and this place was filled with defaults.
                // The line has to be written before the abort below, which gives no further chance
                // to report; standard error is not fully buffered, so it does not wait there for a
                // flush.
                std::fprintf(stderr, "exam rows: row %zu holds exam %d\n", i + 1, r[i].exam);
                // Ends the process instead of throwing. An exception leaving this initialiser
                // would leave the static unset, and the next call would build and check the same
                // rows again, so a caller that caught it could carry on without a table. A wrong
                // order can only come from an edit to the list, never from input, and it shows on
                // the first use of the rows, whichever exam was asked for.
                std::abort();
            }
        // The local array is either built in place or moved out, so the vectors inside the rows
        // need no second copy. The text fields are pointers to string literals and stay valid
        // whatever happens to the array that carried them. From here on the table is const.
        return r;
    }();
    // Callers get the table itself, not a copy, and may keep references to its rows while the
    // program runs. Since nothing changes the rows after this point, threads can read them without
    // a lock.
    return rows;
}

} // namespace app
