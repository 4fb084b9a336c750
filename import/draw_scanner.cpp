// The drawing pass over a scanner file: every row is read, in file order, one row at a time.
#include "import/draw_scanner.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "base/format_text.h"
#include "gray/equalize_command.h"
#include "import/file_cursor.h"
#include "import/import_file.h"
#include "import/scanner_rows.h"
#include "import/viewport.h"
#include "import/viewport_dialogue.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

constexpr uint16_t tag_tile_width = 322;

// Pixel data that this reader shows byte for byte although it is not meant so.
bool needs_other_reading(const scanner& file) {
    const uint16_t compression = find_number(file, tag_compression);
    return (compression != 0 && compression != 1) || find_number(file, tag_samples_per_pixel) > 1 ||
           find_entry(file, tag_tile_width) != nullptr;
}

// Whether any pixel of source line r can land on a dot: the same test add_source_dot makes for
// the row, done once for the whole row.
bool row_reaches_grid(const tavrel& image, uint16_t r) {
    if (image.scale < 1 || r < image.source_top) return false;
    return (r - image.source_top) / image.scale < image.height;
}

// One past the last source column whose pixels land on a dot column of the grid; the columns
// from source_left up to it are the only ones add_source_dot does not drop.
int columns_reaching_grid(const tavrel& image, uint16_t image_width) {
    return std::min<int>(image_width, image.source_left + image.width * image.scale);
}

}  // namespace

bool halves_pixels(uint16_t bits_per_sample, uint16_t scale) {
    const auto k = std::bit_width(static_cast<unsigned>(scale) * scale);
    return bits_per_sample + static_cast<int>(k) > 15;
}

void draw_scanner(dialogue& ui, const scanner& file, const printer& setup) {
    if (!strip_offset(file, 0)) {
        ui.say("This file gives no strip offsets, so it holds no picture to draw.");
        return;
    }
    tavrel* image = ask_image(ui);
    if (image == nullptr) {
        ui.say("Skipping image operation.");
        return;
    }
    clear_dots(*image);
    report_scale_limit(ui, size_for_import(*image, setup, file.image_width, file.image_length));
    const bool halve = halves_pixels(file.bits_per_sample, choose_viewport(ui, *image));
    std::unique_ptr<input_file> opened = open_import_file(ui, file.file_name);
    if (!opened) return;
    if (needs_other_reading(file)) {
        ui.say(
            "This picture is compressed, tiled or has several samples a pixel: its dots will "
            "not look right.");
    }
    file_cursor in(*opened);
    std::vector<uint8_t> row(file.image_width);
    const int stop = columns_reaching_grid(*image, file.image_width);
    ui.say("This may take some time.");
    ui.io.show();
    for (int r = 0; r < file.image_length; ++r) {
        const auto line = static_cast<uint16_t>(r);
        if (read_row(file, in, line, row) == 0 || !row_reaches_grid(*image, line)) continue;
        for (int c = image->source_left; c < stop; ++c) {
            const uint8_t p = row[c];
            const auto value = static_cast<uint16_t>(halve ? (p + 1) / 2 : p);
            add_source_dot(*image, static_cast<uint16_t>(c), line, value);
        }
    }
    opened.reset();
    halve_to_255(*image);
    equalize_with_report(ui, *image, standard_levels);
    ui.say("Image operation complete.");
}

void report_scanner(dialogue& ui, const scanner& file) {
    ui.say(format_text("The file name is %s", file.file_name.c_str()));
    ui.say(format_text("The image is %d pixels wide by %d pixels high.", file.image_width,
                       file.image_length));
    const bool one_bit = file.bits_per_sample == 1;
    ui.say(format_text("There %s %d bi%s per pixel.", one_bit ? "is" : "are", file.bits_per_sample,
                       one_bit ? "t" : "ts"));
    if (file.x_resolution && file.y_resolution) {
        const rational x = *file.x_resolution;
        const rational y = *file.y_resolution;
        ui.say(format_text(
            "Image resolution is %ld/%ld by %ld/%ld dots per inch.",
            long{static_cast<int32_t>(x.numerator)}, long{static_cast<int32_t>(x.denominator)},
            long{static_cast<int32_t>(y.numerator)}, long{static_cast<int32_t>(y.denominator)}));
    } else if (file.x_resolution) {
        // The file gives the resolution across only.
        const rational x = *file.x_resolution;
        ui.say(format_text(
            "Image resolution is %ld/%ld dots per inch across; the resolution "
            "down is not available.",
            long{static_cast<int32_t>(x.numerator)}, long{static_cast<int32_t>(x.denominator)}));
    } else {
        ui.say("The image resolution is not available.");
    }
    const bool one_strip = file.strip_count == 1;
    const bool one_line = file.rows_per_strip == 1;
    ui.say(format_text("There %s %d TIFF file stri%s with %d lin%s per strip.",
                       one_strip ? "is" : "are", file.strip_count, one_strip ? "p" : "ps",
                       file.rows_per_strip, one_line ? "e" : "es"));
}

}  // namespace tg
