// PDF and SVG pages, drawn by helper programs in a child process, the way the printer command
// runs: poppler's pdfinfo and pdftoppm, librsvg's rsvg-convert. Their large libraries stay out
// of the program, a hostile file can at worst end the child, the child gets a time limit, and
// it reads the file on its standard input, so an SVG's references to other files lead nowhere.
// The drawn page comes back through a pipe: pdftoppm's as a gray PGM raster (a colour PPM
// when colour is asked for), rsvg-convert's as a PNG, read by the PNG decoder.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "base/format_text.h"
#include "import/picture_formats.h"
#include "import/picture_gray.h"

namespace tg {
namespace {

constexpr int time_limit = 20;
// The address space a renderer may take: a small file can describe a huge picture.
constexpr std::size_t memory_limit = std::size_t{1} << 30;
constexpr std::size_t report_limit = std::size_t{4} << 20;
// A page is drawn with about this many pixels to a dot, at 72 dpi at least.
constexpr double pixels_per_dot = 8;
constexpr double least_dpi = 72;
constexpr double points_per_inch = 72;
constexpr std::size_t svg_output_limit = std::size_t{256} << 20;

std::string reason_of(child_end end, const char* program, const char* package) {
    switch (end) {
        case child_end::not_started:
            return format_text("%s could not be run; it comes with %s.", program, package);
        case child_end::timed_out:
            return format_text("%s took longer than %d seconds and was stopped.", program,
                               time_limit);
        case child_end::too_much_output:
            return "The drawn page is larger than the program reads.";
        case child_end::no_input:
            return "The file cannot be opened.";
        case child_end::out_of_memory:
            return format_text("%s needed more memory than the 1 GiB a page may take.", program);
        default:
            return format_text("%s could not draw it; the file may be damaged.", program);
    }
}

// A page drawn as 8-bit gray levels, one byte a pixel, or as red, green and blue, three bytes
// a pixel, row after row.
class raster_page : public picture_decoder {
public:
    int page_count() const override { return 1; }
    bool open_page(int) override { return true; }
    picture_size size() const override { return full; }
    bool next_row(picture_row& row) override {
        if (next >= full.height) return false;
        const auto* samples = reinterpret_cast<const uint8_t*>(raster.data()) + start +
                              std::size_t{next} * full.width * channels;
        uint8_t* const out = darkness.data();
        if (channels == 1) {
            for (uint32_t x = 0; x < full.width; ++x) out[x] = darkness_of_gray(samples[x]);
        } else {
            for (uint32_t x = 0; x < full.width; ++x) {
                const uint8_t* p = samples + std::size_t{x} * 3;
                out[x] = darkness_of_rgba8(p[0], p[1], p[2], 255);
            }
        }
        row = {next, 0, 1, full.width, darkness.data()};
        if (channels == 3) row.colour = samples;
        ++next;
        return true;
    }

    // Takes a binary PGM or PPM ("P5" or "P6", width, height, 255, one blank, the samples).
    bool take(std::string portable) {
        std::istringstream header(portable);
        std::string magic;
        long width = 0;
        long height = 0;
        long most = 0;
        header >> magic >> width >> height >> most;
        if (!header || (magic != "P5" && magic != "P6") || most != 255 || width < 1 || height < 1 ||
            width > max_picture_side || height > max_picture_side) {
            return false;
        }
        const picture_size drawn{static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
        const std::size_t samples = magic == "P6" ? 3 : 1;
        const auto first = static_cast<std::size_t>(header.tellg()) + 1;
        if (!picture_size_allowed(drawn) ||
            portable.size() < first + std::size_t{drawn.width} * drawn.height * samples) {
            return false;
        }
        full = drawn;
        channels = samples;
        start = first;
        raster = std::move(portable);
        darkness.assign(full.width, 0);
        next = 0;
        return true;
    }

private:
    std::string raster;
    std::size_t start = 0;
    std::size_t channels = 1;
    picture_size full;
    uint32_t next = 0;
    std::vector<uint8_t> darkness;
};

// rsvg-convert asked to log (RSVG_LOG=1) writes its log lines on its standard output, before
// the PNG. A picture inside the SVG that cannot be decoded under the memory limit is left out of
// a page that is still drawn, and only the log says so: "could not load image "...": I/O error:
// Insufficient memory to store a 20000 by 20000 image; ...".
const std::string png_signature("\x89PNG\r\n\x1a\n", 8);

// Where the PNG starts: at the start of the output or of a line of the log.
std::size_t png_start(const std::string& output) {
    for (std::size_t at = output.find(png_signature); at != std::string::npos;
         at = output.find(png_signature, at + 1)) {
        if (at == 0 || output[at - 1] == '\n') return at;
    }
    return std::string::npos;
}

// Whether the log says that a picture was left out because memory ran out. The cause follows
// the picture's reference, which the file itself gives.
bool picture_left_out_for_memory(const std::string& log) {
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("could not load image ", 0) != 0) continue;
        const std::size_t cause = line.rfind("\": ");
        if (cause != std::string::npos && says_memory_ran_out(line.substr(cause + 3))) return true;
    }
    return false;
}

struct pdf_page_size {
    double width = 0;
    double height = 0;
};

class pdf_document : public picture_decoder {
public:
    pdf_document(child_runner run_child, std::string name, page_size dots)
        : run_child(std::move(run_child)), name(std::move(name)), dots(dots) {}

