// Files and directory search, as the program reaches them: raw or text streams, and the
// wildcard search. One real implementation on the host's files, one in memory for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

class output_file {
public:
    virtual ~output_file() = default;
    // Each returns false once a write has failed; later writes are dropped.
    virtual bool put(uint8_t byte) = 0;
    bool write(const std::string& bytes);
    virtual bool flush() = 0;
    // Finishes the file; false when anything written was lost.
    virtual bool close() = 0;
};

class file_system {
public:
    virtual ~file_system() = default;
    // Null when the name does not open as an ordinary readable file (missing, a directory).
    virtual std::unique_ptr<input_file> open_read(const std::string& name, file_mode mode) = 0;
    // Creates or truncates; null when it cannot be created.
    virtual std::unique_ptr<output_file> open_write(const std::string& name, file_mode mode) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& name) = 0;
    // The names (no directory part) of the ordinary, visible files that match the wildcard
    // pattern ("?" and "*"), in the search's own order.
    virtual std::vector<std::string> find_files(const std::string& pattern) = 0;
};

// Writes a file whole or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only when every byte was written.
class safe_output {
public:
    safe_output(file_system& files, std::string target, file_mode mode);
    ~safe_output();
    // Null when the temporary file could not be created.
    output_file* file() { return temporary.get(); }
    // Renames the finished file over the target; false (and the target untouched) on failure.
    bool commit();

private:
    file_system& files;
    std::string target;
    std::string temporary_name;
    std::unique_ptr<output_file> temporary;
    bool done = false;
};

// Writes the bytes whole through a safe_output; false when the file could not be created or
// written, and then an old file of that name is left as it was.
bool write_whole_file(file_system& files, const std::string& name, file_mode mode,
                      const std::string& bytes);

}  // namespace tg
