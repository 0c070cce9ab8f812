/*
 * Builds an exam's question clip from its row, and sets a page up again each time it is entered.
 * build_question_clip checks the row, lays out the items of the 25 pages and gives each page a
 * script that calls enter_page on one shared Clip. enter_page resets the page's items, shows what
 * the exam's record holds and wires the taps; record_choice writes a tapped option back into that
 * record, which carries answers from one visit to the next. Once the exam is submitted, the same
 * entry shows the page in review instead.
 */
#include "question/question_clip.h"

#include <cstdio>
#include <cstdlib>

#include "artwork/question_figure.h"
#include "artwork/question_layout.h"

namespace app {

namespace {

namespace layout = artwork::question;

// Stops the program on a bad key before any page exists. enter_page uses key minus 1 as an index
// into four options, so a 0 or a 5 would reach outside the array.
void check_row(const ExamRow& row) {
    for (int k : row.key) {
        if (k < 1 || k > 4) {
            std::fprintf(stderr, "question clip of exam %d: answer key entry %d is not an option\n", row.exam, k);
            std::abort();
        }
    }
}

using Options = std::array<plat::Item*, kOptions>;

// One instance serves all 25 page scripts, which share its ownership. The row and the names are
// held by reference, so both must outlive the definition built from them.
struct Clip {
    QuestionClipContext context;
    const ExamRow& row;
    const ExamNames& names;

    const ExamRecord& record() const { return context.record; }
    bool submitted() const { return is_set(record().submitted); }

    // A tap on option k (0-based) of question q (0-based): the choice, its
    // correctness and its mark go into the record, the screen hears of the
    // answer, and the option shows as chosen among its page's options.
    void record_choice(const Options& options, std::size_t q, std::size_t k) const {
        const ExamRecord& r = record();
        // k counts from 0 and the key from 1: a tap on the third option has k = 2 and is right
        // when the key says 3.
        const bool keyed = static_cast<int>(k) + 1 == row.key[q];
        // All four flags are written, so changing an answer clears the earlier choice and exactly
        // one flag stays set.
        for (std::size_t j = 0; j < 4; ++j) r.chosen[q][j] = j == k ? 1 : 0;
        r.correct[q] = keyed ? 1 : 0;
        r.mark[q] = keyed ? 4 : 0;
        if (*row.copy) r.copy[q] = r.correct[q];
        // Called after the record is written, so a listener that reads the record finds the new
        // answer, and given the question counted from 1.
        if (context.on_answered) context.on_answered(static_cast<int>(q) + 1);
        for (std::size_t j = 0; j < 4; ++j) options[j]->goto_and_stop(j == k ? 2 : 1);
    }

    void trace(const char* line) const {
        if (context.trace) context.trace(line);
    }

    // The button and its extra icon clip change together; an empty icon_clip means the question
    // has none, and no item is looked up for it.
    void set_help_button_shown(plat::Item& clip, const HelpNames& h, bool shown) const {
        clip.at(h.icon).set_visible(shown);
        if (!h.icon_clip.empty()) clip.at(h.icon_clip).set_visible(shown);
    }

