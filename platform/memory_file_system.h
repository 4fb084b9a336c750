// Files held in memory, for tests and fuzzing: a name maps to its bytes.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace tg {

class memory_file_system : public file_system {
public:
    // Name to bytes; directory parts are plain text in the name ("pics/cat.wpg").
    std::map<std::string, std::string> contents;
    // Names that stand for directories: they never open as files.
    std::set<std::string> directories;
    // Names whose creation fails, as on a full or read-only disk.
    std::set<std::string> unwritable;
    // When set, every write fails after this many bytes of one file.
    long write_limit = -1;

    std::unique_ptr<input_file> open_read(const std::string& name, file_mode mode) override;
    std::unique_ptr<output_file> open_write(const std::string& name, file_mode mode) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    // Sorted by name, as the real search gives them.
    std::vector<std::string> find_files(const std::string& pattern) override;

    bool exists(const std::string& name) const { return contents.count(name) != 0; }
};

}  // namespace tg
