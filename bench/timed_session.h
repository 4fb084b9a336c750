// The real program on the in-memory screen and keyboard, with the host's own files: a script of
// keys in; when the program asked for its first key, when it read one chosen key, and when one
// chosen line reached the Report Panel.
#pragma once

#include <chrono>
#include <string>

#include "app/program.h"
#include "platform/host_file_system.h"
#include "platform/memory_platform.h"

namespace tg {

class timed_session : public memory_platform {
public:
    using clock = std::chrono::steady_clock;

    // The chosen key is counted from 0; the program file is taken to lie in the directory, so
    // that no setup file of another run is read.
    timed_session(const std::string& keys, std::size_t timed_key, std::string done_line,
                  const std::string& directory)
        : memory_platform(keys_of(keys)), timed_key(timed_key), done_line(std::move(done_line)) {
        path = directory + "/tavrel";
    }

    host_file_system host;
    clock::time_point started;
    clock::time_point first_key;
    clock::time_point key_read_at;
    clock::time_point done_at;

    file_system& files() override { return host; }
    void line_written(panel_role role, const std::string& text) override {
        memory_platform::line_written(role, text);
        if (role == panel_role::report && text == done_line && done_at == clock::time_point{}) {
            done_at = clock::now();
        }
    }

    // Runs the program to its end.
    void run() {
        started = clock::now();
        run_program(*this);
    }
    // From the chosen key to the chosen line, in seconds; 0 when either did not happen.
    double seconds_to_done() const {
        if (key_read_at == clock::time_point{} || done_at < key_read_at) return 0;
        return std::chrono::duration<double>(done_at - key_read_at).count();
    }
    double seconds_to_first_key() const {
        return std::chrono::duration<double>(first_key - started).count();
    }

protected:
    void key_read() override {
        const clock::time_point now = clock::now();
        if (keys_read == 0) first_key = now;
        if (keys_read == timed_key) key_read_at = now;
        ++keys_read;
    }

private:
    std::size_t timed_key;
    std::string done_line;
    std::size_t keys_read = 0;
};

}  // namespace tg
