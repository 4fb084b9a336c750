// The picker: names that pass unchanged, and the walk over one and over three matches.
#include "screen/file_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/command_fixture.h"

namespace tg {
namespace {

// Each table row runs on its own command_fixture: the row's files go onto the fixture's disk, its
// keys are fed to the picker, and the name left behind, the report lines and the count of keys
// read are compared. The expected lines record the walk itself, one "#n of count" line for every
// entry shown. The second test covers what the table leaves out, the text on the prompt line while
// the picker waits.
struct picker_case {
    const char* title;
    std::vector<std::string> files;
    std::string name;
    std::string keys;
    std::string expected;
    std::vector<std::string> lines;
};

// Fits only the rows whose pattern matches all three .wpg files, since the count is part of the
// text. A single match gets its count line without the line about moving.
const std::vector<std::string> three_header{
    "There are 3 filenames matching this pattern.",
    "Move through the list by pressing SPACE or BACKSPACE.",
};

// Works on a copy, so the header shared by the rows stays as it is.
std::vector<std::string> with_three_header(std::vector<std::string> entries) {
    std::vector<std::string> lines = three_header;
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

TEST(PickFileName, NamesAndWalks) {
    const std::vector<std::string> three{"a.wpg", "b.wpg", "c.wpg", "d.tav"};
    // The rows with ">" show both ends of the walk: ">\b<\r" goes 1, 3, 2, 1 and takes a.wpg,
    // while "> " steps from 3 to 4, off the end, and so empties the name.
    const std::vector<picker_case> cases{
        {"no wildcard", three, "cat.wpg", "", "cat.wpg", {}},
        {"no match", three, "*.tif", "", "*.tif", {}},
        {"begins with a blank", three, " *.wpg", "", " *.wpg", {}},
        {"empty", three, "", "", "", {}},
        {"one match",
         three,
         "*.tav",
         "\r",
         "d.tav",
         {"There is 1 filename matching this pattern.", "#1 of 1: d.tav"}},
        {"question mark", three, "?.tav", "\r", "d.tav",
         std::vector<std::string>{"There is 1 filename matching this pattern.", "#1 of 1: d.tav"}},
        {"space, space, enter", three, "*.wpg", "  \r", "c.wpg",
         with_three_header({"#1 of 3: a.wpg", "#2 of 3: b.wpg", "#3 of 3: c.wpg"})},
        {"last, then enter", three, "*.wpg", ">\r", "c.wpg",
         with_three_header({"#1 of 3: a.wpg", "#3 of 3: c.wpg"})},
        {"last, back one, first", three, "*.wpg", ">\b<\r", "a.wpg",
         with_three_header(
             {"#1 of 3: a.wpg", "#3 of 3: c.wpg", "#2 of 3: b.wpg", "#1 of 3: a.wpg"})},
        {"backspace on the first", three, "*.wpg", "\b", "", with_three_header({"#1 of 3: a.wpg"})},
        {"space on the last", three, "*.wpg", "> ", "",
         with_three_header({"#1 of 3: a.wpg", "#3 of 3: c.wpg"})},
        {"escape", three, "*.wpg", " \x1b", "",
         with_three_header({"#1 of 3: a.wpg", "#2 of 3: b.wpg"})},
        {"other key", three, "*.wpg", "x\r", "a.wpg",
         with_three_header({"#1 of 3: a.wpg", "Press SPACE or BACKSPACE to move through the list.",
                            "#1 of 3: a.wpg"})},
        {"directory kept as typed",
         {"pics/cat.wpg", "pics/.hidden.wpg", "dog.wpg"},
         "pics/*.wpg",
         "\r",
         "pics/cat.wpg",
         {"There is 1 filename matching this pattern.", "#1 of 1: pics/cat.wpg"}},
    };
    for (const picker_case& c : cases) {
        SCOPED_TRACE(c.title);
        command_fixture run{c.keys};
        for (const std::string& file : c.files) run.io.disk.contents.emplace(file, "x");
        std::string name = c.name;
        pick_file_name(run.ui, name);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(run.io.report_lines, c.lines);
        // Rows without keys prove that a name passed unchanged asks nothing; in the others a walk
        // that ended too soon would leave keys unread.
        EXPECT_EQ(run.io.keys_read(), c.keys.size());
    }
}

TEST(PickFileName, AsksOnThePromptLine) {
    command_fixture run{"\r"};
    run.io.disk.contents.emplace("only.tav", "x");
    std::string name = "*.tav";
    pick_file_name(run.ui, name);
    // The leading blank is column 1, since prompts are written from column 2.
    EXPECT_EQ(run.prompt_at_key(0), " Press Enter to select:");
}

}  // namespace
}  // namespace tg
