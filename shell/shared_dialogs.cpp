#include "shell/shared_dialogs.h"

#include <memory>

#include "artwork/exam_layout.h"

namespace app {

namespace {

namespace layout = artwork::layout;
namespace exam = artwork::exam;

plat::ItemDef message(const char* text, plat::Rect box = layout::kDialogMessage) {
    return plat::ItemDef{.look = layout::kDialogMessageLook,
                         .box = box,
                         .hit = false,
                         .text_field = true,
                         .text = text};
}

plat::ItemDef button(const char* name, const char* look, plat::Rect box, plat::DialogKey key = plat::DialogKey::None) {
    return plat::ItemDef{.name = name, .look = look, .box = box, .key = key};
}

plat::ItemDef dialog(const char* name, std::shared_ptr<plat::ClipDef> clip, const char* look = layout::kConfirmLook,
                     plat::Rect box = layout::kDialog, std::vector<plat::Rect> catches = {}) {
    plat::ItemDef d{.name = name, .look = look, .box = box, .visible = false};
    d.catches = std::move(catches);
    d.clip = std::move(clip);
    return d;
}

} // namespace

std::vector<plat::ItemDef> shared_exam_dialogs() {
    auto submit = std::make_shared<plat::ClipDef>();
    submit->class_name = "EexamMsg";
    submit->children = {message(exam::kSubmitText), button(kSubmitYes, layout::kDialogYesLook, layout::kDialogYes),
                        button(kSubmitNo, layout::kDialogNoLook, layout::kDialogNo, plat::DialogKey::Escape)};

    auto leave = std::make_shared<plat::ClipDef>();
    leave->class_name = "homeMsg";
    leave->children = {message(exam::kLeaveText), button(kLeaveYes, layout::kDialogYesLook, layout::kDialogYes),
                       button(kLeaveNo, layout::kDialogNoLook, layout::kDialogNo, plat::DialogKey::Escape)};

    // The time-up message is played from its frame 2 and rests there.
    auto time_up = std::make_shared<plat::ClipDef>();
    time_up->class_name = "WrongMsg";
    time_up->frame_count = 2;
    time_up->scripts[2] = [](plat::Item& clip) { clip.stop(); };
    time_up->children = {message(exam::kTimeUpText, exam::kTimeUpMessage),
                         button(kTimeUpButton, exam::kDialogSubmitLook, exam::kTimeUpSubmit)};

    // The time-up message lies under the two confirmations: once time is up it
    // stays shown, and the submit and leave confirmations opened after it must
    // still take their taps.
    // The confirmations dim the screen behind them and take the presses there;
    // the time-up message does neither, since everything outside it stays in use.
    return {dialog(kTimeUpDialog, time_up, exam::kTimeUpLook, exam::kTimeUpBand),
            dialog(kSubmitDialog, submit, layout::kConfirmLook, layout::kDialog, exam::submit_confirmation_catches()),
            dialog(kLeaveDialog, leave, layout::kConfirmLook, layout::kDialog, exam::leave_confirmation_catches())};
}

} // namespace app
