#include "artwork/artwork.h"
#include "artwork/faces.h"
#include "artwork/home_intro.h"
#include "artwork/home_layout.h"
#include "exams/exam_row.h"

namespace artwork {

using namespace faces;
namespace words = layout::words;

void add_home_looks(plat::LookBook& book) {
    // The intro: a title that grows and fades in on a calm background.
    {
        plat::Face bg;
        bg.shape = plat::Shape::Rect;
        bg.fill = palette::kBackground;
        book.add("intro/bg", one(bg));
        for (int s = 0; s < kIntroStages; ++s) {
            const double f = (s + 1.0) / kIntroStages;
            plat::Face title = text(words::kIntroTitle, palette::kTitle * (1.0 + f), with_alpha(palette::kPrimary, f));
            title.bold = true;
            book.add(intro_stage_look(s), one(title));
        }
        book.add("intro/subtitle", one(text(words::kIntroSubtitle, palette::kBody, palette::kMutedInk)));
    }

    // The home screen.
    {
        plat::Face bg;
        bg.shape = plat::Shape::Rect;
        bg.fill = palette::kBackground;
        book.add("home/bg", one(bg));
        plat::Face title = text(words::kTitle, palette::kTitle * 1.3, palette::kPrimary);
        title.bold = true;
        book.add("home/title", one(title));
        for (const app::ExamRow& row : app::exam_rows()) {
            plat::Face b = button(layout::exam_button_label(row.exam));
            b.font_size = palette::kSmall;
            b.padding = {3, 6, 3, 6};
            b.radius = 20;
            book.add("home/" + app::exam_names(row.exam).menu_button, one(b));
        }
        // The page buttons: the dimmed one marks the page shown, its words still readable.
        for (auto [key, label] : {std::pair{"home/btn_next", words::kNext}, std::pair{"home/btn_prev", words::kPrev}}) {
            plat::Face b = button(label, {0.93, 0.96, 1, 1}, palette::kDeepPrimary);
            b.stroke = palette::kPrimary;
            b.stroke_width = 3;
            b.text_opacity_floor = 1;
            book.add(key, one(b));
        }
        book.add("home/login_mc", one(button(words::kLogin, palette::kRight)));
        book.add("home/logout_mc", one(secondary(words::kLogout)));
        plat::Face shown_name = text({}, palette::kBody, palette::kInk, plat::TextAlign::Start);
        shown_name.single_line = true;
        shown_name.min_font_size = palette::kSmall; // a long name shrinks a little before it is cut
        book.add("home/Login_name", one(shown_name));
        book.add("home/exitButton_mc", one(button(words::kExit, palette::kWrong)));
        book.add("home/icon2", one(secondary(words::kClose)));
        book.add("home/btnToy", one(button(words::kToy, palette::kAccentDeep)));
        book.add("home/sign_in_first", one(dialog_message(words::kSignInFirst)));
        plat::Look toy;
        for (int f = 1; f <= 12; ++f)
            toy.faces.push_back(panel(with_alpha(palette::kPanel, f == 1 ? 1.0 : std::min(1.0, 0.3 + f / 12.0))));
        book.add("home/toy", toy);
    }

    // The name dialog and the logout and quit confirmations.
    {
        plat::Face title = text(words::kNameTitle, palette::kBody * 1.15);
        title.bold = true;
        book.add("names/title", one(title));
        book.add("names/student_label", one(text(words::kStudent, palette::kBody, palette::kInk, plat::TextAlign::Start)));
        book.add("names/teacher_label", one(text(words::kTeacher, palette::kBody, palette::kInk, plat::TextAlign::Start)));
        // A name field holds one line that scrolls, inside a margin.
        plat::Face field = panel(palette::kPanel);
        field.stroke = palette::kMutedInk;
        field.radius = 8;
        field.align = plat::TextAlign::Start;
        field.ink = palette::kInk;
        field.single_line = true;
        field.padding = {14, 0, 14, 0};
        // Frame 2: the name that a refused sign-in found missing, edged in red.
        plat::Face missing = field;
        missing.stroke = palette::kWrong;
        missing.stroke_width = 3;
        missing.fill = {1, 0.95, 0.95, 1};
        book.add("names/field", plat::Look{{field, missing}});
        // A hint begins a little after the caret's place at the field's start,
        // so the blinking caret never stands over its first letter.
        for (auto [key, hint] : {std::pair{"names/ok1", words::kStudentHint}, std::pair{"names/ok2", words::kTeacherHint}}) {
            plat::Face f = text(hint, palette::kSmall, palette::kMutedInk, plat::TextAlign::Start);
            f.single_line = true;
            f.padding = {14, 0, 26, 0};
            book.add(key, one(f));
        }
        plat::Look ta;
        for (std::string_view line : {words::kMissingName, words::kMissingStudent, words::kMissingTeacher}) {
            plat::Face f = text(line, palette::kSmall * 1.1, palette::kWrong);
            f.bold = true;
            ta.faces.push_back(f);
        }
        book.add("names/ta", ta);
        book.add("names/btnLogin", one(button(words::kSignIn)));
        book.add("names/btnCancle", one(secondary(words::kCancel)));
        book.add("names/ask_logout", one(dialog_message(words::kAskLogout)));
        book.add("quit/ask", one(dialog_message(words::kAskQuit)));
    }
}

} // namespace artwork
