// Files and directory search, as the program reaches them: raw or text streams, and the
// wildcard search. One real implementation on the host's files, one in memory for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tg {

// Text mode: on reading every CR is dropped and a Ctrl-Z (26) ends the file; on writing every
// line feed goes out as CR LF. Raw mode passes bytes unchanged.
enum class file_mode { raw, text };

constexpr int end_of_file = -1;
constexpr uint8_t ctrl_z = 26;

class input_file {
public:
    virtual ~input_file() = default;
    // The next byte, or end_of_file.
    virtual int get() = 0;
    // Reads up to count bytes; returns how many arrived (0 at the end).
    virtual std::size_t read(uint8_t* buffer, std::size_t count);
    // Moves to an absolute position counted from the start (raw files only); false when the
    // position lies past the end.
    virtual bool seek(uint32_t position) = 0;
    // The file's size in bytes, as it was when opened (raw files).
    virtual uint32_t size() const = 0;
};

// Why a file could not be read or saved; each has its plain words for the Report Panel.
enum class file_error {
    none,
    disk_full,
    read_only,
    no_permission,
    is_folder,
    no_folder,
    not_ordinary,
    link_loop,
    other,
};

// A file in memory, read like any other (a helper program's output, a test's file).
std::unique_ptr<input_file> memory_input(std::string bytes);

// The cause in words that follow "...: " in a message ("the disk is full").
const char* file_error_words(file_error error);
// The cause of a failed system call, from its errno.
file_error file_error_for(int error_number);

class output_file {
public:
    virtual ~output_file() = default;
    // Each returns false once a write has failed; later writes are dropped.
    virtual bool put(uint8_t byte) = 0;
    bool write(const std::string& bytes);
    virtual bool flush() = 0;
    // Finishes the file; false when anything written was lost.
    virtual bool close() = 0;
    // After a failure, why the bytes were lost.
    virtual file_error error() const { return file_error::other; }
};

// What a save needs to know of the file a name stands for (after following its links).
struct file_facts {
    bool exists = false;
    bool folder = false;
    bool ordinary = false;
    // The permission bits (rwx for owner, group and others, and set-id bits).
    unsigned permissions = 0;
    unsigned owner = 0;
    unsigned group = 0;
    unsigned links = 0;
};

// A file opened for writing, or the reason it could not be.
struct opened_output {
    std::unique_ptr<output_file> file;
    file_error cause = file_error::none;
};

class file_system {
public:
    virtual ~file_system() = default;
    // Null when the name does not open as an ordinary readable file (missing, a directory).
    virtual std::unique_ptr<input_file> open_read(const std::string& name, file_mode mode) = 0;
    // After open_read gave null: why a file that exists could not be read, or none when there
    // is no ordinary file of that name (a missing name, a folder, a device).
    virtual file_error unreadable_cause(const std::string& name) = 0;
    // Whether anything at all has this name (a file, a folder, a link, even a broken one).
    virtual bool exists(const std::string& name) = 0;
    // Creates or truncates; null when it cannot be created.
    virtual std::unique_ptr<output_file> open_write(const std::string& name, file_mode mode) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& name) = 0;
    // The names (no directory part) of the ordinary, visible files that match the wildcard
    // pattern ("?" and "*"), in the search's own order.
    virtual std::vector<std::string> find_files(const std::string& pattern) = 0;

    // What the safe save is built on.
    // The text of the symbolic link at the name, or nullopt when the name is not a link.
    virtual std::optional<std::string> link_text(const std::string& name) = 0;
    // The facts of the file at the name, following links; exists is false when there is none.
    virtual file_facts facts_of(const std::string& name) = 0;
    // Creates a new file whose name starts with prefix, exclusively and never through a link,
    // and gives its name. It gets the permissions, owner and group of like where it may, or
    // the usual permissions of a new file when like is null.
    virtual opened_output create_temporary(const std::string& prefix, file_mode mode,
                                           const file_facts* like, std::string& name) = 0;
    // Opens an existing file to be written over in place (truncated first).
    virtual opened_output open_in_place(const std::string& name, file_mode mode) = 0;

    // Whether a new file could be made in the folder ("" is the working directory).
    virtual bool folder_writable(const std::string& folder) = 0;
    // Makes the folder and any missing folders above it; none when it is there afterwards.
    virtual file_error make_folders(const std::string& folder) = 0;
};

// The folder part of a name, without its last "/" ("" when the name has none; "/" for a name
// directly under the root).
std::string containing_folder(const std::string& name);

// How a whole-file save ended.
struct save_result {
    file_error cause = file_error::none;
    // The file was written in place and the writing failed part-way: the old bytes are gone.
    bool old_contents_damaged = false;
    bool saved() const { return cause == file_error::none; }
};

// The failure in words for "Could not save ... in NAME: %s.".
std::string save_failure_words(const save_result& result);

// Writes a file whole or not at all. A name that is a symbolic link is saved to the file it
// points to, and the link stays. The bytes go to a new temporary file beside that file, which
// takes the old file's permissions (and owner and group where it may) and then replaces it.
// Where a rename would lose what the user has (a file with more than one hard link, or a
// writable file in a folder that cannot be written) the file is written in place instead.
save_result save_whole_file(file_system& files, const std::string& name, file_mode mode,
                            const std::string& bytes);

// The same, for callers that only need to know whether it worked.
bool write_whole_file(file_system& files, const std::string& name, file_mode mode,
                      const std::string& bytes);

}  // namespace tg
