// The bytes the real program sends to its terminal, read from a pseudo-terminal: each changed
// row whole, panel lines sent again, the bell for a refused key, and little enough for each key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace tg {
namespace {

// The program on the slave side of a pseudo-terminal of 80 x 25 that says it is an xterm.
class pty_session {
public:
    pty_session() {
        directory =
            std::filesystem::temp_directory_path() / ("tavrel_bytes_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        const char* slave_name = ::ptsname(master);
        if (slave_name == nullptr) return;
        const std::string slave_path = slave_name;
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        ::ioctl(master, TIOCSWINSZ, &size);
        child = ::fork();
        if (child == 0) {
            ::setsid();
            const int slave = ::open(slave_path.c_str(), O_RDWR);
            if (slave < 0) ::_exit(126);
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, 0);
            ::dup2(slave, 1);
            ::dup2(slave, 2);
            if (slave > 2) ::close(slave);
            ::close(master);
            if (::chdir(directory.c_str()) != 0) ::_exit(126);
            ::setenv("TERM", "xterm", 1);
            ::setenv("LANG", "C.UTF-8", 1);
            ::execl(TAVREL_PROGRAM, TAVREL_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~pty_session() {
        if (child > 0 && !ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (master >= 0) ::close(master);
        std::filesystem::remove_all(directory);
    }

    bool running() const { return master >= 0 && child > 0; }

    // Sends the keys, then reads what the program writes until `until` has come and nothing
    // more follows for a moment (or five seconds have passed).
    std::string bytes_after(const std::string& keys, const std::string& until) {
        if (!keys.empty() && ::write(master, keys.data(), keys.size()) < 0) return "";
        std::string bytes;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool seen = false;
        while (std::chrono::steady_clock::now() < give_up) {
            pollfd ready{master, POLLIN, 0};
            if (::poll(&ready, 1, seen ? 200 : 50) <= 0) {
                if (seen) break;
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
            seen = bytes.find(until) != std::string::npos;
        }
        return bytes;
    }

    // The exit status, once the program has ended.
    int exit_status() {
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            // What the program still writes is read, so that it is never held up.
            bytes_after("", "\x01");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -2;
    }

private:
    std::filesystem::path directory;
    int master = -1;
    pid_t child = -1;
    bool ended = false;
};

// The frame's side, U+2502, in UTF-8.
const std::string side = "\u2502";
constexpr std::size_t key_byte_limit = 2500;

TEST(TerminalBytes, RowsGoOutWholeRepeatedLinesAgainRefusedKeysRing) {
    pty_session session;
    ASSERT_TRUE(session.running());
    const std::string start = session.bytes_after("", "Enter your selection:");
    ASSERT_NE(start.find("Enter your selection:"), std::string::npos) << start;
    // Each line of the level-1 menu from its row's first column.
    EXPECT_NE(start.find("\x1b[7;1H" + side + " 1. Create a new Tavrel Image."), std::string::npos);

    // A menu change: every menu row from its first column, its text in one piece, the rest of
    // the row cleared.
    const std::string create = session.bytes_after("1", "Select from:");
    EXPECT_LE(create.size(), key_byte_limit);
    for (const std::string& row : {
             "\x1b[6;1H" + side + "* Menu Level 2. Select from:",
             "\x1b[7;1H" + side + " 1. Clear or Fill an area of a Tavrel Image.",
             "\x1b[8;1H" + side + " 2. Copy or combine two Tavrel Images.",
             "\x1b[13;1H" + side + " 7. Get a scanner Image TIFF file.",
         }) {
        EXPECT_NE(create.find(row), std::string::npos) << row << "\nin\n" << create;
        // Once: never cleared first and written again.
        const std::string place = row.substr(0, row.find('H') + 1);
        EXPECT_EQ(create.find(place), create.rfind(place)) << place << "\nin\n" << create;
    }
    // Row 14 was the last menu line at level 1 and is blank now: cleared, and the frame's
    // right side, written last, restores the row.
    const std::string level_1 = session.bytes_after("\x1b", "from the following:");
    EXPECT_NE(level_1.find("\x1b[6;1H" + side + "* Menu Level 1. Select from the following:"),
              std::string::npos)
        << level_1;
    EXPECT_LE(level_1.size(), key_byte_limit);

    // The same line in the same place is sent again.
    const std::string first = session.bytes_after("8", "Unrecognized selection.");
    EXPECT_NE(first.find("\x1b[15;1H" + side + "Unrecognized selection."), std::string::npos)
        << first;
    const std::string again = session.bytes_after("8", "Unrecognized selection.");
    EXPECT_NE(again.find("\x1b[15;1H" + side + "Unrecognized selection."), std::string::npos)
        << again;
    // The menu, drawn again just as it stood, is not.
    EXPECT_EQ(again.find("Create a new Tavrel Image."), std::string::npos) << again;

    // A wrong key at the exit question rings the bell, and shows nothing else of itself.
    const std::string question = session.bytes_after("\x1b", "Exit from Tavrel Graphics? (Y/N):");
    ASSERT_NE(question.find("Exit from Tavrel Graphics? (Y/N):"), std::string::npos);
    const std::string refused = session.bytes_after("z", "\a");
    EXPECT_NE(refused.find('\a'), std::string::npos) << refused;
    EXPECT_EQ(refused.find('z'), std::string::npos) << refused;
    session.bytes_after("y", "\x1b[2J");
    EXPECT_EQ(session.exit_status(), 0);
}

TEST(TerminalBytes, TheBrailleViewIsSentWholeAndTheScreenAfterIt) {
    pty_session session;
    ASSERT_TRUE(session.running());
    session.bytes_after("", "Enter your selection:");
    session.bytes_after("7", "Select from:");
    const std::string view = session.bytes_after("1a", "ESCAPE leaves.");
    // Row 1 of a blank 126 x 126 image: 63 blank cells from the first column.
    std::string blank_line = "\x1b[1;1H";
    for (int i = 0; i < 63; ++i) blank_line += "\u2800";
    EXPECT_NE(view.find(blank_line + "\x1b[K"), std::string::npos) << view;
    EXPECT_NE(view.find("\x1b[25;1H Line 1 of 42, cell 1 of 63. ESCAPE leaves."),
              std::string::npos);
    // A move (the down arrow as an xterm sends it in keypad mode) sends the status row; the
    // cells stay as they are.
    const std::string moved = session.bytes_after("\x1bOB", "ESCAPE leaves.");
    EXPECT_NE(moved.find(" Line 2 of 42, cell 1 of 63. ESCAPE leaves."), std::string::npos);
    EXPECT_EQ(moved.find("\u2800"), std::string::npos) << moved;
    const std::string back = session.bytes_after("\x1b", "lines high.");
    EXPECT_NE(back.find("\x1b[1;1H\u2552"), std::string::npos);
    EXPECT_NE(back.find(side + "Image A is 63 braille cells wide and 42 lines high."),
              std::string::npos);
    session.bytes_after("\x1b", "(Y/N):");
    session.bytes_after("y", "\x1b[2J");
    EXPECT_EQ(session.exit_status(), 0);
}

TEST(TerminalBytes, AFullReportPanelScrollsOnTheTerminalAndSendsOnlyTheNewLines) {
    pty_session session;
    ASSERT_TRUE(session.running());
    session.bytes_after("", "Enter your selection:");
    session.bytes_after("21a", "Flip on which axis? (X/Y/P/N):");
    // Two wrong answers: 8 help lines on rows 15 to 22.
    session.bytes_after("?", "negative sloping diagonal.");
    session.bytes_after("?", "negative sloping diagonal.");
    // The third: the 9th line on row 23, then three scrolls of the panel's rows, each followed
    // by its new line on row 23.
    const std::string scrolled = session.bytes_after("?", "negative sloping diagonal.");
    EXPECT_NE(scrolled.find("\x1b[23;1H" + side + "Press X for the horizontal X axis."),
              std::string::npos)
        << scrolled;
    const std::string scroll = "\x1b[15;23r\x1b[23;1H\n\x1b[1;25r";
    std::size_t scrolls = 0;
    for (std::size_t at = scrolled.find(scroll); at != std::string::npos;
         at = scrolled.find(scroll, at + 1)) {
        ++scrolls;
    }
    EXPECT_EQ(scrolls, 3u) << scrolled;
    EXPECT_NE(
        scrolled.find(scroll + "\x1b[23;1H" + side + "Press N for the negative sloping diagonal."),
        std::string::npos)
        << scrolled;
    // No row but the new ones: each help line goes out once, the rows above are not sent again.
    for (const char* line :
         {"Press X for the horizontal X axis.", "Press Y for the vertical Y axis.",
          "Press P for the positive sloping diagonal.",
          "Press N for the negative sloping diagonal."}) {
        const std::size_t first = scrolled.find(line);
        EXPECT_NE(first, std::string::npos) << line;
        EXPECT_EQ(scrolled.find(line, first + 1), std::string::npos) << line;
    }
    EXPECT_LE(scrolled.size(), 800u);
    session.bytes_after("\x1b", "Enter your selection:");
    session.bytes_after("\x1b", "(Y/N):");
    session.bytes_after("y", "\x1b[2J");
    EXPECT_EQ(session.exit_status(), 0);
}

TEST(TerminalBytes, NoKeySendsMoreThan2500Bytes) {
    pty_session session;
    ASSERT_TRUE(session.running());
    session.bytes_after("", "Enter your selection:");
    // Menus in and out, a fill, the statistics of the filled image and of the setup, help
    // lines that scroll the panel, and the exit question: one key at a time.
    const std::string keys =
        "1\x1b"
        "117a1\r10\r1\r10\r"
        "5a"
        "56"
        "21a?????\x1b"
        "3\x1b"
        "\x1b";
    std::size_t largest = 0;
    std::string largest_key;
    for (char key : keys) {
        const std::string bytes = session.bytes_after(std::string(1, key), "");
        if (bytes.size() > largest) {
            largest = bytes.size();
            largest_key = std::string(1, key);
        }
    }
    EXPECT_LE(largest, 2500u) << "key " << largest_key;
    EXPECT_GT(largest, 1000u);
    session.bytes_after("y", "\x1b[2J");
    EXPECT_EQ(session.exit_status(), 0);
}

}  // namespace
}  // namespace tg
