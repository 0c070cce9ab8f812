/*
 * Fills the root clip in a fixed order: the exam rows' label positions, the shell's positions, the
 * exam screens and last the overlay.
 */
#include "assembly/app_timeline.h"

#include "exams/exam_row.h"
#include "screens/exam_screens.h"
#include "shell/app_root.h"
#include "shell/shell.h"

namespace app {

void assemble_timeline(AppRoot& app) {
    plat::ClipDef& root = app.timeline();
    for (const ExamRow& row : exam_rows()) root.labels.emplace(std::string(row.label.name), row.position);
    add_shell_positions(app, root);
    add_exam_screens(app, root);
    add_shell_overlay(app, root);
}

} // namespace app
