// Opening the printer device named by the setting.
#include "platform/printer_device.h"

#include <cstdio>

#include "platform/host_file_system.h"
#include "platform/text_streams.h"

namespace tg {

std::string printer_device_name(const char* setting) {
    if (setting == nullptr || *setting == '\0') return default_printer_device;
    return setting;
}

std::unique_ptr<output_file> open_printer_device(const char* setting) {
    const std::string device = printer_device_name(setting);
    std::FILE* stream = nullptr;
    const bool is_pipe = device[0] == '|';
    if (is_pipe) {
        // Running the command is the point of the setting: the user names the print queue.
        stream = ::popen(device.c_str() + 1, "w");
    } else {
        stream = std::fopen(device.c_str(), "ab");
    }
    if (!stream) return nullptr;
    return text_output(stdio_output(stream, is_pipe));
}

}  // namespace tg
