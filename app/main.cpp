// Builds the real platform and runs the program on it: the menus without arguments, the
// command line with them.
#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/program.h"
#include "platform/command_line_platform.h"
#include "platform/terminal_platform.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        tg::command_line_platform io(argv[0]);
        return tg::run_command_line(io, std::vector<std::string>(argv + 1, argv + argc));
    }
    tg::terminal_platform io(argv[0]);
    if (!io.start()) return 1;
    return tg::run_program(io);
}
