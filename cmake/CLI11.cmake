# The command line's argument parser: CLI11, header only (Debian libcli11-dev).
find_package(CLI11 CONFIG REQUIRED)
target_link_libraries(tavrel_core PRIVATE CLI11::CLI11)
