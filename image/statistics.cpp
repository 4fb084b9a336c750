// Size, extent, margins, coverage and density of an image.
#include "image/statistics.h"

#include "base/format_text.h"
#include "image/content_box.h"

namespace tg {

std::vector<std::string> image_statistics_lines(tavrel& image) {
    // This has to come first: content_box_of only reads the stored margins, which may date from
    // before the last change to the dots.
    scan_margins(image);
    const int w = image.width;
    const int h = image.height;
    const content_box box = content_box_of(image);
    // Returning here also protects the divisions below: a box that is not blank means that w, h,
    // rw and rh are all at least 1.
    if (box.blank()) return {"This image is presently blank."};
    const int rw = box.columns();
    const int rh = box.rows();
    std::vector<std::string> lines;
    lines.push_back(format_text("The display space is %d dots wide by %d dots high.", w, h));
    lines.push_back(format_text("The image is in a region %d dots wide by %d dots high.", rw, rh));
    // The box counts from 0 and the report from 1, so a box starting at column 10 is reported from
    // column 11.
    lines.push_back(format_text("It extends from columns %d to %d, and from rows %d to %d.",
                                box.left + 1, box.right + 1, box.top + 1, box.bottom + 1));
    lines.push_back(format_text("Left margin %d, right margin %d, top margin %d, bottom margin %d.",
                                image.margin_left, image.margin_right, image.margin_top,
                                image.margin_bottom));
    int count = 0;
    for_each_box_dot(box, [&](int16_t x, int16_t y) { count += get_dot(image, x, y) != 0; });
    // The percentages divide the sides by 10 in floating point before they multiply, so a side
    // that is not a multiple of 10 counts its fraction.
    const double region = rw * rh / ((w / 10.0) * (h / 10.0));
    const double density = count / ((rw / 10.0) * (rh / 10.0));
    lines.push_back(
        format_text("The region is %.1f%% of the display with density %.1f%%.", region, density));
    // Both extremes cover the whole display, not just the box, so any blank margin makes the
    // minimum 0.
    const uint16_t low = min_dot(image);
    const uint16_t high = max_dot(image);
    // The box holds a dot, so the maximum is at least 1, and anything other than 1 means gray
    // values.
    if (high == 1) {
        lines.push_back("This black and white image is printer ready.");
    } else {
        lines.push_back(
            format_text("This gray scale image has minimum data value %d, maximum %d.", low, high));
    }
    return lines;
}

std::string free_memory_line(unsigned long bytes) {
    return format_text("Core left is %lu.", bytes);
}

}  // namespace tg
