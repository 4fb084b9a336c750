// The clip-art drawing command.
#include "import/draw_clipart.h"

#include <cstdint>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "import/viewport.h"
#include "import/viewport_dialogue.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// Arcs cost a few sines and cosines a degree, and an arc may run over 65536 degrees: a file
// whose arcs together pass this many degrees is drawn up to the arc that would pass it.
constexpr uint64_t arc_degree_limit = 20'000'000;

// Draws a clip-art file's records onto an image in file order and reports the file's name and
// picture size. Both ways of drawing clear and size the image first and then walk the records; the
// one with a dialogue lets the viewport be chosen in between, after the file's own size has been
// applied. Attribute records only move the pointers kept in the clipart, while each shape record
// draws itself. The angles of the arcs are added up along the way to bound the work.
uint64_t arc_degrees(const thing& record) {
    if (record.type != wpg_ellipse) return 0;
    const auto& arc = static_cast<const ellipse&>(record);
    // Both end angles count, so 0 to 360 makes 361, and the widest arc, 0 to 65535, makes 65536.
    // An arc that ends before it starts adds nothing to the total.
    return arc.end_angle < arc.start_angle ? 0 : uint64_t{arc.end_angle} - arc.start_angle + 1;
}

// Clears the image; a file that begins with its start record gives it the page size and the
// whole-picture viewport.
outcome prepare_image(const clipart& file, tavrel& image, page_size page) {
    outcome prepared;
    clear_dots(image);
    // Needs at least one record: both drawing functions turn an empty list away before they call
    // this.
    const thing& first = *file.records.front();
    if (first.type == wpg_start) {
        const auto& size = static_cast<const header&>(first);
        remark_scale_limit(prepared, size_for_import(image, page, size.width, size.height));
    }
    return prepared;
}

outcome draw_records(clipart& file, tavrel& image) {
    outcome drawn;
    uint64_t degrees = 0;
    for (const std::unique_ptr<thing>& record : file.records) {
        switch (record->type) {
            case wpg_fill_attributes:
                // Points into the file's own record list, which keeps ownership, so the pointer is
                // good only as long as that record is.
                file.fill_attribute = static_cast<const fill_attrib*>(record.get());
                break;
            case wpg_line_attributes:
                file.line_attribute = static_cast<const line_attrib*>(record.get());
                break;
            case wpg_marker_attributes:
                file.marker_attribute = static_cast<const marker_attrib*>(record.get());
                break;
            case wpg_start:
                break;
            default:
                // Counted before drawing, so the arc that passes the limit is not drawn, nor is
                // any record after it. Of the widest arcs 305 fit (19,988,480 degrees) and the
                // 306th ends the drawing.
                degrees += arc_degrees(*record);
                if (degrees > arc_degree_limit) {
                    drawn.remark(
                        "This drawing has too many arcs to draw them all: the rest is left "
                        "out.");
                    // A drawing cut short still ends with the completion line and is not marked as
                    // failed.
                    drawn.progress(image_operation_complete);
                    return drawn;
                }
                record->draw(image);
                break;
        }
    }
    drawn.progress(image_operation_complete);
    return drawn;
}

}  // namespace

void draw_clipart(dialogue& ui, clipart& file, page_size page) {
    tavrel* image = ask_image(ui);
    // Tested before prepare_image, so that a skipped drawing leaves the chosen image's dots and
    // key as they were.
    if (image == nullptr || file.records.empty()) {
        ui.say(skipping_image_operation);
        return;
    }
    ui.tell(prepare_image(file, *image, page));
    choose_viewport(ui, *image);
    ui.tell(draw_records(file, *image));
}

outcome draw_clipart_whole(clipart& file, tavrel& image, page_size page) {
    if (file.records.empty()) return {};
    outcome drawn = prepare_image(file, image, page);
    drawn.add(draw_records(file, image));
    return drawn;
}

void report_clipart(dialogue& ui, const clipart& file) {
    ui.say_fitted(format_text("File name is %s", shown_name(file.file_name).c_str()));
    for (const std::unique_ptr<thing>& record : file.records) {
        // The first start record counts wherever it stands in the file, whereas drawing takes a
        // size only from the very first record.
        if (record->type != wpg_start) continue;
        const auto& size = static_cast<const header&>(*record);
        ui.say(format_text("Width=%u, height=%u", unsigned{size.width}, unsigned{size.height}));
        return;
    }
    ui.say("This file gives no picture size.");
}

}  // namespace tg
