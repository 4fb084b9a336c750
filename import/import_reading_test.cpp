// What the clip-art and scanner readers did, as values with no panel: a record passed over is a
// remark, the closing line only says that the description was found, and a refusal is the
// failure.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "import/clipart.h"
#include "import/scanner.h"
#include "platform/memory_file_system.h"
#include "tests/import_bytes.h"

namespace tg {
namespace {

using lines = std::vector<outcome_line>;

TEST(ImportReading, RemarksProgressAndFailureAreToldApart) {
    struct test_case {
        const char* title;
        bool scan;
        // None: there is no such file.
        std::optional<std::string> bytes;
        lines expected;
    };
    const std::vector<test_case> cases{
        {"clip art with a record of an unknown type",
         false,
         wpg_bytes(wpg_record(19, {1, 2, 3, 4, 5})),
         {{line_role::remark, "Skipping type 19 record of 10 bytes."},
          {line_role::progress, "Found the description -  ready to draw."}}},
        {"clip art that is not", false, "hello", {{line_role::failure, "File is not a WP file"}}},
        {"no clip art file", false, std::nullopt, {{line_role::failure, "cannot open file"}}},
        {"a scan",
         true,
         tiff_bytes(tiff_order::intel, plain_fields(2, 2, 8), std::string(4, '\x80')),
         {{line_role::progress, "Found the description - ready to draw."}}},
        {"a scan that is not",
         true,
         "hello, world",
         {{line_role::failure, "This file is not a standard TIFF file."}}},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.title);
        memory_file_system disk;
        if (c.bytes) disk.contents["picture"] = *c.bytes;
        if (c.scan) {
            EXPECT_EQ(scanner(disk, "picture").reading.lines, c.expected);
        } else {
            EXPECT_EQ(clipart(disk, "picture").reading.lines, c.expected);
        }
    }
}

}  // namespace
}  // namespace tg
