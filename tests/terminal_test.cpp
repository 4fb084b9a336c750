// The real program file on a real terminal: tmux runs it at 80 x 25, sends keys, reads the pane.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tg {
namespace {

class terminal_session {
public:
    // A server of its own for every session: a killed server may still be going away while
    // the next session of the same process starts.
    terminal_session()
        : socket("tavrel_test_" + std::to_string(::getpid()) + "_" + std::to_string(++sessions)) {
        directory = std::filesystem::temp_directory_path() / socket;
        std::filesystem::create_directories(directory);
    }
    ~terminal_session() {
        tmux("kill-server");
        std::filesystem::remove_all(directory);
    }

    static bool available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

    int tmux(const std::string& arguments) const {
        return std::system(("tmux -u -L " + socket + " " + arguments + " >/dev/null 2>&1").c_str());
    }

    // The environment is put before the program as NAME=value words (no single quotes).
    // The input may be redirected after the program's name ("< /dev/null").
    void start(int columns, int rows, const std::string& environment = "",
               const std::string& input = "") {
        const std::string status = (directory / "status").string();
        const std::string command = "cd " + directory.string() + " && " + environment + " " +
                                    TAVREL_PROGRAM + " " + input + "; echo $? > " + status +
                                    "; sleep 60";
        tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " '" +
             command + "'");
    }

    std::string pane() const {
        const std::string file = (directory / "pane").string();
        std::system(
            ("tmux -u -L " + socket + " capture-pane -p > " + file + " 2>/dev/null").c_str());
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Waits until the pane shows the text; false after a few seconds.
    bool shows(const std::string& text) const {
        for (int i = 0; i < 100; ++i) {
            if (pane().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string exit_status() const {
        for (int i = 0; i < 100; ++i) {
            std::ifstream in(directory / "status");
            std::string status;
            if (in >> status) return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "none";
    }

    void keys(const std::string& keys) const { tmux("send-keys " + keys); }

    // The cursor, 0-based, as "column,row".
    std::string cursor() const {
        const std::string file = (directory / "cursor").string();
        std::system(("tmux -u -L " + socket + " display -p '#{cursor_x},#{cursor_y}' > " + file +
                     " 2>/dev/null")
                        .c_str());
        std::ifstream in(file);
        std::string place;
        in >> place;
        return place;
    }

    // The process number of the program itself, a child of the pane's shell; 0 when none.
    int program_pid() const {
        const std::string file = (directory / "pane_pid").string();
        std::system(("tmux -L " + socket + " display -p '#{pane_pid}' > " + file).c_str());
        std::ifstream pane_file(file);
        int shell = 0;
        pane_file >> shell;
        std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) +
                               "/children");
        int child = 0;
        children >> child;
        return child;
    }

    std::string path(const std::string& name) const { return (directory / name).string(); }

private:
    static inline int sessions = 0;
    std::string socket;
    std::filesystem::path directory;
};

TEST(Terminal, StartsShowsTheMenuAndEndsOnEscapeThenYes) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    session.start(80, 25);
    ASSERT_TRUE(session.shows("Enter your selection:"));
    const std::string start = session.pane();
    EXPECT_NE(start.find("╒══════"), std::string::npos);
    EXPECT_NE(start.find("│               Tavrel Graphics 1.0"), std::string::npos);
    EXPECT_NE(start.find("▓ Menu Panel ▓"), std::string::npos);
    EXPECT_NE(start.find("* Menu Level 1. Select from the following:"), std::string::npos);
    EXPECT_NE(start.find("╘▓▓▓▓"), std::string::npos);

    session.keys("5");
    ASSERT_TRUE(session.shows("* Menu Level 2. Select from:"));
    EXPECT_NE(session.pane().find(" 6. Program Setup statistics."), std::string::npos);
    // A lone Escape leaves the menu at once.
    session.keys("Escape");
    ASSERT_TRUE(session.shows("* Menu Level 1. Select from the following:"));
    // A change of the terminal's size redraws and is not a key.
    session.tmux("resize-window -x 100 -y 30");
    session.tmux("resize-window -x 80 -y 25");
    session.keys("Escape");
    ASSERT_TRUE(session.shows("Exit from Tavrel Graphics? (Y/N):"));
    EXPECT_EQ(session.pane().find("Unrecognized selection."), std::string::npos);
    session.keys("y");
    EXPECT_EQ(session.exit_status(), "0");
    const std::string end = session.pane();
    EXPECT_EQ(end.find_first_not_of(" \n"), std::string::npos) << end;
}

TEST(Terminal, TooSmallATerminalIsRefusedWithAMessage) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    session.start(70, 20);
    EXPECT_EQ(session.exit_status(), "1");
    EXPECT_TRUE(session.shows("needs a terminal of at least 80 x 25"));
}

std::string file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Terminal, TavrelPrinterNamesAFileOrACommand) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "command" : "file");
        terminal_session session;
        const std::string output = session.path("printed");
        session.start(80, 25,
                      piped ? "TAVREL_PRINTER=\"|echo job queued; cat >> " + output + "\""
                            : "TAVREL_PRINTER=" + output);
        ASSERT_TRUE(session.shows("Enter your selection:"));
        session.keys("3 2 2");
        ASSERT_TRUE(session.shows("* Menu Level 3. Select from:"));
        // An ESCAPE while the job is still on its way would cancel it.
        for (int i = 0; i < 100 && file_bytes(output).empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        session.keys("Escape");
        ASSERT_TRUE(session.shows("* Menu Level 1. Select from the following:"));
        session.keys("3 1 a");
        ASSERT_TRUE(session.shows("Press ENTER when ready, ESCAPE to cancel."));
        session.keys("Enter");
        ASSERT_TRUE(session.shows("Printer output is complete."));
        // The graphics code, then a blank image: only its form feed.
        EXPECT_EQ(file_bytes(output), "\x1b\x31\x0c");
        // What a command writes itself does not reach the screen.
        EXPECT_EQ(session.pane().find("job queued"), std::string::npos);
        session.keys("Escape y");
        EXPECT_EQ(session.exit_status(), "0");
    }
}

