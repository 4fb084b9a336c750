// Real TIFF and WPG files from the shared fixtures folder beside the checkout: every one goes
// through its reader, its report and the drawing, with the whole picture and magnified. The
// files are read from there, never copied into the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "embosser/printer.h"
#include "import/clipart.h"
#include "import/draw_clipart.h"
#include "import/draw_scanner.h"
#include "import/scanner.h"
#include "tests/command_fixture.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

// The viewport answers after "a" for slot A: the whole picture; scale 1 from the top left;
// scale 2 from line and column 40.
const std::vector<std::string> viewports{"ay", "an1\r1\r1\r", "an2\r40\r40\r"};

// The uncompressed gray and bilevel files of 1, 2, 4 and 8 bits that must give a picture.
const std::set<std::string> plain_pictures{
    "checkit-minimal_IFD_with_endless_loop.tif",
    "checkit-minimal_tag_is_doubled.tif",
    "checkit-minimal_tag_with_count_2M.tif",
    "checkit-minimal_valid_baseline_BigEndian.tiff",
    "checkit-minimal_valid_multiple_stripoffsets.tif",
    "derived-feyn-none-mm-r8.tif",
    "derived-gmarbles-none.tif",
    "im-input_gray_4bit.tiff",
    "im-input_gray_8bit.tiff",
    "libtiff-minisblack-1c-8b.tiff",
    "libtiff-miniswhite-1c-1b.tiff",
    "libtiff-o-testfax3_bug54_1dnoEOL.tiff",
    "pdfw-flower-minisblack-2.tif",
    "pdfw-flower-minisblack-4.tif",
    "pdfw-jim___ah.tif",
    "pdfw-jim___cg.tif",
    "pdfw-jim___dg.tif",
};

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> files_in(const std::string& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(TAVREL_FIXTURES) / folder)) {
        if (entry.is_regular_file()) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// One reader run and drawing with the four images; every image holds one marked dot first.
struct fixture_run : command_fixture {
    printer setup;

    fixture_run(const std::string& bytes, const std::string& keys) : command_fixture(keys) {
        for (int i = 0; i < 4; ++i) records[i].dots[i] = 9;
        io.disk.contents["fixture"] = bytes;
    }
    // Slots B, C and the work image keep their one marked dot; A is never larger than 180.
    void expect_only_a_changed() {
        EXPECT_LE(records[0].width, max_side);
        EXPECT_LE(records[0].height, max_side);
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(std::count(records[i].dots.begin(), records[i].dots.end(), 0),
                      grid_cells - 1);
            EXPECT_EQ(records[i].dots[i], 9);
        }
    }
};

bool fixtures_there() {
    return fs::is_directory(fs::path(TAVREL_FIXTURES));
}

// The shared fixtures lie beside the checkout. A CI run (CI set) must have them, so a missing
// folder fails there; anywhere else it skips the test.
#define REQUIRE_FIXTURES()                                                                       \
    if (!fixtures_there()) {                                                                     \
        if (std::getenv("CI") != nullptr) FAIL() << "no fixtures folder at " << TAVREL_FIXTURES; \
        GTEST_SKIP() << "no fixtures folder at " << TAVREL_FIXTURES;                             \
    }

TEST(ImportFixtures, EveryTiffGoesThroughTheReaderAndTheDrawing) {
    REQUIRE_FIXTURES();
    const std::vector<fs::path> files = files_in("tiff");
    EXPECT_GE(files.size(), 60u);
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        const std::string bytes = file_bytes(path);
        for (const std::string& keys : viewports) {
            SCOPED_TRACE(keys);
            fixture_run run(bytes, keys);
            scanner file(run.io.files(), "fixture");
            ASSERT_EQ(file.reading.lines.size(), 1u);
            run.ui.tell(file.reading);
            report_scanner(run.ui, file);
            if (file.image_width != 0) draw_scanner(run.ui, file, run.setup.page);
            run.expect_only_a_changed();
            // A magnified corner of a page may be blank paper; the whole page is not.
            if (plain_pictures.count(name) != 0 && keys == viewports[0]) {
                EXPECT_EQ(run.io.report_lines.back(), "Image operation complete.");
                EXPECT_GT(max_dot(run.records[0]), 0);
            }
        }
    }
}

TEST(ImportFixtures, EveryWpgGoesThroughTheReaderAndTheDrawing) {
    REQUIRE_FIXTURES();
    const std::vector<fs::path> files = files_in("wpg");
    EXPECT_GE(files.size(), 2u);
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = file_bytes(path);
        for (const std::string& keys : viewports) {
            SCOPED_TRACE(keys);
            fixture_run run(bytes, keys);
            clipart file(run.io.files(), "fixture");
            run.ui.tell(file.reading);
            report_clipart(run.ui, file);
            if (!file.records.empty()) draw_clipart(run.ui, file, run.setup.page);
            run.expect_only_a_changed();
        }
    }
}

// The version-1 file: five polygons on a picture of 10617 x 4614 units, scale 85 on the
// page: every polygon leaves its outline on the grid.
TEST(ImportFixtures, VersionOneClipArtGivesItsOutlines) {
    REQUIRE_FIXTURES();
    fixture_run run(file_bytes(fs::path(TAVREL_FIXTURES) / "wpg" / "exiftool-WPG.wpg"), "ay");
    clipart file(run.io.files(), "fixture");
    run.ui.tell(file.reading);
    ASSERT_EQ(file.records.size(), 10u);
    draw_clipart(run.ui, file, run.setup.page);
    EXPECT_EQ(run.io.report_lines,
              (std::vector<std::string>{"Found the description -  ready to draw.",
                                        "Image operation complete."}));
    EXPECT_EQ(run.records[0].scale, 85);
    // The last polygon is the frame from (312, 312) to (8487, 2532) units: its bottom edge is
    // dot row (4614 - 312 - 1) / 85 = 50, from column 3 to column 99.
    for (int x = 3; x < 99; ++x) EXPECT_EQ(get_dot(run.records[0], static_cast<int16_t>(x), 50), 1);
    EXPECT_EQ(max_dot(run.records[0]), 1);
}

}  // namespace
}  // namespace tg
