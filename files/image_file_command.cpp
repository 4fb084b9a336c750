// The file input and output commands.
#include "files/image_file_command.h"

#include "base/format_text.h"
#include "files/braille_file.h"
#include "files/brf_file.h"
#include "files/dot_file.h"
#include "files/pef_file.h"
#include "files/tav_file.h"
#include "files/vbg_file.h"
#include "platform/platform.h"
#include "screen/file_messages.h"
#include "screen/file_picker.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Carries the file commands from the question to the finished file for the five image kinds. The
// get and save entries first ask for an image, then pass it to the input or output routine, which
// settles the file name and picks the reader or writer by kind. Reading opens the file before the
// image is touched; saving refuses gray images for every kind but TAV before it asks anything.
// Messages go through the dialogue.
constexpr int automatic_name_count = 99;

const char* extension_of(image_file_kind kind) {
    switch (kind) {
        case image_file_kind::tav:
            return "tav";
        case image_file_kind::vbg:
            return "vbg";
        case image_file_kind::dot:
            return "dot";
        case image_file_kind::brf:
            return "brf";
        case image_file_kind::pef:
            return "pef";
    }
    return "";
}

// The image is not const because a writer may scan it first, as dot_text does with scan_margins.
save_result write_image(file_system& files, tavrel& image, image_file_kind kind,
                        const std::string& name) {
    switch (kind) {
        case image_file_kind::tav:
            return write_tav(files, image, name);
        case image_file_kind::vbg:
            return write_vbg(files, image, name);
        case image_file_kind::dot:
            return write_dot(files, image, name);
        case image_file_kind::brf:
            return write_brf(files, image, name);
        case image_file_kind::pef:
            return write_pef(files, image, name);
    }
    // Reached only with a value outside the listed kinds; nothing has been written then.
    return {file_error::other, false};
}

// The VBG and DOT readers are given the page size and report nothing. The others return an
// outcome, which is told to the user here, so a refusal is heard before "Input complete."
void read_image(dialogue& ui, tavrel& image, image_file_kind kind, input_file& in, page_size page) {
    switch (kind) {
        case image_file_kind::tav:
            ui.tell(read_tav(image, in));
            return;
        case image_file_kind::vbg:
            read_vbg(image, in, page);
            return;
        case image_file_kind::dot:
            read_dot(image, in, page);
            return;
        case image_file_kind::brf:
        case image_file_kind::pef:
            // Either kind of braille file is known by its content.
            ui.tell(read_braille_file(image, in));
            return;
    }
}

}  // namespace

void input_image_file(dialogue& ui, tavrel& image, image_file_kind kind, page_size page) {
    const std::string name = ask_name_to_read(ui, "File name: ", "Skipping file input.");
    if (name.empty()) return;
    // VBG and DOT files are DOS text; the others are read as bytes.
    const file_mode mode = kind == image_file_kind::vbg || kind == image_file_kind::dot
                               ? file_mode::text
                               : file_mode::raw;
    // A file that cannot be opened ends the command here, with the image still as it was.
    std::unique_ptr<input_file> in = open_or_say_why(ui, name, mode);
    if (!in) return;
    read_image(ui, image, kind, *in, page);
    // Closes the file before the user hears that input is complete.
    in.reset();
    ui.say("Input complete.");
}

bool output_image_file(dialogue& ui, tavrel& image, image_file_kind kind) {
    // This comes before the name questions, so that nobody picks a name for a picture that cannot
    // be written. TAV skips the test.
    if (kind != image_file_kind::tav &&
        gray_refused(ui, image, "Cannot convert this gray scale image directly.")) {
        return false;
    }
    const uint8_t answer = ask_yes_no(ui, "Generate an automatic file name? (Y/N): ");
    if (answer == key_escape) return false;
    std::string name;
    // Escape has already left, so any other answer but Y leads to typing a name.
    if (answer == 'y' || answer == 'Y') {
        name = automatic_file_name(ui, kind);
        if (name.empty()) {
            const char* extension = extension_of(kind);
            // The numbers 01 and 99 are written out in this text and must change together with
            // automatic_name_count.
            ui.say(
                format_text("No automatic file name is free: tavrel01.%s to tavrel99.%s are "
                            "all taken.",
                            extension, extension));
            return false;
        }
    } else {
        // Used as typed: no extension is added, and an old file of that name is replaced.
        name = ask_file_name(ui, "File name: ");
        if (refused_file_name(ui, name, "Skipping file output.")) return false;
        if (!names_a_file(name)) {
            ui.say("Skipping file output.");
            return false;
        }
    }
    // The writer gets the name itself, while the message uses the form from shown_name.
    const outcome saved =
        image_save_outcome(shown_name(name), write_image(ui.io.files(), image, kind, name));
    ui.tell(saved);
    return !saved.failed();
}

// Takes the lowest free number: with tavrel01.dot and tavrel03.dot present, the result is
// tavrel02.dot. It announces the name itself, and an empty result means that all 99 are taken.
// Nothing is created here, so the name is not reserved until the file is written.
std::string automatic_file_name(dialogue& ui, image_file_kind kind) {
    for (int n = 1; n <= automatic_name_count; ++n) {
        const std::string name = format_text("tavrel%02d.%s", n, extension_of(kind));
        // Taken only when nothing has the name: a file that cannot be read is still a file.
        if (!ui.io.files().exists(name)) {
            ui.say(format_text("Filename is %s", name.c_str()));
            return name;
        }
    }
    return "";
}

void get_image_file(dialogue& ui, image_file_kind kind, page_size page) {
    tavrel* image = ask_image_or_skip(ui, "Skipping file input.");
    if (image == nullptr) return;
    input_image_file(ui, *image, kind, page);
}

// Returns the image only after a successful save. Null covers a missing image, a refusal, a
// cancelled question and a failed write alike, so a caller cannot tell them apart.
tavrel* save_image_file(dialogue& ui, image_file_kind kind) {
    tavrel* image = ask_image_or_skip(ui, "Skipping file output.");
    if (image == nullptr) return nullptr;
    return output_image_file(ui, *image, kind) ? image : nullptr;
}

}  // namespace tg
