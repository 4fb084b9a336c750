// Lists the setup: file, embosser, page and control codes.
#include "embosser/setup_report.h"

#include "base/format_text.h"

namespace tg {
namespace {

// Builds the setup report as plain strings from a read-only printer, so that the text can be had
// without a screen; report_setup then says those strings one by one in the same order. The file
// name, embosser, page size and four control codes are listed for every setup. The other lines
// appear only when a flag is set, the page does not fit an image, or a setting differs from its
// default.
constexpr const char* setup_too_large_line = "The setup file is too large: the defaults are used.";

// The pointer refers to the text inside the optional, so it holds only while the setup stays
// unchanged; the callers format it at once. A code that is set but empty shows as nothing, not as
// "(none)".
const char* code_or_none(const std::optional<std::string>& code) {
    return code ? code->c_str() : "(none)";
}

}  // namespace

std::vector<std::string> setup_report_lines(const printer& setup) {
    std::vector<std::string> lines;
    lines.push_back(
        format_text("The Tavrel Setup file name is: %s", setup.setup_file_name.c_str()));
    if (setup.setup_file_too_large) lines.push_back(setup_too_large_line);
    lines.push_back(format_text("The program is configured for a %s braille embosser.",
                                setup.printer_name ? setup.printer_name->c_str() : "generic"));
    lines.push_back(
        format_text("Page size is %d lines of %d dots each.", setup.page.height, setup.page.width));
    // A braille cell is two dots wide and three high, and whole-number division drops a part cell:
    // 81 dots across and 100 down give 33 lines of 40 characters.
    lines.push_back(format_text("The printer page is %d lines of %d characters each.",
                                setup.page.height / 3, setup.page.width / 2));
    lines.push_back("The following control sequences are defined for this printer:");
    lines.push_back(format_text("To enter graphics mode: %s", code_or_none(setup.graphics_code)));
    lines.push_back(format_text("To enter text mode: %s", code_or_none(setup.text_code)));
    lines.push_back(
        format_text("To enter double side mode: %s", code_or_none(setup.double_side_code)));
    lines.push_back(
        format_text("To enter single side mode: %s", code_or_none(setup.single_side_code)));
    if (!page_fits_image(setup.page)) {
        // Two lines, each of them whole for a screen reader.
        lines.push_back("Images can hold 1 to 180 dots each way:");
        lines.push_back(
            format_text("new images are %s wide by %s high.",
                        counted(image_side_for(setup.page.width), "dot", "dots").c_str(),
                        counted(image_side_for(setup.page.height), "dot", "dots").c_str()));
    }
    if (setup.braille_table != default_braille_table) {
        lines.push_back(
            format_text("Braille labels use the table %s.", setup.braille_table.c_str()));
    }
    if (setup.text_language != default_text_language) {
        lines.push_back(format_text("The print in pictures is read in the language %s.",
                                    setup.text_language.c_str()));
    }
    // The text spacing is tested first so that it is told in words; the next branch takes any
    // pitch but the default and gives it in millimetres. The default pitch adds no line.
    if (setup.dot_pitch == text_pitch) {
        lines.push_back("Dots in graphics mode keep the braille text spacing.");
    } else if (setup.dot_pitch != default_pitch) {
        lines.push_back(format_text("Dots in graphics mode are %s mm apart.",
                                    pitch_text(setup.dot_pitch).c_str()));
    }
    return lines;
}

void report_setup(dialogue& ui, const printer& setup) {
    for (const std::string& line : setup_report_lines(setup)) ui.say(line);
}

}  // namespace tg