    // enterQuestionPage of page q (1-based): the whole page again from the record.
    void enter_page(plat::Item& clip, int page) const {
        const std::size_t q = static_cast<std::size_t>(page - 1);
        const QuestionNames& n = names.questions[q];
        const NavigationNames& nav = names.nav;
        std::vector<int>& entries = clip.fields<PageEntryLog>().pages;
        // The oldest entry goes first once 64 are held, so the 65th visit drops the first and the
        // log never grows past 64.
        if (entries.size() >= PageEntryLog::kKept) entries.erase(entries.begin());
        entries.push_back(page);

        clip.stop();
        Options options{};
        for (std::size_t k = 0; k < 4; ++k) options[k] = &clip.at(n.options[k]);
        // Clears what an earlier visit may have left: an option on its chosen or keyed frame, or
        // with its pointer disabled by review. The steps below then build on plain options.
        for (plat::Item* o : options) {
            o->goto_and_stop(1);
            o->set_pointer_enabled(true);
            o->set_hand_cursor(true);
        }
        // Hidden on every entry and shown again further down only when the exam is submitted.
        if (n.help && row.help_mode == HelpShown::ReviewOnly) set_help_button_shown(clip, *n.help, false);

        plat::Item& next = clip.at(nav.next_button);
        plat::Item& prev = clip.at(nav.prev_button);
        // Page 1 has nothing before it and page 25 nothing after it, so each loses one button. The
        // buttons are shared by all pages, so a page in between has to show both again.
        if (page == 1) {
            prev.hide();
            if (row.first_page_next == FirstPageNext::Shown) next.show();
        } else {
            prev.show();
            next.set_visible(page != 25);
        }

        plat::Item& result = clip.at(n.page_result);
        result.hide();
        // Brings back the choice of an earlier visit from the record; with no flag set, all four
        // options stay on frame 1.
        for (std::size_t k = 0; k < 4; ++k)
            if (is_set(record().chosen[q][k])) options[k]->goto_and_stop(2);

        if (submitted()) {
            if (row.trace && row.trace->page == page) trace(row.trace->text);
            for (plat::Item* o : options) o->set_hand_cursor(false);
            // Runs after the chosen option was put on frame 2, so a right choice ends on frame 3.
            // With key 3 and option 1 chosen, option 3 stands on frame 3 and option 1 stays on
            // frame 2.
            options[static_cast<std::size_t>(row.key[q] - 1)]->goto_and_stop(3);
            for (plat::Item* o : options) o->set_pointer_enabled(false);
            if (n.help && row.help_mode == HelpShown::ReviewOnly) set_help_button_shown(clip, *n.help, true);
            // Frame 1 is the mark for a right answer and frame 2 for anything else, a question
            // left blank included.
            result.goto_and_stop(is_set(record().correct[q]) ? 1 : 2);
            result.show();
            // A wrong mark alone does not tell a wrong answer from none.
            bool answered = false;
            for (std::size_t k = 0; k < 4; ++k) answered = answered || is_set(record().chosen[q][k]);
            // Touched only in review; before that the item keeps the hidden state its definition
            // gives it.
            clip.at(layout::kUnansweredItem).set_visible(!answered);
        } else if (row.trace && row.trace->page == page && !row.trace->review_only) {
            // Before submission a page's debug line is sent only if the row does not limit it to
            // review.
            trace(row.trace->text);
        }

        // Wired in review too, where the options take no taps.
        for (std::size_t k = 0; k < 4; ++k)
            options[k]->wire(plat::Event::Tap, n.handlers[k],
                             [this, options, q, k](const plat::EventInfo&) { record_choice(options, q, k); });

        // Help starts closed on every entry, so a popup left open does not greet the next visit.
        // Popup and hide button are shown and hidden as a pair.
        if (n.help) {
            const HelpNames& h = *n.help;
            plat::Item* popup = &clip.at(h.popup);
            plat::Item* hide = &clip.at(h.hide);
            popup->hide();
            hide->hide();
            clip.at(h.icon).wire(plat::Event::Tap, h.show_handler, [popup, hide](const plat::EventInfo&) {
                popup->show();
                hide->show();
            });
            hide->wire(plat::Event::Tap, h.hide_handler, [popup, hide](const plat::EventInfo&) {
                popup->hide();
                hide->hide();
            });
        }

        // The two buttons get their handlers only from page 1's entry, so that page has to be
        // entered before they respond on any other.
        if (page == 1) wire_navigation(clip, next, prev);
    }

