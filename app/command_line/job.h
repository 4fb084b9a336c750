// The job the command line asks for: the command, its files and the options that change the
// picture on its way. Each option is declared once, in the table of app/command_line/options.cpp,
// whose entry also puts what was typed into this job; read_arguments.cpp hands the table to the
// argument parser and read_command_line (job.cpp) turns what it read into the job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "embosser/print_image.h"
#include "gray/gray_commands.h"
#include "tactile/chart_marks.h"
#include "tactile/print_reading.h"

namespace tg {

enum class command_kind { help, version, show, convert, emboss, info, check, usage_error };
enum class rotation { left, right };
// Across mirrors the picture left to right; down turns it upside down.
enum class flip_direction { across, down };

struct dots_option {
    uint8_t width = 0;
    uint8_t height = 0;
};

// A braille label: the text, and its first cell's line and cell, 1-based.
struct label_option {
    std::string text;
    int line = 0;
    int cell = 0;
};

// The changes, applied in the order of the fields whatever the order of the arguments.
struct picture_options {
    // None: the setup's page size.
    std::optional<dots_option> dots;
    // The proof's dot pitch, as the setup's Pitch= line gives it; none: the setup's.
    std::optional<uint16_t> pitch;
    // The page of a picture of several, 1-based; none for the first.
    std::optional<int> page;
    // A picture file read as a tactile drawing instead of the averaged picture, before every
    // change below.
    bool tactile = false;
    // The kind of chart and its title for a table of numbers; none for bars and no title.
    std::optional<chart_kind> chart;
    std::optional<std::string> title;
    // The printed words of the tactile drawing: as braille, or only cleared; none: not read.
    std::optional<print_use> text;
    bool smooth = false;
    std::optional<edge_detector> edge;
    // A fixed threshold from 1 to 65535.
    std::optional<uint16_t> threshold;
    // The threshold found by Otsu's method.
    bool threshold_auto = false;
    bool negate = false;
    std::optional<rotation> rotate;
    std::optional<flip_direction> flip;
    // In the order given.
    std::vector<label_option> labels;
    // None: the setup's braille table.
    std::optional<std::string> table;
    // The stray dots and specks taken away, after every other change.
    bool clean = false;
};

struct command_request {
    command_kind kind = command_kind::usage_error;
    // FILE of show, emboss, info and check; IN of convert.
    std::string input;
    // OUT of convert.
    std::string output;
    // --printer of emboss.
    std::optional<std::string> printer_target;
    // --codes of emboss: the setup's graphics and text mode codes around the picture, or none.
    mode_codes codes = mode_codes::around_the_picture;
    // --wait of emboss: the seconds a job may take before it is given up.
    std::optional<int> printer_wait;
    picture_options options;
    // For a usage error: what was wrong, one sentence.
    std::string problem;
};

// Reads the arguments after the program's name (there is at least one).
command_request read_command_line(const std::vector<std::string>& arguments);

}  // namespace tg
