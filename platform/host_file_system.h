// The host's own files, through the C library and POSIX calls, and glob(3) for the wildcard
// search.
#pragma once

#include <cstdio>

#include "platform/file_system.h"

namespace tg {

class host_file_system : public file_system {
public:
    std::unique_ptr<input_file> open_read(const std::string& name, file_mode mode) override;
    file_error unreadable_cause(const std::string& name) override;
    bool exists(const std::string& name) override;
    std::unique_ptr<output_file> open_write(const std::string& name, file_mode mode) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    std::vector<std::string> find_files(const std::string& pattern) override;
    std::optional<std::string> link_text(const std::string& name) override;
    file_facts facts_of(const std::string& name) override;
    opened_output create_temporary(const std::string& prefix, file_mode mode,
                                   const file_facts* like, std::string& name) override;
    opened_output open_in_place(const std::string& name, file_mode mode) override;
    bool folder_writable(const std::string& folder) override;
    file_error make_folders(const std::string& folder) override;
};

// A raw output stream on an open C stream, which it closes; used for files and the printer.
std::unique_ptr<output_file> stdio_output(std::FILE* stream);

}  // namespace tg