    // Dims both buttons to 0.4, brightens one to full while the pointer is over it, and moves one
    // frame per tap; as each page is one frame, that is one page. The handlers keep plain
    // pointers, valid only while the clip and its buttons exist.
    void wire_navigation(plat::Item& clip, plat::Item& next, plat::Item& prev) const {
        const NavigationNames& nav = names.nav;
        plat::Item* c = &clip;
        plat::Item* n = &next;
        plat::Item* p = &prev;
        for (plat::Item* b : {n, p}) {
            b->set_hand_cursor(true);
            b->set_alpha(0.4);
        }
        n->wire(plat::Event::RollOver, nav.next_over, [n](const plat::EventInfo&) { n->set_alpha(1); });
        n->wire(plat::Event::RollOut, nav.next_out, [n](const plat::EventInfo&) { n->set_alpha(0.4); });
        n->wire(plat::Event::Tap, nav.next, [c](const plat::EventInfo&) { c->next_frame(); });
        p->wire(plat::Event::RollOver, nav.prev_over, [p](const plat::EventInfo&) { p->set_alpha(1); });
        p->wire(plat::Event::RollOut, nav.prev_out, [p](const plat::EventInfo&) { p->set_alpha(0.4); });
        p->wire(plat::Event::Tap, nav.prev, [c](const plat::EventInfo&) { c->prev_frame(); });
    }
};

// Equal from and to keep the item on that single page.
plat::ItemDef on_page(int page, std::string name, std::string look, plat::Rect box) {
    plat::ItemDef d;
    d.name = std::move(name);
    d.look = std::move(look);
    d.box = box;
    d.from = page;
    d.to = page;
    return d;
}

plat::ItemDef text_on_page(int page, std::string name, std::string look, plat::Rect box, std::string text) {
    plat::ItemDef d = on_page(page, std::move(name), std::move(look), box);
    d.text_field = true;
    d.text = std::move(text);
    return d;
}

} // namespace

std::shared_ptr<const plat::ClipDef> build_question_clip(const ExamRow& row, QuestionClipContext context) {
    // The key is checked before anything is built from it.
    check_row(row);
    const ExamNames& names = exam_names(row.exam);
    auto clip = std::make_shared<const Clip>(Clip{std::move(context), row, names});

    auto def = std::make_shared<plat::ClipDef>();
    def->class_name = row.clip_class;
    def->frame_count = 25;
    for (int page = 1; page <= 25; ++page) {
        const QuestionNames& n = names.questions[static_cast<std::size_t>(page - 1)];
        // Each script holds a share of the Clip, so it lives as long as the definition does, and
        // passes the page number counted from 1.
        def->scripts[page] = [clip, page](plat::Item& item) { clip->enter_page(item, page); };

        plat::ItemDef title = text_on_page(page, "", layout::kTitleLook, layout::kTitle,
                                           layout::question_text(row.exam, page));
        title.hit = false;
        def->children.push_back(title);
        plat::ItemDef number =
            text_on_page(page, "", layout::kPageNumberLook, layout::kPageNumber, layout::page_number_text(page));
        number.hit = false;
        def->children.push_back(number);
        if (layout::question_figure(row.exam, page)) {
            plat::ItemDef figure = on_page(page, "", layout::figure_look(row.exam, page), layout::figure_box(row.exam, page));
            figure.hit = false;
            def->children.push_back(figure);
        }
        for (int k = 1; k <= 4; ++k) {
            plat::ItemDef o = text_on_page(page, n.options[static_cast<std::size_t>(k - 1)], layout::kOptionLook,
                                           layout::page_option_box(row.exam, page, k),
                                           layout::option_text(row.exam, page, k));
            // The frames enter_page and record_choice pick from: 1 plain, 2 chosen, 3 the keyed
            // answer in review.
            o.frames = 3;
            def->children.push_back(o);
        }
        plat::ItemDef result = on_page(page, n.page_result, layout::kResultLook, layout::kResultMark);
        result.frames = 2;
        result.visible = false; // a result mark stays hidden until something shows it
        def->children.push_back(result);
        plat::ItemDef unanswered = on_page(page, layout::kUnansweredItem, layout::kUnansweredLook, layout::kUnanswered);
        unanswered.visible = false;
        unanswered.hit = false;
        def->children.push_back(unanswered);
        if (n.help) {
            const HelpNames& h = *n.help;
            def->children.push_back(on_page(page, h.icon, layout::kHelpIconLook, layout::kHelpIcon));
            if (!h.icon_clip.empty()) {
                plat::ItemDef ic = on_page(page, h.icon_clip, layout::kHelpIconClipLook, layout::kHelpIconClip);
                ic.hit = false;
                def->children.push_back(ic);
            }
            def->children.push_back(
                text_on_page(page, h.popup, layout::kHelpPopupLook, layout::help_popup_box(row.exam, page),
                             layout::help_text(row.exam, page)));
            def->children.push_back(on_page(page, h.hide, layout::kHelpHideLook, layout::help_hide_box(row.exam, page)));
        }
    }
    // One item each on all 25 pages, so what page 1 gives them serves every page.
    def->children.push_back(plat::ItemDef{.name = names.nav.next_button, .look = layout::kNextLook, .box = layout::kNext});
    def->children.push_back(plat::ItemDef{.name = names.nav.prev_button, .look = layout::kPrevLook, .box = layout::kPrev});
    // The close button is only placed here; page entry neither looks it up nor wires it.
    def->children.push_back(
        plat::ItemDef{.name = names.nav.close_button, .look = layout::kCloseLook, .box = layout::kClose});
    return def;
}

plat::ItemDef question_clip_item(const ExamRow& row, QuestionClipContext context) {
    plat::ItemDef d;
    d.name = row.clip_instance;
    d.look = layout::kPanelLook;
    d.box = layout::kClipBox;
    // Its 25 pages are made on the exam's first visit, not at start.
    d.lazy_clip = std::make_shared<plat::LazyClip>(
        [&row, context = std::move(context)] { return build_question_clip(row, context); });
    return d;
}

} // namespace app
