// Facts about the host that every real platform reports the same way: the program file's
// path, the free memory, the environment and the system version.
#pragma once

#include <optional>
#include <string>

namespace tg {

// The running program file as the system knows it; argv0 when the system does not say.
std::string host_program_path(const std::string& argv0);
// Bytes of physical memory still available.
unsigned long host_free_memory();
// The environment variable's value; none when it is not set.
std::optional<std::string> host_environment(const std::string& name);
// Linux has no DOS version: the version test passes.
constexpr int host_system_major_version = 3;

}  // namespace tg
