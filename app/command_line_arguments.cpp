// The arguments are parsed by CLI11; only this file includes it, and its errors become the
// request's problem.
#include "app/command_line_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string_view>

namespace tg {
namespace {

// In the order --help lists them.
constexpr std::array<std::string_view, 22> usage_lines{
    "Usage: tavrel                   runs the menus",
    "       tavrel COMMAND FILE... [options]",
    "Commands:",
    "  show FILE            writes the picture in Unicode braille, a line a cell line",
    "  convert IN OUT       writes IN as OUT, in the format OUT's extension names",
    "  emboss FILE          sends the picture to the printer",
    "  info FILE            writes the picture's statistics",
    "  --help               prints this usage",
    "  --version            prints the program's name and version",
    "Formats of OUT: .tav .vbg .dot .brf .pef .txt (as show) .svg (a page proof)",
    "Options, applied in this order:",
    "  --dots WxH           the page in dots, 1 to 180 each (default: the setup's)",
    "  --page N             the page of a picture of several (default 1)",
    "  --smooth             the low-pass filter",
    "  --edge quick|kirsch|prewitt|sobel   an edge detector",
    "  --threshold N|auto   dots of N or more are raised; auto: N by Otsu's method",
    "  --negate             the negative",
    "  --rotate left|right  a quarter turn, counter clockwise or clockwise",
    "  --flip across|down   a mirror, left to right or upside down",
    "  --label TEXT@LINE,CELL   a braille label from that cell line and cell (again)",
    "  --table NAME         the braille table of the labels (default: the setup's)",
    "  --printer TARGET     emboss: a file, device or |COMMAND (else TAVREL_PRINTER)",
};

// The keys of these three maps serve twice: CLI11 checks the typed word against them, and
// read_command_line looks the word up with at(), which therefore finds it.
const std::map<std::string, edge_detector> edge_names{
    {"quick", edge_detector::quick},
    {"kirsch", edge_detector::kirsch},
    {"prewitt", edge_detector::prewitt},
    {"sobel", edge_detector::sobel},
};
const std::map<std::string, rotation> rotation_names{
    {"left", rotation::left},
    {"right", rotation::right},
};
const std::map<std::string, flip_direction> flip_names{
    {"across", flip_direction::across},
    {"down", flip_direction::down},
};

// A whole decimal number from 1 to most; none for anything else.
std::optional<unsigned> whole_number(std::string_view text, unsigned most) {
    // from_chars takes no leading blank or sign, and stop must reach the end: "12a" stops at the
    // "a" and is refused, as are "0" and a number too large for unsigned. "007" gives 7.
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 1 || value > most) {
        return std::nullopt;
    }
    return value;
}

// "126x96" splits at index 3 into 126 and 96. A second x, as in "126x96x2", stays in the height
// and makes it no number. The limit of 180 also keeps both casts within uint8_t.
std::optional<dots_option> dots_from(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    const auto width = whole_number(std::string_view(text).substr(0, x), 180);
    const auto height = whole_number(std::string_view(text).substr(x + 1), 180);
    if (!width || !height) return std::nullopt;
    return dots_option{static_cast<uint8_t>(*width), static_cast<uint8_t>(*height)};
}

// TEXT@LINE,CELL: the text is everything before the last "@", so it may hold "@" itself.
std::optional<label_option> label_from(const std::string& typed) {
    const std::size_t at = typed.find_last_of('@');
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::string_view place = std::string_view(typed).substr(at + 1);
    const std::size_t comma = place.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto line = whole_number(place.substr(0, comma), 65535);
    // A second comma stays in this part, so "3,5,1" is refused.
    const auto cell = whole_number(place.substr(comma + 1), 65535);
    if (!line || !cell) return std::nullopt;
    return label_option{typed.substr(0, at), static_cast<int>(*line), static_cast<int>(*cell)};
}

// The options as typed, before they are checked.
struct typed_options {
    // Empty strings stand for options not given. Numbers are kept as text so that the checks in
    // read_command_line can word their own errors.
    std::string dots;
    std::string page;
    bool smooth = false;
    std::string edge;
    std::string threshold;
    bool negate = false;
    std::string rotate;
    std::string flip;
    std::vector<std::string> labels;
    std::string table;
    std::string printer;
    bool help = false;
};

// Called once for each subcommand with the same typed_options, so all four commands accept the
// same picture options.
void add_picture_options(CLI::App& command, typed_options& typed) {
    command.add_option("--dots", typed.dots);
    command.add_option("--page", typed.page);
    command.add_flag("--smooth", typed.smooth);
    // A word outside the map makes the parse itself fail, with CLI11's message as the problem.
    command.add_option("--edge", typed.edge)->check(CLI::IsMember(edge_names));
    command.add_option("--threshold", typed.threshold);
    command.add_flag("--negate", typed.negate);
    command.add_option("--rotate", typed.rotate)->check(CLI::IsMember(rotation_names));
    command.add_option("--flip", typed.flip)->check(CLI::IsMember(flip_names));
    // Each --label takes one argument and may be given again.
    command.add_option("--label", typed.labels)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--table", typed.table);
    command.add_flag("--help", typed.help);
}

command_request request_of(command_kind kind) {
    command_request request;
    request.kind = kind;
    return request;
}

// Takes the sentence by value and moves it into the request; run_command_line puts the program's
// name in front.
command_request usage_error(std::string problem) {
    command_request request;
    request.kind = command_kind::usage_error;
    request.problem = std::move(problem);
    return request;
}

}  // namespace