// Whether the process is gone (a zombie waiting for its new parent counts as gone).
bool process_gone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && text.compare(close + 2, 1, "Z") == 0;
}

bool goes_away(int pid) {
    for (int i = 0; i < 150; ++i) {
        if (process_gone(pid)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int pid_written(const std::string& name) {
    for (int i = 0; i < 150; ++i) {
        std::ifstream in(name);
        int pid = 0;
        if (in >> pid) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// The print command takes the job and never ends; it writes the number of its process first.
std::string stuck_printer(const terminal_session& session) {
    return "TAVREL_PRINTER=\"|echo \\$\\$ > " + session.path("pid") + "; exec sleep 100000\"";
}

// Starts the program with the stuck printer and sends image A to it; the command's process, or
// 0 when the job did not start.
int start_stuck_job(terminal_session& session) {
    session.start(80, 25, stuck_printer(session));
    if (!session.shows("Enter your selection:")) return 0;
    session.keys("3 1 a");
    if (!session.shows("Press ENTER when ready, ESCAPE to cancel.")) return 0;
    session.keys("Enter");
    return pid_written(session.path("pid"));
}

TEST(Terminal, EscapeCancelsAPrintCommandThatNeverEnds) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    const int command = start_stuck_job(session);
    ASSERT_NE(command, 0);
    session.keys("Escape");
    EXPECT_TRUE(session.shows("Printer output was cancelled."));
    EXPECT_TRUE(goes_away(command));
    EXPECT_EQ(session.pane().find("Printer output is complete."), std::string::npos);
    session.keys("Escape Escape y");
    EXPECT_EQ(session.exit_status(), "0");
}

TEST(Terminal, AnEndingSignalLeavesNoPrintCommandBehind) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    const int command = start_stuck_job(session);
    ASSERT_NE(command, 0);
    const int program = session.program_pid();
    ASSERT_NE(program, 0);
    ::kill(program, SIGTERM);
    EXPECT_EQ(session.exit_status(), "143");
    EXPECT_TRUE(goes_away(command));
}

// SIGKILL gives the program no chance to end anything: the kernel ends its children.
TEST(Terminal, AProgramKilledFromTheMenusLeavesNoChildBehind) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    {
        terminal_session session;
        const int command = start_stuck_job(session);
        ASSERT_NE(command, 0);
        const int program = session.program_pid();
        ASSERT_NE(program, 0);
        ::kill(program, SIGKILL);
        EXPECT_TRUE(goes_away(command));
    }
    {
        // A stand-in for poppler's pdfinfo that writes its process number and sleeps.
        terminal_session session;
        std::filesystem::create_directory(session.path("bin"));
        std::ofstream(session.path("bin/pdfinfo"))
            << "#!/bin/sh\necho $$ > " << session.path("pid") << "\nexec sleep 100000\n";
        std::filesystem::permissions(session.path("bin/pdfinfo"), std::filesystem::perms(0755));
        std::ofstream(session.path("page.pdf")) << "%PDF-1.4\n";
        session.start(80, 25, "PATH=" + session.path("bin") + ":/usr/bin:/bin");
        ASSERT_TRUE(session.shows("Enter your selection:"));
        session.keys("7 4 1 page.pdf Enter");
        const int renderer = pid_written(session.path("pid"));
        ASSERT_NE(renderer, 0);
        const int program = session.program_pid();
        ASSERT_NE(program, 0);
        ::kill(program, SIGKILL);
        EXPECT_TRUE(goes_away(renderer));
    }
}

TEST(Terminal, TheEndOfTheKeyboardsInputEndsTheProgramWith129) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    const char* inputs[] = {"< /dev/null", "< keys", "< keys_then_nothing"};
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        terminal_session session;
        // Keys that run out: into the Create menu, then nothing more.
        std::ofstream(session.path("keys")) << "1";
        std::ofstream(session.path("keys_then_nothing"));
        const auto started = std::chrono::steady_clock::now();
        session.start(80, 25, "", input);
        EXPECT_EQ(session.exit_status(), "129");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        // The terminal was given back: the program's screen is gone from the pane.
        EXPECT_EQ(session.pane().find("Tavrel Graphics 1.0"), std::string::npos);
    }
}

