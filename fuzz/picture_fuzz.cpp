// The picture item on any bytes: the file is opened as whichever format its first bytes name and
// read through the whole dialogue, once with the whole picture, once magnified on a chosen
// page, and once as a tactile drawing. The helper programs are stood in for: pdfinfo reports two
// pages, and pdftoppm and rsvg-convert hand back the file after its first line, so that the readers
// of drawn pages (a PGM, a PNG) get the fuzzed bytes too. The last five bytes choose the page size,
// the page and the magnified viewport. Slot A must stay exactly as it was unless the item
// completed, and slots B, C and the work image always.
#include <cstring>

#include "embosser/printer.h"
#include "fuzz/import_fuzz.h"
#include "import/picture_command.h"
#include "tactile/tactile_drawing_command.h"

namespace {

const tg::tavrel& slot_a_before() {
    static const auto image = [] {
        auto made = std::make_unique<tg::tavrel>();
        made->width = 33;
        made->height = 44;
        tg::set_dot(*made, 5, 6, 7);
        return made;
    }();
    return *image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const uint8_t* choice = data + size - 5;
    const tg::page_size page{static_cast<uint16_t>(1 + choice[3] % tg::max_side),
                             static_cast<uint16_t>(1 + choice[4] % tg::max_side)};
    const std::string file(reinterpret_cast<const char*>(data), size - 5);
    const std::string magnified =
        "picture\r" + std::to_string(1 + choice[0] % 3) + "\ran" + std::to_string(choice[1]) +
        "\r" + std::to_string(choice[2] * 37) + "\r" + std::to_string(choice[2] * 41) + "\rn";
    // The Enters at the end answer any line question left, so that every run ends.
    const std::string enters(8, '\r');
    // The third run is the tactile drawing of the whole picture, without its words.
    const std::string drawing = "picture\ran" + enters;
    for (const std::string& keys : {"picture\rayy" + enters, magnified + enters, drawing}) {
        tg::fuzz_session session(keys, file);
        session.io.helper = [](const tg::child_request& request, const std::string& input) {
            if (request.command[0] == "pdfinfo") {
                return tg::child_result{tg::child_end::finished,
                                        "Pages: 2\nPage 1 size: 90 x 120 pts\n"
                                        "Page 2 size: 3000 x 20 pts\nPage 2 rot: 90\n"};
            }
            const std::size_t line_end = input.find('\n');
            return tg::child_result{tg::child_end::finished, line_end == std::string::npos
                                                                 ? std::string()
                                                                 : input.substr(line_end + 1)};
        };
        tg::tavrel& a = (*session.records)[0];
        a = slot_a_before();
        if (keys == drawing) {
            tg::printer setup;
            setup.page = page;
            tg::tactile_drawing_command(session.ui, setup);
        } else {
            tg::picture_command(session.ui, page);
        }
        session.check();
        const bool complete = !session.io.report_lines.empty() &&
                              session.io.report_lines.back() == "Image operation complete.";
        if (!complete &&
            (a.width != slot_a_before().width ||
             std::memcmp(a.dots.data(), slot_a_before().dots.data(), sizeof a.dots) != 0)) {
            std::abort();
        }
    }
    return 0;
}
