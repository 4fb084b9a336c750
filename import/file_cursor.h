// An input file that keeps its own read position, for the readers of outside formats: moving to
// where the reading already stands costs nothing, and a short move forward reads past the bytes
// instead of dropping the file's buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file_system.h"

namespace tg {

class file_cursor {
public:
    explicit file_cursor(input_file& file) : file(file), file_size(file.size()) {}

    uint32_t size() const { return file_size; }
    uint64_t position() const { return at; }
    // Bytes between the position and the end of the file.
    uint64_t left() const { return at < file_size ? file_size - at : 0; }
    // Moves to an absolute position; a position past the end leaves the cursor at the end and
    // gives false, so that every later read gets nothing.
    bool move_to(uint64_t target);
    // Reads up to count bytes; returns how many arrived.
    std::size_t read(uint8_t* buffer, std::size_t count);

private:
    input_file& file;
    uint32_t file_size;
    uint64_t at = 0;
};

}  // namespace tg
