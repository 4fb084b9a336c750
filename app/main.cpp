// Builds the real platform and runs the program on it.
#include "app/program.h"
#include "platform/terminal_platform.h"

int main(int, char** argv) {
    tg::terminal_platform io(argv[0]);
    if (!io.start()) return 1;
    return tg::run_program(io);
}