TEST(Terminal, FileNamesBeyondAsciiAreTypedListedAndSavedAsUtf8) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    const std::string picture("TAV\x0a\x7e\x7e\x01\x01\x05\x07\x01", 11);
    std::ofstream(session.path("café.tav"), std::ios::binary) << picture;
    session.start(80, 25);
    ASSERT_TRUE(session.shows("Enter your selection:"));
    session.keys("1 3 a");
    ASSERT_TRUE(session.shows("File name:"));
    session.keys("-l 'caf*'");
    session.keys("Enter");
    EXPECT_TRUE(session.shows("#1 of 1: café.tav"));
    session.keys("Enter");
    ASSERT_TRUE(session.shows("Input complete."));
    // Back in the top menu.
    session.keys("3 3 a n");
    ASSERT_TRUE(session.shows("File name:"));
    session.keys("-l 'x日本é.tav'");
    // The screen has no code for 日 and 本: each shows as "?", and is kept.
    EXPECT_TRUE(session.shows("File name: x??é.tav"));
    session.keys("Enter");
    ASSERT_TRUE(session.shows("File output complete."));
    EXPECT_EQ(file_bytes(session.path("x日本é.tav")), picture);
    session.keys("Escape y");
    EXPECT_EQ(session.exit_status(), "0");
}

