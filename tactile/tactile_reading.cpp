// A picture's tactile drawing and its lines.
#include "tactile/tactile_reading.h"

#include "base/format_text.h"
#include "tactile/tactile_picture.h"

namespace tg {

tactile_reading draw_picture_page(const picture_file& file, picture_decoder& page, int page_number,
                                  const printer& setup, std::optional<print_use> text,
                                  tavrel& image) {
    tactile_reading read;
    outcome& said = read.said;
    tactile_picture_result drawn;
    std::string failure;
    if (text) {
        // A page that does not open again says why as it happens.
        const page_opener reopen = [&file, page_number, &said](std::string&) {
            // The opening's own lines go into read.said through the captured reference, so the
            // string parameter is left unnamed and the early return below can see a failure they
            // carry.
            picture_opening again = reopen_picture_page(file, page_number);
            said.add(again.said);
            return std::move(again.picture);
        };
        read.drawing = draw_with_print(page, reopen, setup, *text, image);
        const text_reading& words = read.drawing.found.reading;
        if (words.outcome == text_reading_outcome::no_language_data) {
            said.remark(
                format_text(no_language_data_line, name_in(file.names, words.language).c_str()));
        } else if (words.outcome == text_reading_outcome::no_reader) {
            said.remark(format_text(no_reader_line, name_in(file.names, words.failure).c_str()));
        }
        // The reason is already among the lines by now; going on to the tests below could add a
        // second one for the same failure.
        if (said.failed()) return read;
        drawn = read.drawing.drawn;
        failure = read.drawing.failure;
    } else {
        // With no print to read, no box is kept blank and the page passed in is itself the one
        // drawn, so the reason for a failure is taken from it.
        drawn = draw_tactile_picture(page, setup.page, {}, image);
        failure = page.failure;
    }
    // This test has to come first: a failed decoding leaves the summary empty too, and would
    // otherwise be reported as a lack of memory.
    if (!drawn.read) {
        said.add(picture_unreadable(file, failure));
    } else if (!drawn.summary) {
        said.fail(no_memory_for_drawing);
    } else {
        said.remark(drawn_line(*drawn.summary));
    }
    return read;
}

}  // namespace tg
