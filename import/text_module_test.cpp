#include "import/text_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program_file.h"

namespace tg {
namespace {

TEST(TextModule, IsLookedForBesideTheProgramThenWhereItIsInstalled) {
    const std::vector<std::string> places = text_module_places("/opt/braille/bin/tavrel");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], "/opt/braille/bin/lib/tavrel/tavrel_text.so");
    // The install's folder relative to the program's, then the install prefix's own.
    EXPECT_EQ(places[1].substr(0, 17), "/opt/braille/bin/");
    EXPECT_TRUE(places[1].ends_with("/tavrel/tavrel_text.so")) << places[1];
    EXPECT_EQ(places[2].front(), '/');
    EXPECT_TRUE(places[2].ends_with("/tavrel/tavrel_text.so")) << places[2];
    // A program path without a folder leaves only the install prefix.
    EXPECT_EQ(text_module_places("tavrel"), std::vector<std::string>{places[2]});
}

TEST(TextModule, TheBuiltModuleOpensAndItsRecognizerLoadsALanguage) {
    const text_module module = open_text_module(text_module_places(TAVREL_PROGRAM));
    ASSERT_NE(module.calls, nullptr) << module.failure;
    EXPECT_EQ(module.failure, "");
    EXPECT_EQ(module.calls->version, text_module_version);
    void* recognizer = module.calls->open();
    EXPECT_EQ(module.calls->load(recognizer, "eng"), std::vector<std::string>{"eng"});
    module.calls->close(recognizer);
}

// The C library's own file: a shared library that is not the text module.
std::string c_library_file() {
    Dl_info found{};
    if (::dladdr(reinterpret_cast<void*>(&std::strlen), &found) == 0) return "";
    return found.dli_fname;
}

TEST(TextModule, AModuleThatCannotBeUsedSaysWhyInOneLine) {
    const scratch_folder folder;
    folder.write("garbage.so", "not a library at all, only words");
    const std::string garbage = folder / "garbage.so";
    const std::string c_library = c_library_file();
    ASSERT_FALSE(c_library.empty());
    struct test_case {
        std::vector<std::string> places;
        // The whole line, or its start where the loader's own words follow.
        std::string failure;
        bool whole;
    };
    const test_case cases[] = {
        {{"/nowhere/a/tavrel_text.so", "/nowhere/b/tavrel_text.so"},
         "no text reader (tavrel_text.so) in /nowhere/a/ or /nowhere/b/",
         true},
        // The first file found is the one opened.
        {{"/nowhere/tavrel_text.so", garbage, c_library},
         "the text reader cannot be loaded (" + garbage + ": ",
         false},
        {{c_library}, c_library + " is not this program's text reader", true},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(c.failure);
        const text_module module = open_text_module(c.places);
        EXPECT_EQ(module.calls, nullptr);
        if (c.whole) {
            EXPECT_EQ(module.failure, c.failure);
        } else {
            EXPECT_EQ(module.failure.substr(0, c.failure.size()), c.failure);
            EXPECT_TRUE(module.failure.ends_with(")")) << module.failure;
        }
        EXPECT_EQ(module.failure.find('\n'), std::string::npos) << module.failure;
    }
}

}  // namespace
}  // namespace tg