TEST(Terminal, PrinterThatCannotBeOpenedIsNamed) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    const std::string device = session.path("missing/printer");
    session.start(80, 25, "TAVREL_PRINTER=" + device);
    ASSERT_TRUE(session.shows("Enter your selection:"));
    session.keys("3 2 1");
    EXPECT_TRUE(session.shows("Cannot open the printer " + device + "."));
    session.keys("Escape Escape y");
    EXPECT_EQ(session.exit_status(), "0");
}

TEST(Terminal, TheBrailleViewShowsTheCellsWithTheCursorOnTheCurrentOne) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    session.start(80, 25);
    ASSERT_TRUE(session.shows("Enter your selection:"));
    // Columns 1 to 4 and rows 1 to 6 of A filled: two full cells on each of the first two lines.
    session.keys("1 1 7 a 1 Enter 4 Enter 1 Enter 6 Enter");
    ASSERT_TRUE(session.shows("Image operation complete."));
    session.keys("7 1 a");
    ASSERT_TRUE(session.shows("Line 1 of 42, cell 1 of 63. ESCAPE leaves."));
    const std::string view = session.pane();
    EXPECT_EQ(view.find("Menu Panel"), std::string::npos) << view;
    EXPECT_EQ(view.substr(0, 3 * 4), "⠿⠿⠀⠀") << view;
    EXPECT_NE(view.find("\n⠿⠿⠀"), std::string::npos);
    EXPECT_EQ(session.cursor(), "0,0");
    session.keys("Down Right Right");
    ASSERT_TRUE(session.shows("Line 2 of 42, cell 3 of 63. ESCAPE leaves."));
    EXPECT_EQ(session.cursor(), "2,1");
    session.keys("Escape");
    ASSERT_TRUE(session.shows("Image A is 63 braille cells wide and 42 lines high."));
    const std::string after = session.pane();
    EXPECT_NE(after.find("╒══"), std::string::npos) << after;
    EXPECT_NE(after.find("* Menu Level 1. Select from the following:"), std::string::npos);
    EXPECT_EQ(after.find("⠀"), std::string::npos);
    session.keys("Escape y");
    EXPECT_EQ(session.exit_status(), "0");
}

TEST(Terminal, AScrolledReportPanelShowsItsLastLinesInTheFrame) {
    if (!terminal_session::available()) GTEST_SKIP() << "tmux is not installed; skipped";
    terminal_session session;
    session.start(80, 25);
    ASSERT_TRUE(session.shows("Enter your selection:"));
    // Three wrong answers to the flip's question: 12 help lines in a panel of 9 rows.
    session.keys("2 1 a ? ? ?");
    // The 12th line on the panel's last row, just above the frame's bottom.
    ASSERT_TRUE(session.shows("Press N for the negative sloping diagonal." + std::string(36, ' ') +
                              "\u2502\n\u2558"));
    const std::string pane = session.pane();
    const std::string panel_start = "Report Panel";
    const std::size_t title = pane.find(panel_start);
    ASSERT_NE(title, std::string::npos);
    // The 9 rows after the title bar: lines 4 to 12 of the help, inside the frame's sides.
    std::size_t at = pane.find('\n', title) + 1;
    const std::vector<std::string> help{
        "Press X for the horizontal X axis.", "Press Y for the vertical Y axis.",
        "Press P for the positive sloping diagonal.", "Press N for the negative sloping diagonal."};
    for (int line = 4; line <= 12; ++line) {
        const std::size_t end = pane.find('\n', at);
        std::string row = pane.substr(at, end - at);
        std::string expected = "\u2502" + help[(line - 1) % 4];
        expected.resize(expected.size() + 78 - help[(line - 1) % 4].size(), ' ');
        EXPECT_EQ(row, expected + "\u2502") << line;
        at = end + 1;
    }
    session.keys("Escape Escape Escape y");
    EXPECT_EQ(session.exit_status(), "0");
}

}  // namespace
}  // namespace tg
