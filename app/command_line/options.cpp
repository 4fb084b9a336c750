// The tables of the command line's commands and options, and --help made from them. An option
// is declared by its entry in `options` below; its into_job function is where what was typed
// becomes part of the job.
#include "app/command_line/options.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "app/command_line/output_formats.h"
#include "embosser/printer.h"
#include "import/input_formats.h"
#include "screen/prompt_line.h"

namespace tg {
namespace {

// Declares what the command line accepts and turns each typed value into a field of the job. The
// parser reads the tables through command_line_commands and command_line_options, and
// read_command_line then calls the into_job functions in table order. Such a function returns none
// when it is content, or the sentence of a usage error. Some depend on fields set by earlier
// entries, so the table's order is part of the behaviour as well as of the help. usage_text builds
// --help from the same tables, so a new entry shows up there by itself.
constexpr std::array<command_entry, 5> commands{{
    {"show", command_kind::show, false,
     "  show FILE            writes the picture in Unicode braille, a line a cell line"},
    {"convert", command_kind::convert, true,
     "  convert IN OUT       writes IN as OUT, in the format OUT's extension names"},
    {"emboss", command_kind::emboss, false,
     "  emboss FILE          sends the picture to the printer"},
    {"info", command_kind::info, false, "  info FILE            writes the picture's statistics"},
    {"check", command_kind::check, false,
     "  check FILE           writes what fingers cannot read, a line a finding"},
}};

// The option table keeps spans over these arrays, not copies, so they must live at namespace
// scope.
constexpr std::array<command_kind, 1> emboss_only{command_kind::emboss};
constexpr std::array<command_kind, 1> convert_only{command_kind::convert};
// Every command that gives or writes the picture itself.
constexpr std::array<command_kind, 4> picture_commands{command_kind::convert, command_kind::show,
                                                       command_kind::emboss, command_kind::check};

// A whole decimal number from 1 to most; none for anything else.
std::optional<unsigned> whole_number(std::string_view text, unsigned most) {
    // from_chars takes no leading space or sign for an unsigned value, so "+5" and "-5" both fail.
    // A number too large for unsigned comes back as an error instead of wrapping round.
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop != end test refuses trailing characters: "12a" stops at the "a" and gives none.
    // With most at 65535, "65535" passes and "65536" does not.
    if (text.empty() || error != std::errc{} || stop != end || value < 1 || value > most) {
        return std::nullopt;
    }
    return value;
}

// The value of the name among the pairs; the parser has checked that it is one of them.
template <typename value, std::size_t count>
std::optional<value> named(const std::array<std::pair<std::string_view, value>, count>& names,
                           const std::string& typed) {
    // The comparison is exact, so "Left" does not match "left".
    for (const auto& [name, meant] : names) {
        if (typed == name) return meant;
    }
    return std::nullopt;
}

// The names alone, for the parser to check a value against.
template <typename value, std::size_t count>
constexpr std::array<std::string_view, count> words_of(
    const std::array<std::pair<std::string_view, value>, count>& names) {
    // Keeps the order of the pairs. Deriving the words from the same array means the parser's list
    // of choices cannot drift from the names that named looks up.
    std::array<std::string_view, count> words{};
    for (std::size_t i = 0; i < count; ++i) words[i] = names[i].first;
    return words;
}

// A flag, into its field of the picture options.
template <bool picture_options::*field>
std::optional<std::string> flag_into_job(const std::string&, command_request& job) {
    // The typed text is ignored, because a flag is passed an empty string. The function is called
    // just for flags that were given, so it has no need to set false.
    job.options.*field = true;
    return std::nullopt;
}

// A value that names one of the pairs, into its field of the picture options.
template <const auto& names, auto field>
std::optional<std::string> choice_into_job(const std::string& typed, command_request& job) {
    // Without a match the field keeps its value and no error is given; this relies on the option's
    // entry listing the same names as its choices, so that the parser refuses other words first.
    if (const auto meant = named(names, typed)) job.options.*field = meant;
    return std::nullopt;
}

// An empty value is taken as not given, as if the option were left out.

std::optional<std::string> dots_into_job(const std::string& typed, command_request& job) {
    if (typed.empty()) return std::nullopt;
    const std::string problem = "--dots takes a width and a height from 1 to 180, as in 126x126.";
    // Splits at the first x of either case: "126x90" gives "126" and "90". In "10x20x30" the
    // second part is "20x30", which whole_number refuses, and a missing side is an empty text,
    // refused as well.
    const std::size_t x = typed.find_first_of("xX");
    if (x == std::string::npos) return problem;
    const auto width = whole_number(std::string_view(typed).substr(0, x), 180);
    const auto height = whole_number(std::string_view(typed).substr(x + 1), 180);
    if (!width || !height) return problem;
    // The limit of 180 checked above keeps both numbers within a uint8_t; raising it past 255
    // would make these casts lose bits.
    job.options.dots = dots_option{static_cast<uint8_t>(*width), static_cast<uint8_t>(*height)};
    return std::nullopt;
}

std::optional<std::string> pitch_into_job(const std::string& typed, command_request& job) {
    if (typed.empty()) return std::nullopt;
    // The field is written before it is tested. On failure it is left empty, which does no harm
    // because read_command_line drops the whole job once a problem is returned.
    job.options.pitch = pitch_from_text(typed);
    if (!job.options.pitch) return "--pitch takes millimetres from 1.0 to 10.0, or text.";
    return std::nullopt;
}

std::optional<std::string> page_into_job(const std::string& typed, command_request& job) {
    if (typed.empty()) return std::nullopt;
    // An empty result from whole_number empties the field too, so the test below catches zero,
    // signs, stray letters and numbers above 65535 alike.
    job.options.page = whole_number(typed, 65535);
    if (!job.options.page) return "--page takes a page number from 1 to 65535.";
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, chart_kind>, 3> chart_names{{
    {"bars", chart_kind::bars},
    {"lines", chart_kind::lines},
    {"points", chart_kind::points},
}};
// A named constant, because option_entry holds a span: an array made inside the table's entry
// would not outlive the expression.
constexpr auto chart_words = words_of(chart_names);

std::optional<std::string> title_into_job(const std::string& typed, command_request& job) {
    if (holds_control_character(typed)) return "a title cannot hold control characters.";
    // An empty title leaves the field at none, so later code sees no difference from a command
    // line without --title.
    if (!typed.empty()) job.options.title = typed;
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, edge_detector>, 4> edge_names{{
    {"quick", edge_detector::quick},
    {"kirsch", edge_detector::kirsch},
    {"prewitt", edge_detector::prewitt},
    {"sobel", edge_detector::sobel},
}};
constexpr auto edge_words = words_of(edge_names);

std::optional<std::string> threshold_into_job(const std::string& typed, command_request& job) {
    // The drawing is black and white already; --tactile comes first in the table, so it is
    // known here.
    if (job.options.tactile)
        return "--tactile makes a black and white drawing; leave out --threshold.";
    // Either the flag or the number is set, not both: the option takes a single value, so this
    // function runs once for a job. "auto" must match exactly; "Auto" goes on to whole_number and
    // is refused.
    if (typed == "auto") {
        job.options.threshold_auto = true;
    } else if (!typed.empty()) {
        const auto threshold = whole_number(typed, 65535);
        if (!threshold) return "--threshold takes a number from 1 to 65535, or auto.";
        // The cast keeps the value, since whole_number was given 65535, the largest uint16_t, as
        // its limit.
        job.options.threshold = static_cast<uint16_t>(*threshold);
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, print_use>, 2> text_names{{
    {"braille", print_use::braille},
    {"remove", print_use::remove},
}};
constexpr auto text_words = words_of(text_names);

// --tactile comes before it in the table, so it is known here.
std::optional<std::string> text_into_job(const std::string& typed, command_request& job) {
    if (!job.options.tactile) return "--text reads the words of a tactile drawing; add --tactile.";
    // Assigned straight from the lookup, so a word outside text_names would leave the field at
    // none; the entry's choices keep such words out.
    job.options.text = named(text_names, typed);
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, rotation>, 2> rotation_names{{
    {"left", rotation::left},
    {"right", rotation::right},
}};
constexpr auto rotation_words = words_of(rotation_names);

constexpr std::array<std::pair<std::string_view, flip_direction>, 2> flip_names{{
    {"across", flip_direction::across},
    {"down", flip_direction::down},
}};
constexpr auto flip_words = words_of(flip_names);

// TEXT@LINE,CELL: the text is everything before the last "@", so it may hold "@" itself.
std::optional<std::string> label_into_job(const std::string& typed, command_request& job) {
    const std::string problem = "--label takes TEXT@LINE,CELL, the cell line and the cell from 1.";
    const std::size_t at = typed.find_last_of('@');
    if (at == std::string::npos || at == 0) return problem;
    const std::string_view place = std::string_view(typed).substr(at + 1);
    // The search covers just the part after the last "@", so commas in the label's text do no
    // harm. A second comma in the place, as in "3,5,6", leaves "5,6" as the cell, which is not a
    // whole number.
    const std::size_t comma = place.find(',');
    if (comma == std::string_view::npos) return problem;
    const auto line = whole_number(place.substr(0, comma), 65535);
    const auto cell = whole_number(place.substr(comma + 1), 65535);
    if (!line || !cell) return problem;
    if (holds_control_character(typed.substr(0, at))) {
        return "a label cannot hold control characters.";
    }
    // Runs once for each --label and appends, which keeps the labels in the order they were typed.
    job.options.labels.push_back(
        label_option{typed.substr(0, at), static_cast<int>(*line), static_cast<int>(*cell)});
    return std::nullopt;
}

std::optional<std::string> table_into_job(const std::string& typed, command_request& job) {
    // The name is not checked against the known tables here; it is stored as typed.
    if (!typed.empty()) job.options.table = typed;
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, mode_codes>, 2> codes_names{{
    {"setup", mode_codes::around_the_picture},
    {"none", mode_codes::left_out},
}};
constexpr auto codes_words = words_of(codes_names);

std::optional<std::string> codes_into_job(const std::string& typed, command_request& job) {
    // The codes field is a plain value and not an optional, so the match is unwrapped. When
    // nothing matches, the default of command_request stays: the codes around the picture.
    if (const auto meant = named(codes_names, typed)) job.codes = *meant;
    return std::nullopt;
}

std::optional<std::string> printer_into_job(const std::string& typed, command_request& job) {
    // Stored as typed, even when empty, so the field is set whenever --printer is given. This
    // differs from --table, where an empty value counts as left out.
    job.printer_target = typed;
    return std::nullopt;
}

std::optional<std::string> wait_into_job(const std::string& typed, command_request& job) {
    // There is no early return for an empty value here, so whole_number refuses it and it becomes
    // a usage error, unlike an empty --page.
    const auto seconds = whole_number(typed, 65535);
    if (!seconds) return "--wait takes a number of seconds from 1 to 65535.";
    job.printer_wait = static_cast<int>(*seconds);
    return std::nullopt;
}

// Order matters: --tactile must stay ahead of --text and --threshold, whose functions read the
// flag it sets, whatever order the user typed them in. Empty braces in the third place let the
// value be anything, and in the fourth let every command take the option. A new entry needs the
// array's count raised too.
constexpr std::array<option_entry, 19> options{{
    {"--dots",
     option_form::value,
     {},
     {},
     "  --dots WxH           the page in dots, 1 to 180 each (default: the setup's)",
     dots_into_job},
    {"--pitch",
     option_form::value,
     {},
     convert_only,
     "  --pitch MM|text      a proof's dots MM apart (1.0 to 10.0) or at text spacing",
     pitch_into_job},
    {"--page",
     option_form::value,
     {},
     {},
     "  --page N             the page of a picture of several (default 1)",
     page_into_job},
    {"--tactile",
     option_form::flag,
     {},
     {},
     "  --tactile            a picture file as a tactile drawing (no --threshold)",
     flag_into_job<&picture_options::tactile>},
    {"--text",
     option_form::value,
     text_words,
     {},
     "  --text braille|remove   --tactile: its print as braille and a key, or cleared",
     text_into_job},
    {"--chart",
     option_form::value,
     chart_words,
     {},
     "  --chart bars|lines|points   the chart of a table of numbers (default bars)",
     choice_into_job<chart_names, &picture_options::chart>},
    {"--title",
     option_form::value,
     {},
     {},
     "  --title TEXT         the title of a table's chart, in braille at its top",
     title_into_job},
    {"--smooth",
     option_form::flag,
     {},
     {},
     "  --smooth             the low-pass filter",
     flag_into_job<&picture_options::smooth>},
    {"--edge",
     option_form::value,
     edge_words,
     {},
     "  --edge quick|kirsch|prewitt|sobel   an edge detector",
     choice_into_job<edge_names, &picture_options::edge>},
    {"--threshold",
     option_form::value,
     {},
     {},
     "  --threshold N|auto   dots of N or more are raised; auto: N by Otsu's method",
     threshold_into_job},
    {"--negate",
     option_form::flag,
     {},
     {},
     "  --negate             the negative",
     flag_into_job<&picture_options::negate>},
    {"--rotate",
     option_form::value,
     rotation_words,
     {},
     "  --rotate left|right  a quarter turn, counter clockwise or clockwise",
     choice_into_job<rotation_names, &picture_options::rotate>},
    {"--flip",
     option_form::value,
     flip_words,
     {},
     "  --flip across|down   a mirror, left to right or upside down",
     choice_into_job<flip_names, &picture_options::flip>},
    {"--label",
     option_form::repeated,
     {},
     {},
     "  --label TEXT@LINE,CELL   a braille label from that cell line and cell (again)",
     label_into_job},
    {"--table",
     option_form::value,
     {},
     {},
     "  --table NAME         the braille table of the labels (default: the setup's)",
     table_into_job},
    {"--clean",
     option_form::flag,
     {},
     picture_commands,
     "  --clean              the stray dots and specks removed (all but info)",
     flag_into_job<&picture_options::clean>},
    {"--printer",
     option_form::value,
     {},
     emboss_only,
     "  --printer TARGET     emboss: a file, device or |COMMAND (else TAVREL_PRINTER)",
     printer_into_job},
    {"--codes", option_form::value, codes_words, emboss_only,
     "  --codes setup|none   emboss: the setup's graphics and text mode codes, or none",
     codes_into_job},
    {"--wait",
     option_form::value,
     {},
     emboss_only,
     "  --wait SECONDS       emboss: the job given up when not taken by then",
     wait_into_job},
}};

void add_line(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

// The words after the head, on as many lines of 80 columns as they need, the later lines
// under the first word.
void add_words(std::string& text, std::string_view head, std::string_view words) {
    // The width is counted in bytes, which equals columns as long as the text is plain ASCII.
    constexpr std::size_t columns = 80;
    std::string line(head);
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string_view::npos) end = words.size();
        const std::string_view word = words.substr(start, end - start);
        // A line longer than the head already holds a word. Without that test, a word too wide for
        // the page would first push out a line with the head alone. At 70 characters a 9-letter
        // word still fits, as 70 + 1 + 9 is 80, while a 10-letter word moves to the next line.
        if (line.size() > head.size() && line.size() + 1 + word.size() > columns) {
            add_line(text, line);
            // The new line is exactly as long as the head, so the next pass treats it as holding
            // no word yet and adds no extra space.
            line.assign(head.size(), ' ');
        } else if (line.size() > head.size()) {
            line += ' ';
        }
        line += word;
        // Steps over the space. After the last word end is the size of the text, so start passes
        // it and the loop ends.
        start = end + 1;
    }
    // Writes the line still being filled; with no words at all this is the head alone.
    add_line(text, line);
}

}  // namespace

std::span<const command_entry> command_line_commands() {
    return commands;
}

// Callers pair this span with their own lists by index: read_arguments fills one typed_option for
// each entry, and read_command_line matches them by position. Both need the same order, which
// holds because the table is constant.
std::span<const option_entry> command_line_options() {
    return options;
}

std::string usage_text() {
    std::string text;
    add_line(text, "Usage: tavrel                   runs the menus");
    add_line(text, "       tavrel COMMAND FILE... [options]");
    add_line(text, "Commands:");
    for (const command_entry& command : commands) add_line(text, command.usage);
    add_line(text, "  --help               prints this usage");
    add_line(text, "  --version            prints the program's name and version");
    // Wrapped under its head, which takes 24 columns and so leaves 56 for the names on each line.
    add_words(text, "Formats of FILE and IN: ", input_format_names());
    add_line(text, "Formats of OUT: " + output_formats_usage());
    add_line(text, "Options, applied in this order:");
    for (const option_entry& option : options) add_line(text, option.usage);
    return text;
}

}  // namespace tg
