// One print job or control code on its way to the printer. While it waits for the printer the
// program keeps reading keys: ESCAPE cancels the job, and a job that is not taken within 30
// seconds says so once and goes on waiting.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/file_system.h"

namespace tg {

// The steady clock in milliseconds, as the waits of a job count time.
inline long long job_clock_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Written once, when a job has not finished this long after it began.
constexpr long long printer_patience_ms = 30'000;
// A printer command that a cancel ends has this long to end on SIGTERM before it is killed.
constexpr long long printer_grace_ms = 2'000;

// What the job calls then (the Report Panel line is the caller's).
using printer_notice = std::function<void()>;

// The job's bytes go out in text mode (every line feed as CR LF).
class printer_job : public output_file {
public:
    // True once ESCAPE cancelled the job: its bytes were dropped (and a command ended), and
    // every later write fails.
    virtual bool cancelled() const = 0;
};

// Gives the notice once, at the first look at the clock 30 s (the patience) or more after the
// start.
class stall_watch {
public:
    stall_watch(long long start_ms, printer_notice notice,
                long long patience_ms = printer_patience_ms)
        : start_ms(start_ms), patience_ms(patience_ms), notice(std::move(notice)) {}
    void look(long long now_ms) {
        if (said || now_ms - start_ms < patience_ms) return;
        said = true;
        if (notice) notice();
    }
    // Milliseconds until the notice is due (0 once it is due or given).
    long long due_in(long long now_ms) const {
        if (said) return patience_ms;
        const long long left = start_ms + patience_ms - now_ms;
        return left < 0 ? 0 : left;
    }

private:
    long long start_ms;
    long long patience_ms;
    printer_notice notice;
    bool said = false;
};

// A job on a printer stream (already in text mode) that nothing can cancel, for a platform
// without a keyboard.
std::unique_ptr<printer_job> unwatched_job(std::unique_ptr<output_file> raw);

}  // namespace tg
