#include "artwork/artwork.h"
#include "artwork/exam_layout.h"
#include "artwork/palette.h"

namespace artwork {

namespace {

using plat::Face;
using plat::Look;
using plat::Shape;
using plat::TextAlign;
namespace p = palette;

Face text_face(double size, plat::Color ink, bool bold = false, TextAlign align = TextAlign::Center) {
    Face f;
    f.shape = Shape::None;
    f.font_size = size;
    f.ink = ink;
    f.bold = bold;
    f.align = align;
    return f;
}

Face button_face(plat::Color fill, const char* label, plat::Color ink = p::kPrimaryInk) {
    Face f;
    f.shape = Shape::RoundRect;
    f.fill = fill;
    f.radius = 14;
    f.label = label;
    f.ink = ink;
    f.font_size = p::kBody;
    f.bold = true;
    return f;
}

Face mark_face(plat::Color fill, const char* label) {
    Face f;
    f.shape = Shape::Ellipse;
    f.fill = fill;
    f.stroke = {1, 1, 1, 1};
    f.stroke_width = 2;
    f.label = label;
    f.ink = {1, 1, 1, 1};
    f.font_size = 20;
    return f;
}

Face nothing() {
    Face f;
    f.shape = Shape::None;
    return f;
}

// A look that shows nothing on frame 1 and on the last frame, and `shown` in between.
Look pulse(const Face& shown) {
    Look l;
    l.faces.push_back(nothing());
    for (int i = 2; i < exam::kFlashFrames; ++i) l.faces.push_back(shown);
    l.faces.push_back(nothing());
    return l;
}

} // namespace

void add_exam_looks(plat::LookBook& book) {
    Face background;
    background.shape = Shape::Rect;
    background.fill = p::kBackground;
    book.add(exam::kBackgroundLook, Look{{background}});
    book.add(exam::kTitleLook, Look{{text_face(22, p::kInk, true)}});
    book.add(exam::kNameLook, Look{{text_face(p::kBody, p::kInk, true)}});
    book.add(exam::kNameCaptionLook, Look{{text_face(p::kBody, p::kMutedInk)}});

    Face tile;
    tile.shape = Shape::RoundRect;
    tile.fill = {0.82, 0.89, 0.98, 1};
    tile.stroke = p::kPrimary;
    tile.stroke_width = 2;
    tile.radius = 12;
    book.add(exam::kGridMarkerLook, Look{{tile}});
    book.add(exam::kGridButtonLook, Look{{text_face(30, p::kInk, true)}});
    book.add(exam::kResultLook, Look{{mark_face(p::kRight, "✓"), mark_face(p::kWrong, "×")}});

    book.add(exam::kSubmitLook, Look{{button_face(p::kPrimary, "تسليم الاختبار")}});
    book.add(exam::kHomeLook, Look{{button_face(p::kMutedInk, "الرئيسية")}});

    Face report;
    report.shape = Shape::RoundRect;
    report.fill = p::kPanel;
    report.stroke = p::kPanelBorder;
    report.stroke_width = 2;
    report.radius = 18;
    book.add(exam::kReportLook, Look{{report}});
    book.add(exam::kReportTitleLook, Look{{text_face(p::kTitle, p::kInk, true)}});
    book.add(exam::kReportCaptionLook, Look{{text_face(p::kBody, p::kMutedInk)}});
    book.add(exam::kReportValueLook, Look{{text_face(72, p::kPrimary, true)}});

    // Frame f fills f hundredths of the bar.
    Look bar;
    for (int f = 1; f <= exam::kScoreBarFrames; ++f) {
        Face face;
        face.shape = Shape::RoundRect;
        face.radius = 10;
        face.fill = p::kRight;
        face.track = {0.18, 0.62, 0.32, 0.15};
        face.progress = f / 100.0;
        bar.faces.push_back(face);
    }
    book.add(exam::kScoreBarLook, bar);

    Face shine;
    shine.shape = Shape::RoundRect;
    shine.fill = {1, 1, 1, 0.35};
    shine.radius = 16;
    book.add(exam::kMarkMaskLook, pulse(shine));
    Face banner = button_face(p::kAccent, "تم تسليم الاختبار");
    book.add(exam::kReportBannerLook, pulse(banner));

    Face dialog;
    dialog.shape = Shape::RoundRect;
    dialog.fill = p::kPanel;
    dialog.stroke = p::kPrimary;
    dialog.stroke_width = 3;
    dialog.radius = 22;
    book.add(exam::kDialogLook, Look{{dialog}});
    book.add(exam::kDialogMessageLook, Look{{text_face(p::kBody, p::kInk, true)}});
    book.add(exam::kDialogYesLook, Look{{button_face(p::kPrimary, "نعم")}});
    book.add(exam::kDialogNoLook, Look{{button_face(p::kMutedInk, "لا")}});
    book.add(exam::kDialogSubmitLook, Look{{button_face(p::kWrong, "تسليم")}});
}

} // namespace artwork
