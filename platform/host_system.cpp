// The host's program path, memory and environment, through Linux and the C library.
#include "platform/host_system.h"

#include <unistd.h>

#include <cstdlib>

namespace tg {

// Asks Linux and the C library afresh on each call and keeps nothing between calls. What the
// system cannot answer comes back as argv0, 0 or nullopt, not as an error.
std::string host_program_path(const std::string& argv0) {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminating zero, so the string is built from the returned length.
    if (length > 0) return std::string(buffer, static_cast<std::size_t>(length));
    return argv0;
}

unsigned long host_free_memory() {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGESIZE);
    if (pages < 0 || page_size < 0) return 0;
    return static_cast<unsigned long>(pages) * static_cast<unsigned long>(page_size);
}

std::optional<std::string> host_environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace tg
