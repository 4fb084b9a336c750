// Running a session and reading its images.
#include "tests/program_session.h"

#include "platform/platform.h"

namespace tg {

std::unique_ptr<program> run_session(test_platform& io) {
    auto state = std::make_unique<program>(io);
    start_program(*state);
    while (main_menu_step(*state) != key_escape) {
    }
    return state;
}

}  // namespace tg
