// The real program file on a real terminal: tmux runs it at 80 x 25, sends keys, reads the pane.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tg {
namespace {

class terminal_session {
public:
    terminal_session() : socket("tavrel_test_" + std::to_string(::getpid())) {
        directory = std::filesystem::temp_directory_path() / socket;
        std::filesystem::create_directories(directory);
    }
    ~terminal_session() {
        tmux("kill-server");
        std::filesystem::remove_all(directory);
    }

    static bool available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

    int tmux(const std::string& arguments) const {
        return std::system(("tmux -L " + socket + " " + arguments + " >/dev/null 2>&1").c_str());
    }

    void start(int columns, int rows) {
        const std::string status = (directory / "status").string();
        const std::string command = "cd " + directory.string() + " && " + TAVREL_PROGRAM +
                                    "; echo $? > " + status + "; sleep 60";
        tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " '" +
             command + "'");
    }

    std::string pane() const {
        const std::string file = (directory / "pane").string();
        std::system(("tmux -L " + socket + " capture-pane -p > " + file + " 2>/dev/null").c_str());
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

private:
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

}  // namespace
}  // namespace tg