// Works in two stages: CLI11 sorts the arguments into strings and flags, then the values are
// checked and converted in turn. The first bad value returns a usage error at once, and the
// half-filled request is dropped.
command_request read_command_line(const std::vector<std::string>& arguments) {
    CLI::App app{"Tavrel Graphics", "tavrel"};
    // The usage is the program's own text; CLI11 only reads the arguments.
    app.set_help_flag();
    bool help = false;
    bool version = false;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    // The four subcommands write to these shared variables, which works because at most one of
    // them may be given.
    typed_options typed;
    std::string input;
    std::string output;
    CLI::App* show = app.add_subcommand("show");
    CLI::App* convert = app.add_subcommand("convert");
    CLI::App* emboss = app.add_subcommand("emboss");
    CLI::App* info = app.add_subcommand("info");
    for (CLI::App* command : {show, convert, emboss, info}) {
        command->set_help_flag();
        command->add_option("FILE", input)->required();
        add_picture_options(*command, typed);
    }
    // Added after FILE, so the second plain argument of convert is the output.
    convert->add_option("OUT", output)->required();
    emboss->add_option("--printer", typed.printer);
    // Zero is allowed so that --help and --version can stand alone; a missing command is caught
    // further down.
    app.require_subcommand(0, 1);

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // An error can be thrown before the help flags are filled in, so the handler searches the raw
    // arguments as well. "show --help" lacks its required FILE, yet it still gets the usage.
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // A --help among otherwise incomplete arguments still asks for the usage.
        if (help || typed.help ||
            std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
            return request_of(command_kind::help);
        }
        return usage_error(error.what());
    }
    // Help is tested before the version, so it wins when both are given.
    if (help || typed.help) return request_of(command_kind::help);
    if (version) return request_of(command_kind::version);

    command_request request;
    // A request starts out as usage_error, so if none of these four lines changes the kind, no
    // command was given.
    if (show->parsed()) request.kind = command_kind::show;
    if (convert->parsed()) request.kind = command_kind::convert;
    if (emboss->parsed()) request.kind = command_kind::emboss;
    if (info->parsed()) request.kind = command_kind::info;
    if (request.kind == command_kind::usage_error) return usage_error("No command was given.");
    request.input = input;
    request.output = output;
    // Only emboss has this option, so parsed() must be tested before get_option looks it up. The
    // test asks whether the option was given, not whether its text is empty.
    if (emboss->parsed() && !emboss->get_option("--printer")->empty()) {
        request.printer_target = typed.printer;
    }
    picture_options& options = request.options;
    if (!typed.dots.empty()) {
        // A refused size comes back as none, which the next check tells apart from an option that
        // was not typed.
        options.dots = dots_from(typed.dots);
        if (!options.dots) {
            return usage_error("--dots takes a width and a height from 1 to 180, as in 126x126.");
        }
    }
    if (!typed.page.empty()) {
        options.page = whole_number(typed.page, 65535);
        if (!options.page) return usage_error("--page takes a page number from 1 to 65535.");
    }
    options.smooth = typed.smooth;
    if (!typed.edge.empty()) options.edge = edge_names.at(typed.edge);
    // Tested first because "auto" is no number and would be refused below. The branches exclude
    // each other, so a request holds a fixed threshold or the automatic one, not both.
    if (typed.threshold == "auto") {
        options.threshold_auto = true;
    } else if (!typed.threshold.empty()) {
        const auto threshold = whole_number(typed.threshold, 65535);
        if (!threshold) {
            return usage_error("--threshold takes a number from 1 to 65535, or auto.");
        }
        // The limit of 65535 above makes this cast lossless.
        options.threshold = static_cast<uint16_t>(*threshold);
    }
    options.negate = typed.negate;
    if (!typed.rotate.empty()) options.rotate = rotation_names.at(typed.rotate);
    if (!typed.flip.empty()) options.flip = flip_names.at(typed.flip);
    // Keeps the order typed, which is the order in which the labels are placed.
    for (const std::string& typed_label : typed.labels) {
        const std::optional<label_option> label = label_from(typed_label);
        if (!label) {
            return usage_error("--label takes TEXT@LINE,CELL, the cell line and the cell from 1.");
        }
        options.labels.push_back(*label);
    }
    // Left as none when not given, so that the setup's table is used.
    if (!typed.table.empty()) options.table = typed.table;
    return request;
}

// Ends each line with a line feed, the last one included, so the text can be printed as it is.
std::string usage_text() {
    std::string text;
    for (std::string_view line : usage_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Carries no line feed, unlike usage_text, because it is handed to complain as a single line.
std::string usage_hint() {
    return "Usage: tavrel show|convert|emboss|info FILE... [options]; tavrel --help lists them.";
}

}  // namespace tg
