#include "artwork/artwork.h"
#include "artwork/exam_layout.h"
#include "artwork/faces.h"
#include "artwork/palette.h"

namespace artwork {

namespace {

using plat::Badge;
using plat::Face;
using plat::Look;
using plat::Shape;
using plat::Side;
using plat::TextAlign;
namespace p = palette;
using namespace faces;

// Right is a round tick, wrong a square cross: they differ in shape, not only in colour.
Face mark_face(bool right) {
    Face f;
    f.shape = right ? Shape::Ellipse : Shape::RoundRect;
    f.radius = 5;
    f.fill = right ? p::kRight : p::kWrong;
    f.stroke = {1, 1, 1, 1};
    f.stroke_width = 2;
    f.label = right ? "✓" : "✗";
    f.ink = {1, 1, 1, 1};
    f.font_size = 20;
    f.bold = true;
    return f;
}

Face nothing() {
    Face f;
    f.shape = Shape::None;
    return f;
}

// A look that shows nothing on frame 1 and on the last frame, and `shown` in between.
Look pulse(const Face& shown, int frames = exam::kFlashFrames) {
    Look l;
    l.faces.push_back(nothing());
    for (int i = 2; i < frames; ++i) l.faces.push_back(shown);
    l.faces.push_back(nothing());
    return l;
}

} // namespace

void add_exam_looks(plat::LookBook& book) {
    Face background;
    background.shape = Shape::Rect;
    background.fill = p::kBackground;
    book.add(exam::kBackgroundLook, Look{{background}});
    // The exam's heading, larger than the clock and the grid's numbers: the
    // first thing read, at the top right of the question's column.
    book.add(exam::kTitleLook, Look{{bold(text({}, p::kTitle, p::kDeepPrimary, TextAlign::Start))}});
    book.add(exam::kTopicLook, Look{{bold(text({}, p::kSmall, p::kInk, TextAlign::Start))}});
    Face name = bold(text({}, p::kBody, p::kInk, TextAlign::Start));
    name.single_line = true;
    name.min_font_size = p::kSmall; // a long name shrinks a little before it is cut
    book.add(exam::kNameLook, Look{{name}});
    // The caption on the name's line, right beside it.
    Face caption = text({}, p::kBody, p::kInk, TextAlign::Start);
    caption.single_line = true;
    book.add(exam::kNameCaptionLook, Look{{caption}});

    // An unanswered question's tile is deep blue; answered, it is dimmed to a
    // pale one. Its number sits on a white plate, readable in both.
    Face tile;
    tile.shape = Shape::RoundRect;
    tile.fill = p::kDeepPrimary;
    tile.radius = 12;
    book.add(exam::kGridMarkerLook, Look{{tile}});
    Face number = bold(text({}, 26, p::kInk));
    number.shape = Shape::RoundRect;
    number.fill = p::kPanel;
    number.inset = 12;
    number.radius = 10;
    book.add(exam::kGridButtonLook, Look{{number}});
    book.add(exam::kResultLook, Look{{mark_face(true), mark_face(false)}});

    book.add(exam::kSubmitLook, Look{{button("تسليم الاختبار", p::kPrimary)}, {disabled("تسليم الاختبار")}});
    book.add(exam::kHomeLook, Look{{secondary("الرئيسية")}});

    book.add(exam::kReportLook, Look{{panel()}});
    book.add(exam::kReportTitleLook, Look{{bold(text({}, p::kTitle, p::kInk))}});
    book.add(exam::kReportCaptionLook, Look{{text({}, p::kBody, p::kMutedInk)}});
    book.add(exam::kReportValueLook, Look{{bold(text({}, 72, p::kPrimary))}});

    // Frame f fills f hundredths of the bar, from its right end, where the
    // screen's reading starts.
    Look bar;
    for (int f = 1; f <= exam::kScoreBarFrames; ++f) {
        Face face;
        face.shape = Shape::RoundRect;
        face.radius = 10;
        face.fill = p::kRight;
        face.track = {0.10, 0.48, 0.22, 0.15};
        face.progress = f / 100.0;
        face.fill_from = plat::Side::Right;
        bar.faces.push_back(face);
    }
    book.add(exam::kScoreBarLook, bar);

    Face shine;
    shine.shape = Shape::RoundRect;
    shine.fill = {1, 1, 1, 0.35};
    shine.radius = 16;
    book.add(exam::kMarkMaskLook, pulse(shine));
    Face banner = button("تم تسليم الاختبار", p::kAccentDeep);
    book.add(exam::kReportBannerLook, pulse(banner));

    // While no question is open: where to start, pointing at the grid on the right.
    Face prompt = bold(text({}, p::kBody, p::kDeepPrimary));
    prompt.shape = Shape::RoundRect;
    prompt.fill = {0.90, 0.94, 0.99, 1};
    prompt.stroke = p::kPrimary;
    prompt.stroke_width = 2;
    prompt.radius = 18;
    prompt.label = exam::kPromptText;
    prompt.padding = {20, 0, 70, 0};
    auto arrow = std::make_shared<Face>(bold(text({}, 40, p::kPrimaryInk)));
    arrow->shape = Shape::Ellipse;
    arrow->fill = p::kPrimary;
    arrow->label = "→";
    prompt.badges.push_back(Badge{Side::Right, 14, 32, 56, 56, arrow});
    book.add(exam::kPromptLook, Look{{prompt}});

    // Three minutes left: a red band over the countdown while the warning sounds.
    Face warning = button(exam::kWarningText, p::kWrong);
    warning.stroke = {1, 1, 1, 1};
    warning.stroke_width = 2;
    warning.radius = 12;
    book.add(exam::kWarningLook, pulse(warning, 12));

    Face time_up = dialog_panel();
    time_up.stroke = p::kWrong;
    time_up.radius = 16;
    book.add(exam::kTimeUpLook, Look{{time_up}});
    book.add(exam::kDialogSubmitLook, Look{{button("تسليم", p::kWrong)}});
}

} // namespace artwork
