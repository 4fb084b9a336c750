// The scanner import command: the image and viewport questions, the summing pass over the file,
// then the gray levels.
#include "import/draw_scanner.h"

#include <bit>
#include <string>

#include "base/file_messages.h"
#include "base/format_text.h"
#include "gray/equalize.h"
#include "import/import_file.h"
#include "import/scanner_pass.h"
#include "import/viewport.h"
#include "import/viewport_dialogue.h"
#include "screen/prompt_line.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

constexpr uint16_t tag_tile_width = 322;
constexpr uint16_t tag_tile_offsets = 324;

// Compression 1 is none, and a file without the tag is not compressed either.
bool compressed(const scanner& file) {
    return find_number(file, tag_compression) > 1;
}

// Uncompressed pixel data that this reader shows byte for byte although it is not meant so.
bool needs_other_reading(const scanner& file) {
    return find_number(file, tag_samples_per_pixel) > 1 ||
           find_entry(file, tag_tile_width) != nullptr;
}

// A file without strip offsets holds no picture: the failure then.
outcome strips_of(const scanner& file) {
    outcome found;
    if (strip_offset(file, 0)) return found;
    // libtiff reads a compressed file's tiles as well as its strips.
    if (compressed(file) && find_entry(file, tag_tile_offsets) != nullptr) return found;
    found.fail("This file gives no strip offsets, so it holds no picture to draw.");
    return found;
}

// Clears the image and gives it the page size and the whole-picture viewport.
outcome prepare_image(const scanner& file, tavrel& image, page_size page) {
    outcome prepared;
    clear_dots(image);
    remark_scale_limit(prepared, size_for_import(image, page, file.image_width, file.image_length));
    return prepared;
}

// The file's pixels opened for the summing pass: the file itself, or libtiff's rows of a
// compressed one; and what opening them said.
struct scanner_pixels {
    std::unique_ptr<input_file> plain;
    std::unique_ptr<decompressed_rows> rows;
    outcome opened;
};

scanner_pixels open_pixels(file_system& files, const scanner& file) {
    scanner_pixels pixels;
    std::unique_ptr<input_file> opened = open_import_file(files, file.file_name, pixels.opened);
    if (!opened) return pixels;
    if (compressed(file)) {
        // libtiff decompresses the strips; the sums are those of the same picture stored
        // uncompressed.
        std::string failure;
        pixels.rows = open_decompressed_rows(std::move(opened), file.image_width,
                                             file.bits_per_sample, failure);
        // libtiff's words can be long: the reason stays one line.
        if (!pixels.rows) pixels.opened.fail(panel_line_cut(failure));
        return pixels;
    }
    if (needs_other_reading(file)) {
        pixels.opened.remark(
            "This picture is tiled or has several samples a pixel: its dots will be wrong.");
    }
    pixels.plain = std::move(opened);
    return pixels;
}

// Sums the pixels under the image's viewport (of the given scale) into its dots, then the gray
// levels.
outcome sum_pixels(const scanner& file, scanner_pixels& pixels, tavrel& image, uint16_t scale) {
    outcome summed;
    if (pixels.rows) {
        sum_decompressed_pixels(file, *pixels.rows, image, halves_pixels(pixels.rows->bits, scale));
    } else {
        sum_scanner_pixels(file, *pixels.plain, image, halves_pixels(file.bits_per_sample, scale));
        pixels.plain.reset();
    }
    halve_to_255(image);
    if (equalize_histogram(image, standard_levels) == equalize_result::blank) {
        summed.remark(image_is_blank);
    }
    summed.progress(image_operation_complete);
    return summed;
}

// The summing pass on the Report Panel: the wait is said before it starts.
void fill_image(dialogue& ui, const scanner& file, tavrel& image, uint16_t scale) {
    scanner_pixels pixels = open_pixels(ui.io.files(), file);
    ui.tell(pixels.opened);
    if (pixels.opened.failed()) return;
    ui.say(may_take_some_time);
    ui.io.show();
    ui.tell(sum_pixels(file, pixels, image, scale));
}

}  // namespace

bool halves_pixels(uint16_t bits_per_sample, uint16_t scale) {
    const auto k = std::bit_width(static_cast<unsigned>(scale) * scale);
    return bits_per_sample + static_cast<int>(k) > 15;
}

void draw_scanner(dialogue& ui, const scanner& file, page_size page) {
    const outcome strips = strips_of(file);
    if (strips.failed()) {
        ui.tell(strips);
        return;
    }
    tavrel* image = ask_image_or_skip(ui);
    if (image == nullptr) return;
    ui.tell(prepare_image(file, *image, page));
    const uint16_t scale = choose_viewport(ui, *image);
    fill_image(ui, file, *image, scale);
}

void report_scanner(dialogue& ui, const scanner& file) {
    ui.say_fitted(format_text("The file name is %s", shown_name(file.file_name).c_str()));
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
        ui.say(format_text("Image resolution is %ld/%ld dots per inch across.",
                           long{static_cast<int32_t>(x.numerator)},
                           long{static_cast<int32_t>(x.denominator)}));
        ui.say("The resolution down is not available.");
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
