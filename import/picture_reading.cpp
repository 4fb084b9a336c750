// The steps of reading a picture file and their lines.
#include "import/picture_reading.h"

#include "base/format_text.h"
#include "gray/equalize.h"
#include "import/picture_dots.h"
#include "screen/report_lines.h"

namespace tg {
namespace {

// What averaging did: the failure, or that nothing is left.
outcome averaged(const picture_file& file, const picture_decoder& page, bool read,
                 equalize_result levels) {
    // Tested before the levels, which mean nothing after a failed read: average_picture_page then
    // passes done only as a filler.
    if (!read) return picture_unreadable(file, page.failure);
    outcome said;
    if (levels == equalize_result::blank) said.remark(image_is_blank);
    return said;
}

}  // namespace

picture_file picture_file_of(platform& io, const std::string& name, page_size dots,
                             name_form names) {
    // The runner keeps a reference to io, so the platform must outlive the picture_file and every
    // copy of the runner.
    const child_runner run_child = [&io](const child_request& request) {
        return io.run_child(request);
    };
    return {io.files(), run_child, name, dots, names};
}

picture_opening open_picture_file(const picture_file& file) {
    picture_opening opened;
    std::string failure;
    opened.picture = open_picture(file.files, file.run_child, file.name, file.dots, failure);
    if (!opened.picture) opened.said = picture_unreadable(file, failure);
    return opened;
}

outcome open_picture_page(const picture_file& file, picture_decoder& picture, int page) {
    if (!picture.open_page(page)) return picture_unreadable(file, picture.failure);
    const picture_size size = picture.size();
    // The size belongs to the open page, so it can be checked only now. After this refusal the
    // decoder still has the page open; callers must go by the outcome.
    if (!picture_size_allowed(size)) return picture_unreadable(file, picture_size_refusal(size));
    return {};
}

// Opens the file afresh with a new decoder, then the page, counted from 0.
picture_opening reopen_picture_page(const picture_file& file, int page) {
    picture_opening opened = open_picture_file(file);
    if (!opened.picture) return opened;
    opened.said = open_picture_page(file, *opened.picture, page);
    // Leaves picture null after a refused page too, so that one test of picture covers both kinds
    // of failure.
    if (opened.said.failed()) opened.picture.reset();
    return opened;
}

outcome picture_unreadable(const picture_file& file, const std::string& reason) {
    outcome said;
    // An empty reason, from a decoder that failed without giving one, is told as damage.
    said.fail_because(
        format_text("Cannot read the picture in %s.", name_in(file.names, file.name).c_str()),
        reason.empty() ? "The picture is damaged." : reason);
    return said;
}

outcome picture_enlarged(int enlarge) {
    outcome said;
    // A factor of 1 leaves the outcome empty, so callers can add it unconditionally.
    if (enlarge > 1) {
        said.remark(format_text("The picture is enlarged %d times to fill the image.", enlarge));
    }
    return said;
}

// The image must come with its size and viewport set, as only its dots are filled here. It is
// equalized only after a complete read; after a failure it may hold part of the picture.
outcome average_picture_page(const picture_file& file, picture_decoder& page, tavrel& image,
                             int enlarge) {
    const bool read = average_picture(page, image, enlarge);
    return averaged(file, page, read,
                    read ? equalize_histogram(image, standard_levels) : equalize_result::done);
}

// Unlike average_picture_page, this clears the image and sets its size and viewport from
// file.dots, so nothing need be prepared. The remark on enlargement goes ahead of the blank or
// failure line.
outcome import_picture_page(const picture_file& file, picture_decoder& page, tavrel& image) {
    const whole_picture_result result = import_whole_picture(page, file.dots, image);
    outcome said = picture_enlarged(result.enlarge);
    said.add(averaged(file, page, result.read, result.levels));
    return said;
}

}  // namespace tg
