/*
 * Fills the look book with what the screens share: the hover and focus highlights, the dialogs,
 * the music and save buttons, the exit clip and the pictured guide. add_common_looks is the way
 * in; it takes a face from the builders in faces.h or from the small ones here, adjusts it and
 * adds it under a string key. The guide is made in two steps: guide() pairs a sentence with badges
 * placed by at(), then add_common_looks turns each pair into a page and a position label. Nothing
 * is kept between calls except what goes into the book.
 */
#include <array>

#include "artwork/artwork.h"
#include "artwork/faces.h"
#include "artwork/home_layout.h"

namespace artwork {

using namespace faces;
namespace words = layout::words;

namespace {

using plat::Badge;
using plat::Side;

// Pieces of the guide's pictures, in the slide's own coordinates (700x220).
Badge at(double x, double y, double w, double h, plat::Face f) {
    // Side::Left makes x count from the page's left edge, unlike the notice's tick below, which
    // counts from the right. Each call makes its own Face; copying the Badge later shares that
    // Face, so a copy may be moved freely but its face should not be changed through it.
    return Badge{Side::Left, x, y, w, h, std::make_shared<plat::Face>(std::move(f))};
}
plat::Face small_button(std::string_view label, plat::Color fill = palette::kPrimary,
                        plat::Color ink = palette::kPrimaryInk) {
    // Starts from the same builder as the real buttons, so a change of style there reaches the
    // guide's pictures too; just the lettering is reduced to fit.
    plat::Face f = button(label, fill, ink);
    f.font_size = palette::kSmall;
    return f;
}
plat::Face small_secondary(std::string_view label) {
    plat::Face f = secondary(label);
    f.font_size = palette::kSmall;
    return f;
}
plat::Face tile(std::string_view number, bool answered) {
    // An answered tile turns pale and takes dark ink, because the white-on-blue pairing of an
    // unanswered one would be hard to read on it. The slide about fading tiles shows both states
    // side by side.
    plat::Face f = button(number, answered ? plat::Color{0.62, 0.70, 0.81, 1} : palette::kDeepPrimary,
                          answered ? palette::kInk : palette::kPrimaryInk);
    f.font_size = palette::kSmall;
    f.radius = 8;
    return f;
}
plat::Face ring() {
    plat::Face f;
    f.shape = plat::Shape::Ellipse;
    // Zero alpha leaves the middle open, so whatever the ring circles stays visible. Callers make
    // the ring's box larger than its target: the login button at 240,40 sized 220x56 gets a ring
    // at 226,30 sized 248x76, which is 14 wider at each side and 10 at top and bottom.
    f.fill = {0, 0, 0, 0};
    f.stroke = palette::kAccentDeep;
    f.stroke_width = 4;
    return f;
}
// The report's green score bar, or the countdown's blue time bar, filled from
// the right as on the screens.
plat::Face bar(double filled, plat::Color fill = palette::kRight) {
    plat::Face f;
    f.shape = plat::Shape::RoundRect;
    f.radius = 8;
    f.fill = fill;
    // The unfilled part is the same colour at 15 percent, so passing another fill recolours both
    // parts together.
    f.track = with_alpha(fill, 0.15);
    // A fraction from 0 to 1, not a percentage: 0.8 stands for the score of 80 on the report
    // slide.
    f.progress = filled;
    f.fill_from = plat::Side::Right;
    return f;
}
plat::Face option_bar(std::string_view label, plat::Color stroke, double width, plat::Color fill = palette::kPanel,
                      plat::Insets padding = {}) {
    plat::Face f = panel(fill);
    // Padding moves the label away from something laid over the bar. The last slide passes 14 at
    // the bottom because its bar ends at y 88 while the small button over it starts at y 72.
    f.padding = padding;
    f.stroke = stroke;
    f.stroke_width = width;
    f.radius = 10;
    f.label = std::string(label);
    f.ink = palette::kInk;
    f.font_size = palette::kSmall;
    return f;
}

// The sentence is a view, so it must point at text that outlives the slide, as the literals in
// guide() do.
struct Slide {
    std::string_view sentence;
    std::vector<Badge> picture;
};

// The guide: signing in, opening a question, answering, submitting, reading
// the report. One picture and one sentence a slide.
std::vector<Slide> guide() {
    using namespace palette;
    // The order here is the page order, and the length is the total shown on each page. Pictures
    // must end above y 156, where the sentence is placed later; the lowest, the confirmation
    // panel, ends at 10 + 136 = 146. Numbered buttons and tiles run right to left, so 1 has the
    // largest x in its row.
    return {
        {"اضغط «تسجيل الدخول» في أعلى الشاشة الرئيسية",
         {at(240, 40, 220, 56, small_button(words::kLogin, kRight)), at(226, 30, 248, 76, ring())}},
        {"اكتب اسم الطالب واسم المعلم ثم اضغط «دخول»",
         {at(330, 20, 230, 44, option_bar({}, kPanelBorder, 2)), at(570, 20, 110, 44, text(words::kStudent, kSmall)),
          at(330, 76, 230, 44, option_bar({}, kFocus, 3)), at(570, 76, 110, 44, text(words::kTeacher, kSmall)),
          at(150, 48, 140, 48, small_button(words::kSignIn))}},
        {"اختر اختباراً من أزرار الاختبارات العشرة",
         {at(100, 44, 92, 60, small_button("5")), at(202, 44, 92, 60, small_button("4")),
          at(304, 44, 92, 60, small_button("3")), at(406, 44, 92, 60, small_button("2")),
          at(508, 44, 92, 60, small_button("1")), at(496, 32, 116, 84, ring())}},
        {"اضغط رقم السؤال في الشبكة لتفتح صفحته",
         {at(190, 30, 56, 48, tile("5", false)), at(256, 30, 56, 48, tile("4", false)),
          at(322, 30, 56, 48, tile("3", false)), at(388, 30, 56, 48, tile("2", false)),
          at(454, 30, 56, 48, tile("1", false)), at(190, 88, 56, 48, tile("10", false)),
          at(256, 88, 56, 48, tile("9", false)), at(322, 88, 56, 48, tile("8", false)),
          at(388, 88, 56, 48, tile("7", false)), at(454, 88, 56, 48, tile("6", false)), at(444, 22, 76, 64, ring())}},
        {"انتقل بين الأسئلة بزرّي «التالي» و«السابق» أو اسحب الصفحة",
         {at(150, 50, 150, 52, small_button("التالي ←", kPageTurn, kInk)),
          at(400, 50, 150, 52, small_button("→ السابق", kPageTurn, kInk)),
          at(315, 50, 70, 52, text("⇄", 36, kDeepPrimary))}},
        {"اضغط الخيار الذي تراه صحيحاً",
         {at(150, 14, 400, 38, option_bar("الخيار الأول", kPanelBorder, 2)),
          at(150, 60, 400, 38, option_bar("الخيار الثاني", kAccentDeep, 5, kAccentTint)),
          at(150, 106, 400, 38, option_bar("الخيار الثالث", kPanelBorder, 2))}},
        {"يبهت مربع السؤال بعد أن تجيب عنه",
         {at(200, 44, 64, 56, tile("3", false)), at(280, 44, 64, 56, tile("2", true)), at(360, 44, 64, 56, tile("1", true)),
          at(440, 50, 120, 44, text("أجبت", kSmall, kMutedInk)), at(80, 50, 120, 44, text("لم تجب", kSmall, kMutedInk))}},
        {"راقب الوقت: لكل اختبار ثلاثون دقيقة",
         {at(230, 30, 240, 64, option_bar("30:00", kPanelBorder, 2)), at(230, 104, 240, 14, bar(0.8, kPrimary))}},
        {"إن ظهر زر «؟» فاضغطه لترى تلميحاً",
         {at(470, 40, 64, 64, button("؟", kPrimary)), at(180, 30, 260, 84, option_bar("تلميح", kAccentDeep, 3, kAccentTint))}},
        {"عندما تنتهي اضغط «تسليم الاختبار»",
         {at(230, 44, 240, 60, small_button("تسليم الاختبار")), at(216, 32, 268, 84, ring())}},
        {"أكّد التسليم بزر «نعم»، ولا يمكنك تغيير إجاباتك بعده",
         {at(190, 10, 320, 136, panel()), at(370, 78, 110, 48, small_button(words::kYes)),
          at(220, 78, 110, 48, small_secondary(words::kNo)),
          at(210, 20, 280, 48, text("هل تريد التسليم؟", kSmall))}},
        {"يعرض التقرير درجتك من 100 وشريطاً يمثلها",
         {at(280, 4, 140, 96, text("80", 56, kPrimary)), at(150, 110, 400, 22, bar(0.8))}},
        {"العلامة ✓ تعني إجابة صحيحة والعلامة ✗ تعني إجابة خاطئة",
         {at(390, 44, 60, 60, button("✓", kRight)), at(250, 44, 60, 60, button("✗", kWrong))}},
        {"افتح أي سؤال لترى الإجابة الصحيحة، ثم احفظ صورة النتيجة",
         {at(260, 24, 420, 64, option_bar("الخيار الثاني", kRight, 5, kRightTint, {0, 0, 0, 14})),
          at(270, 72, 170, 34, small_button("الإجابة الصحيحة", kRight)),
          at(30, 32, 200, 48, small_button(words::kSave))}},
    };
}

} // namespace

// Looks are found by key, so a key renamed here must be renamed wherever an item uses it. The
// dialog keys come from dialog_layout.h; the others are spelled out in place.
void add_common_looks(plat::LookBook& book) {
    // The button under the mouse and the field being typed into.
    book.set_hover(plat::Highlight{.ring = palette::kHover, .ring_width = 3, .gap = 2, .wash = {1, 1, 1, 0.16}});
    // The guide's sign-in slide draws its second field with this same colour and a width of 3, so
    // the picture matches a field being typed into.
    book.set_focus(plat::Highlight{.ring = palette::kFocus, .ring_width = 3, .gap = 1});
    book.set_caret(palette::kInk);

    // Dialogs and their answers, the same on every screen. A confirmation dims
    // the screen behind it.
    book.add(layout::kDialogLook, one(dialog_panel()));
    {
        // Starts from the plain dialog panel, so the two differ in the backdrop alone.
        plat::Face confirm = dialog_panel();
        confirm.backdrop = palette::kScrim;
        book.add(layout::kConfirmLook, one(confirm));
    }
    book.add(layout::kDialogMessageLook, one(dialog_message()));
    book.add(layout::kDialogYesLook, one(button(words::kYes)));
    book.add(layout::kDialogNoLook, one(secondary(words::kNo)));
    book.add(layout::kDialogOkLook, one(button(words::kOk)));

    // The music buttons: two bars for pause, a triangle-like play mark.
    book.add("music/sound_btn", one(button("❚❚", palette::kAccentDeep)));
    book.add("music/pus_btn", one(button("▶", palette::kRight)));

    // Saving the picture: the button is flat and grey while it takes no taps.
    {
        plat::Look save = one(button(words::kSave));
        // The greyed face carries the same words, so the label does not change when the button is
        // switched off.
        save.disabled = {disabled(words::kSave)};
        book.add("save/printReport", save);
    }
    // The question is fixed in the look here, whereas dialog/message is added with an empty label
    // and leaves the words to its item.
    book.add("save/ask", one(dialog_message(words::kAskSave)));
    {
        // A notice, not a button: a flat strip with a tick that says where the picture went.
        plat::Look notice;
        for (int f = 1; f <= 24; ++f) {
            // Frame 1 is solid. The fade begins at frame 2 with 2/12, about 0.17, reaches 1 at
            // frame 12 and holds there through frame 24; without the min, frame 24 would ask for
            // an alpha of 2.
            const double a = f == 1 ? 1.0 : std::min(1.0, f / 12.0);
            plat::Face strip;
            strip.shape = plat::Shape::Rect;
            // Fill, outline, words and tick all take the same alpha, so the strip fades as one
            // piece. A part left out would stand at full strength from the start.
            strip.fill = with_alpha(palette::kRightTint, a);
            strip.stroke = with_alpha(palette::kRight, a);
            strip.stroke_width = 2;
            strip.label = std::string(words::kSaved);
            strip.ink = with_alpha(palette::kInk, a);
            strip.font_size = palette::kSmall;
            strip.bold = true;
            // The tick covers 10 to 42 from the right edge, so 48 on that side keeps the words 6
            // clear of it. Move or resize the tick and this must follow.
            strip.padding = {8, 0, 48, 0};
            plat::Face tick = button("✓", with_alpha(palette::kRight, a), with_alpha(palette::kPrimaryInk, a));
            tick.shape = plat::Shape::Ellipse;
            tick.font_size = palette::kSmall;
            strip.badges.push_back(Badge{Side::Right, 10, 12, 32, 32, std::make_shared<plat::Face>(tick)});
            notice.faces.push_back(strip);
        }
        book.add("save/txt_save", notice);
    }

    // The exit clip: an opaque band that darkens in, so nothing shows through its words.
    for (int s = 0; s < 8; ++s) {
        // Eight even steps from 0.55 to 1. Dividing by 7.0 rather than 8 makes the last step land
        // exactly on 1.
        const double t = 0.55 + 0.45 * s / 7.0;
        plat::Face band;
        band.shape = plat::Shape::Rect;
        // Mixes each channel from the background towards the ink colour by t: band 0 is already 55
        // percent of the way, band 7 is the ink colour itself. The keys count from 0, unlike the
        // guide's pages, which count from 1.
        band.fill = {palette::kBackground.r + (palette::kInk.r - palette::kBackground.r) * t,
                     palette::kBackground.g + (palette::kInk.g - palette::kBackground.g) * t,
                     palette::kBackground.b + (palette::kInk.b - palette::kBackground.b) * t, 1};
        book.add("exit/band" + std::to_string(s), one(band));
    }
    book.add("exit/goodbye", one(text(words::kGoodbye, 64, palette::kPrimaryInk)));
    book.add("exit/es_btn", one(button(words::kHalt, palette::kWrong)));
    book.add("exit/ex_btn1", one(button(words::kRunOn, palette::kRight)));

    // The slide clip: a short pictured guide.
    book.add("slide/opening", one(text(words::kGuide, palette::kTitle, palette::kPrimary)));
    {
        const std::vector<Slide> slides = guide();
        for (std::size_t i = 0; i < slides.size(); ++i) {
            plat::Face page = panel(palette::kPanel);
            // Copies the badge list, so the shift below moves this page's pieces and leaves the
            // slide as it was.
            page.badges = slides[i].picture;
            plat::Face sentence = text(slides[i].sentence, palette::kBody, palette::kInk);
            sentence.bold = true;
            // The sentence joins the badges before the shift, so it moves down with its picture
            // and keeps its distance from it. On the first page it ends up at y 172, on the others
            // at y 210.
            page.badges.push_back(at(20, 156, 660, 56, sentence));
            // The picture and its sentence stand in the middle of the card; the
            // first page keeps room below them for its little animation.
            const double down = i == 0 ? 16 : 54;
            for (Badge& b : page.badges) b.y += down;
            // Pages and positions are both numbered from i + 1, so page N goes with position N. A
            // slide added to guide() gets both here, and the total follows.
            book.add("slide/page" + std::to_string(i + 1), one(page));
            // The page's place: "3 / 14", read left to right as written.
            const std::string place = "\u2066" + std::to_string(i + 1) + " / " + std::to_string(slides.size()) + "\u2069";
            plat::Face position = text(place, palette::kBody, palette::kDeepPrimary);
            position.bold = true;
            book.add("slide/position" + std::to_string(i + 1), one(position));
        }
    }
    {
        plat::Face track;
        track.shape = plat::Shape::RoundRect;
        track.fill = palette::kPanelBorder;
        track.radius = 4;
        book.add("slide/track", one(track));
        plat::Face dot;
        dot.shape = plat::Shape::Ellipse;
        dot.fill = palette::kPrimary;
        book.add("slide/dot", one(dot));
    }
    // Pause is outlined while play is filled green, so the two differ by more than their words.
    book.add("slide/bt1", one(secondary(words::kPause)));
    book.add("slide/bt2", one(button(words::kPlay, palette::kRight)));
    book.add("slide/nxtM2", one(button(words::kNext)));
    book.add("slide/prvM2", one(button(words::kPrev)));
}

} // namespace artwork