    // Reads the page count and the size of every page from pdfinfo.
    bool start() {
        child_request request{{"pdfinfo", "-f", "1", "-l", "65535", "-"},
                              name,
                              time_limit,
                              report_limit,
                              memory_limit};
        const child_result info = run_child(request);
        if (info.end != child_end::finished) {
            failure = reason_of(info.end, "pdfinfo", "poppler-utils");
            return false;
        }
        std::istringstream lines(info.output);
        std::string line;
        while (std::getline(lines, line)) {
            int page = 0;
            double width = 0;
            double height = 0;
            int turn = 0;
            if (std::sscanf(line.c_str(), "Pages: %d", &page) == 1) {
                pages = page;
            } else if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &width,
                                   &height) == 3) {
                if (page >= 1 && page <= 65535) size_of(page) = {width, height};
            } else if (std::sscanf(line.c_str(), "Page %d rot: %d", &page, &turn) == 2) {
                if (page >= 1 && page <= 65535 && (turn % 180 + 180) % 180 == 90) {
                    pdf_page_size& turned = size_of(page);
                    std::swap(turned.width, turned.height);
                }
            }
        }
        if (pages < 1) {
            failure = "The PDF file holds no page.";
            return false;
        }
        pages = std::min(pages, 65535);
        return true;
    }

    int page_count() const override { return pages; }

    bool open_page(int page) override {
        opened = page;
        return draw(page);
    }

    // A page already drawn in gray is drawn again in colour.
    bool ask_colour() override {
        if (colour) return true;
        colour = true;
        if (opened < 0 || draw(opened)) return true;
        colour = false;
        return false;
    }

    picture_size size() const override { return raster.size(); }
    bool next_row(picture_row& row) override { return raster.next_row(row); }

private:
    bool draw(int page) {
        const pdf_page_size points = static_cast<std::size_t>(page) < sizes.size()
                                         ? sizes[static_cast<std::size_t>(page)]
                                         : pdf_page_size{};
        if (!(points.width > 0 && points.height > 0)) {
            failure = "The PDF page has no size.";
            return false;
        }
        // The whole page on the dots at about 8 pixels a dot: the resolution that fits the
        // narrower fit of the two sides.
        const double fit = std::min(dots.width * pixels_per_dot / points.width,
                                    dots.height * pixels_per_dot / points.height);
        const double dpi = std::max(least_dpi, fit * points_per_inch);
        const picture_size expected{
            static_cast<uint32_t>(std::min(1e9, points.width * dpi / points_per_inch + 1)),
            static_cast<uint32_t>(std::min(1e9, points.height * dpi / points_per_inch + 1))};
        if (!allow_size(expected)) return false;
        const std::string number = std::to_string(page + 1);
        std::vector<std::string> command{
            "pdftoppm", "-r", format_text("%.3f", dpi), "-f", number, "-l", number, "-"};
        if (!colour) command.insert(command.begin() + 1, "-gray");
        const std::size_t channels = colour ? 3 : 1;
        child_request request{
            std::move(command), name, time_limit,
            std::size_t{expected.width + 1} * (expected.height + 1) * channels + 1024,
            memory_limit};
        child_result drawn = run_child(request);
        if (drawn.end != child_end::finished) {
            failure = reason_of(drawn.end, "pdftoppm", "poppler-utils");
            return false;
        }
        if (!raster.take(std::move(drawn.output))) {
            failure = "pdftoppm gave no page that the program reads.";
            return false;
        }
        return true;
    }

    pdf_page_size& size_of(int page) {
        if (sizes.size() < static_cast<std::size_t>(page))
            sizes.resize(static_cast<std::size_t>(page));
        return sizes[static_cast<std::size_t>(page - 1)];
    }

    child_runner run_child;
    std::string name;
    page_size dots;
    int pages = 0;
    int opened = -1;
    bool colour = false;
    std::vector<pdf_page_size> sizes;
    raster_page raster;
};

}  // namespace

std::unique_ptr<picture_decoder> open_pdf(picture_source& source, std::string& failure) {
    source.file.reset();
    auto document = std::make_unique<pdf_document>(source.run_child, source.name, source.page);
    if (!document->start()) {
        failure = document->failure;
        return nullptr;
    }
    return document;
}

std::unique_ptr<picture_decoder> open_svg(picture_source& source, std::string& failure) {
    source.file.reset();
    const page_size page = source.page;
    // rsvg-convert keeps the drawing's proportions inside the box of the page's pixels.
    child_request request{
        {"rsvg-convert", "-a", "-w", std::to_string(static_cast<int>(page.width * pixels_per_dot)),
         "-h", std::to_string(static_cast<int>(page.height * pixels_per_dot)), "-f", "png"},
        source.name,
        time_limit,
        svg_output_limit,
        memory_limit,
        {"RSVG_LOG=1"}};
    child_result drawn = source.run_child(request);
    if (drawn.end != child_end::finished) {
        failure = reason_of(drawn.end, "rsvg-convert", "librsvg2-bin");
        return nullptr;
    }
    const std::size_t page_at = png_start(drawn.output);
    if (page_at != std::string::npos &&
        picture_left_out_for_memory(drawn.output.substr(0, page_at))) {
        failure = reason_of(child_end::out_of_memory, "rsvg-convert", "librsvg2-bin");
        return nullptr;
    }
    drawn.output.erase(0, std::min(page_at, drawn.output.size()));
    std::unique_ptr<picture_decoder> png = open_png_bytes(std::move(drawn.output), failure);
    if (!png) failure = "rsvg-convert gave no page that the program reads.";
    return png;
}

}  // namespace tg
