// The in-memory platform: scripted keys and captured output.
#include "platform/memory_platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/text_streams.h"

namespace tg {
namespace {

// Every dialogue ends on ESCAPE well within this many keys.
constexpr std::size_t overrun_limit = 200;

// Appends to strings and lists that the platform owns, so what was printed outlives the stream,
// and the platform must outlive it in turn.
class captured_printer : public output_file {
public:
    captured_printer(std::string& bytes, std::vector<std::size_t>& flushes, long limit)
        : bytes(bytes), flushes(flushes), limit(limit) {}
    bool put(uint8_t byte) override {
        // The limit counts everything captured so far, earlier jobs included. With a limit of 3
        // the fourth byte fails, and the failure sticks. A negative limit means none.
        if (failed || (limit >= 0 && static_cast<long>(bytes.size()) >= limit)) {
            failed = true;
            return false;
        }
        bytes.push_back(static_cast<char>(byte));
        return true;
    }
    bool flush() override {
        // Records how many bytes had been captured at the flush, not how many this flush added.
        if (!failed) flushes.push_back(bytes.size());
        return !failed;
    }
    bool close() override { return !failed; }

private:
    std::string& bytes;
    std::vector<std::size_t>& flushes;
    long limit;
    bool failed = false;
};

}  // namespace

// A job on the captured printer. While the printer is not ready, each flush or close waits a
// step at a time, taking one script key a step: ESCAPE cancels the job, and any other key but
// key_second_passes is kept for later.
class memory_job : public printer_job {
public:
    // A wait of 0 seconds makes the printer ready at once; otherwise bytes gather in held until
    // wait_until_ready() releases them.
    memory_job(memory_platform& io, printer_notice not_taking)
        : io(io),
          opened_ms(io.clock_ms),
          stall(io.clock_ms, std::move(not_taking)),
          ready(io.printer_wait_seconds == 0) {}
    bool put(uint8_t byte) override {
        if (!usable()) return false;
        // A line feed counts as two bytes against the limit: with room for one, the CR is kept and
        // the LF fails.
        if (byte == '\n' && !put_byte('\r')) return false;
        return put_byte(byte);
    }
    bool flush() override {
        wait_until_ready();
        if (usable() && ready) io.printer_flushes.push_back(io.printed.size());
        return usable();
    }
    bool close() override {
        // A second close gives the first one's outcome without taking more script keys.
        if (closed) return usable();
        closed = true;
        wait_until_ready();
        return usable();
    }
    bool cancelled() const override { return cancelled_job; }

private:
    bool usable() const { return !failed && !cancelled_job; }
    bool put_byte(uint8_t byte) {
        std::string& bytes = ready ? io.printed : held;
        // Held bytes count too, so a waiting job reaches the limit at the same byte as one that
        // prints directly.
        const std::size_t taken = io.printed.size() + held.size();
        if (io.printer_limit >= 0 && static_cast<long>(taken) >= io.printer_limit) {
            failed = true;
            return false;
        }
        bytes.push_back(static_cast<char>(byte));
        return true;
    }
    void wait_until_ready() {
        while (usable() && !ready) {
            // Tested before a key is taken, so a wait already over costs no key. With a wait of 2
            // seconds, two key_second_passes move the clock on by 2000 ms and the third turn
            // releases the held bytes. A negative wait never ends this way: only ESCAPE ends the
            // loop.
            if (io.printer_wait_seconds >= 0 &&
                io.clock_ms - opened_ms >= io.printer_wait_seconds * 1000L) {
                ready = true;
                io.printed += held;
                held.clear();
                return;
            }
            const int key = io.next_script_key();
            if (key == key_second_passes) {
                io.clock_ms += 1000;
            } else if (key == key_escape) {
                cancelled_job = true;
                // Nothing of a job cancelled while waiting reaches printed.
                held.clear();
            } else {
                // read_key() hands these out before it goes back to the script, in the order they
                // were typed.
                io.typed_ahead.push_back(key);
            }
            // Looked at after the key, so that the stall watch sees the second that has just
            // passed.
            stall.look(io.clock_ms);
        }
    }

    memory_platform& io;
    long long opened_ms;
    stall_watch stall;
    bool ready;
    std::string held;
    bool failed = false;
    bool cancelled_job = false;
    bool closed = false;
};

std::vector<int> keys_of(const std::string& text) {
    std::vector<int> keys;
    // The cast keeps bytes above 127 positive where char is signed: 0xE9 becomes 233, not -23.
    for (char c : text) keys.push_back(static_cast<uint8_t>(c));
    return keys;
}

memory_platform::memory_platform(std::vector<int> keys) : script(std::move(keys)) {}

int memory_platform::read_key() {
    if (!typed_ahead.empty()) {
        const int key = typed_ahead.front();
        typed_ahead.pop_front();
        return key;
    }
    for (;;) {
        const int key = next_script_key();
        if (key != key_second_passes) return key;
        // A passing second only moves the clock; the caller never sees it as a key.
        clock_ms += 1000;
    }
}

int memory_platform::next_script_key() {
    key_read();
    if (next_key < script.size()) return script[next_key++];
    // Keeps counting past the end, so with a script of 3 keys the fourth read reports 1 read too
    // many and gets ESCAPE.
    ++next_key;
    script_ended(next_key - script.size());
    return key_escape;
}

void memory_platform::script_ended(std::size_t reads_past_end) {
    // The 201st read past the end stops the program, so a dialogue that ignores ESCAPE cannot loop
    // for ever.
    if (reads_past_end > overrun_limit) {
        std::fprintf(stderr, "the dialogue keeps asking after the script ended\n");
        std::abort();
    }
}

void memory_platform::line_written(panel_role role, const std::string& text) {
    if (role == panel_role::report) {
        report_lines.push_back(text);
    } else {
        menu_lines.push_back(text);
    }
}

std::unique_ptr<printer_job> memory_platform::open_printer_job(printer_notice not_taking) {
    // Counted before the failure test, so refused opens are counted as well.
    ++printer_opens;
    if (printer_fails) return nullptr;
    return std::make_unique<memory_job>(*this, std::move(not_taking));
}

std::optional<std::string> memory_platform::environment(const std::string& name) {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
}

std::unique_ptr<output_file> memory_platform::open_printer() {
    ++printer_opens;
    if (printer_fails) return nullptr;
    return text_output(std::make_unique<captured_printer>(printed, printer_flushes, printer_limit));
}

child_result memory_platform::run_child(const child_request& request) {
    // Recorded first, so a run whose input is missing still shows in helper_runs.
    helper_runs.push_back(request);
    child_result result;
    const auto input = disk.contents.find(request.input_name);
    if (input == disk.contents.end()) {
        result.end = child_end::no_input;
        return result;
    }
    if (!helper) return result;
    result = helper(request, input->second);
    // Output of exactly the limit passes: with a limit of 10, 10 bytes are kept and 11 are
    // refused.
    if (result.end == child_end::finished && result.output.size() > request.output_limit) {
        result.end = child_end::too_much_output;
    }
    // Any end but finished leaves no partial output for the caller.
    if (result.end != child_end::finished) result.output.clear();
    return result;
}

}  // namespace tg
