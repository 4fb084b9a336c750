// The command line's platform: host files, the printer device, no terminal.
#include "platform/command_line_platform.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/host_system.h"

namespace tg {
namespace {

// Serves a run with nobody at the keyboard: output goes to standard output, complaints to standard
// error, and each question gets ESCAPE at once. Opening the printer and naming it both start from
// printer_setting(). A printer job also gets a watch that looks only at the clock and reports
// through printer_gave_up.
constexpr int escape_key = 27;

// No keyboard to watch: only the end of the wait, when there is one.
class wait_watch : public job_watch {
public:
    // Zero means no deadline. A wait of 2 seconds begun at 5000 ms gives 7000.
    wait_watch(std::optional<int> seconds, bool& gave_up)
        : deadline_ms(seconds ? job_clock_ms() + 1000LL * *seconds : 0), gave_up(gave_up) {}
    int key_descriptor() override { return -1; }
    bool escape_taken() override { return false; }
    bool time_is_up() override {
        if (deadline_ms == 0 || job_clock_ms() < deadline_ms) return false;
        gave_up = true;
        return true;
    }

private:
    long long deadline_ms;
    bool& gave_up;
};

}  // namespace

command_line_platform::command_line_platform(std::string argv0) : argv0(std::move(argv0)) {}

bool command_line_platform::print(const std::string& bytes) {
    // fwrite may only fill a buffer; the flush brings a late failure into the result.
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
}

void command_line_platform::complain(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
}

int command_line_platform::read_key() {
    return escape_key;
}

const char* command_line_platform::printer_setting() const {
    if (printer_target) return printer_target->c_str();
    return std::getenv("TAVREL_PRINTER");
}

std::unique_ptr<output_file> command_line_platform::open_printer() {
    return open_printer_device(printer_setting());
}

std::unique_ptr<printer_job> command_line_platform::open_printer_job(printer_notice not_taking) {
    // Cleared before each job, so the flag never carries over from an earlier one.
    printer_gave_up = false;
    // This destroys the previous watch, to which the earlier job was given a bare pointer: finish
    // one job before opening the next.
    watch = std::make_unique<wait_watch>(printer_wait, printer_gave_up);
    return open_printer_device(printer_setting(), watch.get(), std::move(not_taking),
                               printer_patience);
}

std::string command_line_platform::printer_name() {
    return printer_device_name(printer_setting());
}

child_result command_line_platform::run_child(const child_request& request) {
    return run_host_child(request);
}

std::optional<std::string> command_line_platform::environment(const std::string& name) {
    return host_environment(name);
}

std::string command_line_platform::program_path() {
    return host_program_path(argv0);
}

int command_line_platform::system_major_version() {
    return host_system_major_version;
}

unsigned long command_line_platform::free_memory() {
    return host_free_memory();
}

}  // namespace tg
