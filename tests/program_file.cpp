// Running the program file with fork and exec, its output caught in files.
#include "tests/program_file.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

// POSIX leaves this declaration to the program. launch reads it to copy the test's own
// environment.
extern char** environ;

namespace tg {
namespace {

// Numbers the folders within one process, while the process id in the name keeps test processes
// running side by side apart. It is atomic so that two threads cannot get the same number.
std::atomic<int> folders{0};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

scratch_folder::scratch_folder() {
    folder = std::filesystem::temp_directory_path() /
             ("tavrel_cli_" + std::to_string(::getpid()) + "_" + std::to_string(++folders));
    // Process ids are reused, so a folder left by an earlier process could have this name. It is
    // emptied before use.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

scratch_folder::~scratch_folder() {
    // The overload that takes an error code does not throw on a failed removal, which would end
    // the program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void scratch_folder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
}

std::string scratch_folder::read(const std::string& name) const {
    return file_text(folder / name);
}

namespace {

// Starts the program with its standard output and error in the named files.
pid_t launch(const program_file_run& run, const std::string& out_name,
             const std::string& err_name) {
    // argv points into these strings, so the list must be complete before the pointers are taken:
    // a later insertion could move the strings.
    std::vector<std::string> words{run.program};
    words.insert(words.end(), run.arguments.begin(), run.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The test's environment with the run's settings over it, made before the fork.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The first equals sign ends the name, so A=b=c gives the name A and the value b=c.
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : run.environment) {
        // An empty value removes the variable, so a run cannot pass one that is set but empty.
        if (value.empty()) {
            variables.erase(name);
        } else {
            variables[name] = value;
        }
    }
    std::vector<std::string> settings;
    for (const auto& [name, value] : variables) settings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);
    // The lookup is done before the fork because getpwnam is not safe in the child of a threaded
    // process.
    const passwd* nobody = run.as_nobody ? ::getpwnam("nobody") : nullptr;
    // 0 also stands for a user that was not found. The child then exits with 125 instead of
    // running the program as root.
    const uid_t nobody_user = nobody != nullptr ? nobody->pw_uid : 0;
    const gid_t nobody_group = nobody != nullptr ? nobody->pw_gid : 0;

    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe after fork in a threaded process, then exec.
        if (!run.folder.empty() && ::chdir(run.folder.c_str()) != 0) ::_exit(126);
        const int in = ::open("/dev/null", O_RDONLY);
        // The files are opened after the change of folder, so a relative name would be taken from
        // run.folder, and before the change of user, while the test's own rights still apply.
        const int out = ::open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = ::open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // The groups go first and the user last, because after setuid the process may no longer
        // change its groups.
        if (run.as_nobody && (nobody_user == 0 || ::setgroups(0, nullptr) != 0 ||
                              ::setgid(nobody_group) != 0 || ::setuid(nobody_user) != 0)) {
            ::_exit(125);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // Only the parent gets here, with the child's id or with -1 if the fork failed.
    return child;
}

}  // namespace

// Returns without waiting, so the caller has to collect the child.
pid_t start_program_file(const program_file_run& run) {
    return launch(run, "/dev/null", "/dev/null");
}

program_file_result run_program_file(const program_file_run& run) {
    // The folder is deleted on return, so both outputs are read into the result before that.
    const scratch_folder capture;
    const std::string out_name = capture / "stdout";
    const std::string err_name = capture / "stderr";
    const pid_t child = launch(run, out_name, err_name);
    program_file_result result;
    int status = 0;
    // If the fork fails or a signal ends the program, status keeps its initial value. The wait
    // also ensures that the output is complete before it is read.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    result.out = file_text(out_name);
    result.err = file_text(err_name);
    return result;
}

}  // namespace tg
