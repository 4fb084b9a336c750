// Runs the real program file as a separate process, as a script would: arguments in, the
// standard output, the standard error and the exit status out.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tg {

struct program_file_result {
    int status = -1;
    std::string out;
    std::string err;
};

struct program_file_run {
    // The program file; the built one unless a test copies it elsewhere.
    std::string program = TAVREL_PROGRAM;
    std::vector<std::string> arguments;
    // Where it runs; the test's own folder by default.
    std::filesystem::path folder;
    // Set in its environment over the test's own (an empty value unsets the variable).
    std::map<std::string, std::string> environment;
    // Run as the user nobody (the test must run as root).
    bool as_nobody = false;
};

program_file_result run_program_file(const program_file_run& run);
// Starts it without waiting, its output going nowhere: the process id, for the test to signal
// and wait for.
pid_t start_program_file(const program_file_run& run);

// A fresh folder under the temporary directory, removed with the object.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::string operator/(const std::string& name) const { return (folder / name).string(); }
    // Writes the bytes to the named file in the folder.
    void write(const std::string& name, const std::string& bytes) const;
    // The bytes of the named file; empty when it is missing.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const { return std::filesystem::exists(folder / name); }

private:
    std::filesystem::path folder;
};

}  // namespace tg
