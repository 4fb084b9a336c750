// The equalization's report line.
#include "gray/equalize_command.h"

#include <gtest/gtest.h>

#include "tests/dot_pictures.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

TEST(EqualizeWithReport, OnlyABlankImageIsReported) {
    test_platform io;
    winframe report(io, 2, 14, 79, 23, "Report Panel");
    tavrel blank = dot_picture({{0, 0}, {0, 0}});
    tavrel gray = dot_picture({{0, 3}, {5, 0}});
    slot_table slots{&blank, &gray, &gray, &gray};
    dialogue ui{io, report, slots};
    equalize_with_report(ui, blank, 6);
    EXPECT_EQ(io.report_lines, std::vector<std::string>{"This image is blank."});
    // The report lines accumulate across both calls, so a count still at 1 shows that the gray
    // image added none.
    equalize_with_report(ui, gray, 6);
    EXPECT_EQ(io.report_lines.size(), 1u);
    // Closing the gaps turns 3 into 1 and 5 into 2; the maximum, 2, is then below 6 levels, so
    // nothing merges.
    EXPECT_EQ(rows_of(gray), (dot_rows{{0, 1}, {2, 0}}));
}

}  // namespace
}  // namespace tg
