// The printer device: TAVREL_PRINTER names a file or device to append to, or, after a "|",
// a shell command that receives the bytes; unset, the embosser's usual USB device.
#pragma once

#include <memory>
#include <string>

#include "platform/printer_job.h"

namespace tg {

constexpr const char* default_printer_device = "/dev/usb/lp0";

// What a job watches while it waits for the printer, besides the clock.
class job_watch {
public:
    virtual ~job_watch() = default;
    // The keyboard's descriptor, waited on together with the printer.
    virtual int key_descriptor() = 0;
    // The keyboard has input: takes it, and tells whether it was ESCAPE or the keyboard went
    // away; other keys are kept for later.
    virtual bool escape_taken() = 0;
    // Asked at every look at the clock: true cancels the job as ESCAPE does.
    virtual bool time_is_up() { return false; }
};

// The device as the user set it (the setting's text, or the default when it is unset or empty).
std::string printer_device_name(const char* setting);
// Opened for one command or job; null when it cannot be opened. A command's own output is
// discarded, and close() fails unless the command ended with status 0. With a watch, ESCAPE
// cancels the job while it waits, and not_taking is called once after patience_ms (30 s). A
// command that a cancel ends gets grace_ms (2 s) after SIGTERM before it is killed.
std::unique_ptr<printer_job> open_printer_device(const char* setting, job_watch* watch = nullptr,
                                                 printer_notice not_taking = {},
                                                 long long patience_ms = printer_patience_ms,
                                                 long long grace_ms = printer_grace_ms);

// Ends the printer command that is running, if any: SIGTERM, then SIGKILL after the 2 s of
// printer_grace_ms. Safe in a signal handler, so that no command is left behind when the
// program is ended.
void end_printer_command();

}  // namespace tg
