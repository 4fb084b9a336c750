// The prompt-line questions: echo, asking again, line editing, the image question.
#include "screen/prompt_line.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/command_fixture.h"
#include "tests/test_platform.h"

namespace tg {
namespace {

TEST(AskKey, ArrowKeyGivesZeroAndNoEcho) {
    command_fixture f(std::vector<int>{key_other});
    EXPECT_EQ(ask_key(f.ui, "Key: "), 0);
    // The ten columns start at column 1, which the prompt leaves blank; an echo would show in
    // column 7.
    EXPECT_EQ(f.io.screen().text(25, 1, 10), " Key:     ");
}

TEST(AskKey, PrintableKeysAreEchoedAfterThePrompt) {
    struct key_case {
        char key;
        std::string row;
    };
    // "~" is 126, the last code echoed. The blank, ESCAPE, Enter and BACKSPACE are returned as
    // well but must leave the row untouched.
    const std::vector<key_case> cases{{'a', " Key: a   "},  {'~', " Key: ~   "},
                                      {' ', " Key:     "},  {'\x1b', " Key:     "},
                                      {'\r', " Key:     "}, {'\b', " Key:     "}};
    for (const key_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // A new fixture for each case, so no echo or unread key carries over from the one before.
        command_fixture f(std::string(1, c.key));
        EXPECT_EQ(ask_key(f.ui, "Key: "), static_cast<uint8_t>(c.key));
        EXPECT_EQ(f.io.screen().text(25, 1, 10), c.row);
    }
}

TEST(AskYesNo, OtherKeysAskAgainOnAClearedLine) {
    command_fixture f("xN");
    EXPECT_EQ(ask_yes_no(f.ui, "Sure? (Y/N): "), 'N');
    // This is the screen as the second key was awaited: the "x" echoed after the first asking has
    // been cleared away.
    EXPECT_EQ(f.io.screen_at_key(1).text(25, 1, 16), " Sure? (Y/N):   ");
    EXPECT_EQ(f.io.keys_read(), 2u);
}

TEST(AskLine, KeepsTheFirstSeventySixCharacters) {
    // The last four of the 80 keys are dropped, and Enter must still end the full line.
    command_fixture f(std::string(80, 'k') + "\r");
    EXPECT_EQ(ask_line(f.ui, ""), std::string(76, 'k'));
}

TEST(AskFileName, CharactersBeyondAsciiStayThemselvesAndShowAsTheyCan) {
    // The terminal gives é as its screen code (130) and 日 and 本, which the screen cannot
    // show, as characters of their own.
    command_fixture f(std::vector<int>{'c', 'a', 'f', 130, unicode_key(0x65e5), unicode_key(0x672c),
                                       key_backspace, '.', 't', 'a', 'v', key_enter});
    // "é" becomes c3 a9 and "日" becomes e6 97 a5; BACKSPACE has to remove all three bytes of "本"
    // and nothing of "日".
    EXPECT_EQ(ask_file_name(f.ui, "File name: "), "caf\xc3\xa9\xe6\x97\xa5.tav");
    // The second "?" was rubbed out by BACKSPACE.
    EXPECT_EQ(f.io.screen().text(25, 1, 23), " File name: caf\x82?.tav  ");
}

TEST(AskFileName, TheLimitCountsCharactersNotBytes) {
    // Code 130 takes two bytes as UTF-8, so a limit counted in bytes would stop after 38
    // characters instead of 76.
    std::vector<int> keys(80, 130);
    keys.push_back(key_enter);
    command_fixture f(keys);
    std::string expected;
    for (int i = 0; i < 76; ++i) expected += "\xc3\xa9";
    EXPECT_EQ(ask_file_name(f.ui, ""), expected);
}

TEST(FileNames, ControlCharactersAreFound) {
    struct name_case {
        std::string name;
        bool control;
    };
    // The last two names mark the edge of the range: C2 85 is the control character U+0085, while
    // C2 A0 is U+00A0, just past U+009F.
    const name_case cases[] = {{"caf\xc3\xa9.tav", false}, {"a\x01.tav", true},
                               {"tab\there", true},        {"del\x7f", true},
                               {"c1\xc2\x85", true},       {"nbsp\xc2\xa0", false}};
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(holds_control_character(c.name), c.control);
    }
}

// A typed line holds the screen's glyphs as codes 128 to 255: only codes below the blank and
// DELETE are control keys.
TEST(AskLine, ControlKeysAreFoundInATypedLine) {
    struct line_case {
        std::string typed;
        bool control;
    };
    // The bytes C2 85, a control character in a file name, are two ordinary glyphs in a typed
    // line.
    const line_case cases[] = {{"ab", false},     {"ab\x1b", true},    {"\x01", true},
                               {"del\x7f", true}, {"\xc2\x85", false}, {"\xff ", false},
                               {"", false}};
    for (const line_case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(holds_control_key(c.typed), c.control);
    }
}

TEST(AskLine, BackspaceAndLeftArrowDeleteTheLastCharacter) {
    // The first BACKSPACE meets an empty line and does nothing. Then "abc" loses "c" to BACKSPACE
    // and "b" to the left arrow, "d" makes "ad", and key_other adds nothing.
    command_fixture f(std::vector<int>{key_backspace, 'a', 'b', 'c', key_backspace, key_left_arrow,
                                       'd', key_other, key_enter});
    EXPECT_EQ(ask_line(f.ui, "Name: "), "ad");
    EXPECT_EQ(f.io.screen().text(25, 1, 12), " Name: ad   ");
}

TEST(AskLine, ControlCharactersAndEscapeAreKeptAndShown) {
    // ESCAPE does not leave ask_line; only Enter ends it.
    command_fixture f(std::vector<int>{key_escape, 'x', 1, key_enter});
    EXPECT_EQ(ask_line(f.ui, ""), "\x1bx\x01");
    // With an empty prompt the typed text starts in column 2.
    EXPECT_EQ(f.io.screen().text(25, 2, 3), "\x1bx\x01");
}

TEST(AskImage, LettersNameTheSlotsAndOtherKeysNone) {
    struct image_case {
        char key;
        int slot;
    };
    // A slot of -1 stands for a key that names no image, for which null is expected.
    const std::vector<image_case> cases{{'a', 0}, {'A', 0},  {'b', 1},     {'B', 1}, {'c', 2},
                                        {'C', 2}, {'d', -1}, {'\x1b', -1}, {'4', -1}};
    for (const image_case& c : cases) {
        SCOPED_TRACE(c.key);
        command_fixture f(std::string(1, c.key));
        tavrel* chosen = ask_image(f.ui);
        // Pointers are compared, so an equal copy of the image would not pass.
        EXPECT_EQ(chosen, c.slot < 0 ? nullptr : f.slots[c.slot]);
        // Taken before the key is read, so column 24, where the letter will be echoed, is still
        // blank.
        EXPECT_EQ(f.io.screen_at_key(0).text(25, 1, 24), " Which image? (A/B/C):  ");
    }
}

TEST(AskImage, FollowsTheSlotsAfterAnExchange) {
    command_fixture f("b");
    // After the exchange slot B points to the first record, so the answer must follow the slots
    // and not the order of the records.
    std::swap(f.slots[0], f.slots[1]);
    EXPECT_EQ(ask_image(f.ui), &f.records[0]);
}

}  // namespace
}  // namespace tg
