// The decoders of each picture format, one file a library, and the opening of a picture file
// whatever its format. A format whose library was missing at build time still opens, to say
// so.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "import/picture_decoder.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace tg {

// Each opener reads what the page question and the size need; null, with the reason said in
// failure, when the file cannot be read as that format.
std::unique_ptr<picture_decoder> open_png(std::unique_ptr<input_file> file, std::string& failure);
std::unique_ptr<picture_decoder> open_jpeg(std::unique_ptr<input_file> file, std::string& failure);
std::unique_ptr<picture_decoder> open_gif(std::unique_ptr<input_file> file, std::string& failure);
std::unique_ptr<picture_decoder> open_webp(std::unique_ptr<input_file> file, std::string& failure);
std::unique_ptr<picture_decoder> open_tiff(std::unique_ptr<input_file> file, std::string& failure);

// The page size in dots that PDF and SVG pages are drawn for: about 8 pixels a dot.
struct page_dots {
    uint16_t width = 126;
    uint16_t height = 126;
};
std::unique_ptr<picture_decoder> open_pdf(platform& io, const std::string& name, page_dots page,
                                          std::string& failure);
std::unique_ptr<picture_decoder> open_svg(platform& io, const std::string& name, page_dots page,
                                          std::string& failure);

// The format the first bytes name, by their signature.
enum class picture_format { png, jpeg, gif, webp, tiff, pdf, svg, unknown };
picture_format format_of(const std::string& start);

// Opens the named file as whichever format it holds.
std::unique_ptr<picture_decoder> open_picture(platform& io, const std::string& name, page_dots page,
                                              std::string& failure);

}  // namespace tg
