// Files held in memory, for tests and fuzzing: a name maps to its bytes, with the links,
// permissions and failures that a real disk can have.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tg {

class memory_file_system : public file_system {
public:
    // Name to bytes; directory parts are plain text in the name ("pics/cat.wpg").
    std::map<std::string, std::string> contents;
    // Names that stand for directories: they never open as files.
    std::set<std::string> directories;
    // Symbolic links: the link's name to its text (relative to the link's folder, or from "/").
    std::map<std::string, std::string> links;
    // Hard links: each name to the other name of the same file; a write through one shows
    // through the other, while a rename over one parts them.
    std::map<std::string, std::string> hard_links;
    // Permission bits by name; a file without an entry has 0644.
    std::map<std::string, unsigned> permissions;
    // Folders ("" is the working folder, else "pics/") in which no file can be created, with
    // the cause; existing files there can still be written in place.
    std::map<std::string, file_error> folder_faults;
    // Existing files that cannot be opened for writing, or for reading, with the cause.
    std::map<std::string, file_error> write_faults;
    std::map<std::string, file_error> read_faults;
    // When set, every write fails after this many bytes of one file (the disk is full).
    long write_limit = -1;

    std::unique_ptr<input_file> open_read(const std::string& name, file_mode mode) override;
    file_error unreadable_cause(const std::string& name) override;
    bool exists(const std::string& name) override;
    std::unique_ptr<output_file> open_write(const std::string& name, file_mode mode) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    // Sorted by name, as the real search gives them.
    std::vector<std::string> find_files(const std::string& pattern) override;
    std::optional<std::string> link_text(const std::string& name) override;
    file_facts facts_of(const std::string& name) override;
    opened_output create_temporary(const std::string& prefix, file_mode mode,
                                   const file_facts* like, std::string& name) override;
    opened_output open_in_place(const std::string& name, file_mode mode) override;
    // A folder with a fault in folder_faults cannot be written.
    bool folder_writable(const std::string& folder) override;
    // Fails with the folder's own fault in folder_faults; otherwise notes it in made_folders.
    file_error make_folders(const std::string& folder) override;
    // The folders that make_folders was asked for, in order.
    std::vector<std::string> made_folders;

private:
    opened_output writer(const std::string& name, file_mode mode);
};

}  // namespace tg
