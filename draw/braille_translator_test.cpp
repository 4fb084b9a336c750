// Tables that would crash the translator or hold it for minutes are tried in a copy of the
// program first and refused with their cause; the program itself never loads them.
#include "draw/braille_translator.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/program_file.h"

namespace tg {
namespace {

TEST(BrailleTableTrial, HostileTablesAreRefusedWithTheirCause) {
    const scratch_folder folder;
    // A table that includes itself, and one of 20,000 rules, which takes over half a second.
    const std::string looping = folder / "loop.ctb";
    folder.write("loop.ctb", "include " + looping + "\n");
    std::string rules = "include en-ueb-chardefs.uti\n";
    for (int i = 0; i < 20'000; ++i) {
        std::string word;
        for (int n = i, k = 0; k < 4; ++k, n /= 26) word += static_cast<char>('a' + n % 26);
        rules += "always " + word + " 1-2-3\n";
    }
    folder.write("huge.ctb", rules);
    struct test_case {
        std::string table;
        const char* cause;
    };
    const test_case cases[] = {
        {std::string(10'240, 'x'), "the name is too long."},
        {std::string(252, 'x') + ".ctb", "the name is too long."},
        {"/dev/zero", "it is not an ordinary file."},
        {"en-ueb-g1.ctb," + folder.path().string(), "it is not an ordinary file."},
        {looping, "loading it failed."},
        {folder / "huge.ctb", "it took too long to load."},
        {"no-such-table.ctb", "loading it failed."},
    };
    set_braille_table_trial_ms(300);
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.table.substr(0, 60));
        EXPECT_FALSE(braille_table_loads(c.table));
        EXPECT_EQ(braille_table_trouble(c.table), c.cause);
        EXPECT_FALSE(braille_from_text(c.table, U"ab"));
    }
    set_braille_table_trial_ms(10'000);
    release_braille_tables();
    // A good table still loads, and a name of 255 characters is not too long for that.
    EXPECT_TRUE(braille_table_loads("en-ueb-g1.ctb"));
    EXPECT_EQ(braille_table_trouble("en-ueb-g1.ctb"), std::nullopt);
    EXPECT_EQ(braille_table_trouble(std::string(251, 'x') + ".ctb"), "loading it failed.");
}

}  // namespace
}  // namespace tg
