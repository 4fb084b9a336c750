// The printer device: TAVREL_PRINTER names a file or device to append to, or, after a "|",
// a shell command that receives the bytes; unset, the embosser's usual USB device.
#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"

namespace tg {

constexpr const char* default_printer_device = "/dev/usb/lp0";

// The device as the user set it (the setting's text, or the default when it is unset or empty).
std::string printer_device_name(const char* setting);
// Opened in text mode for one command or job; null when it cannot be opened. A command's own
// output is discarded, and close() fails unless the command ended with status 0.
std::unique_ptr<output_file> open_printer_device(const char* setting);

}  // namespace tg
