// What every file implementation shares: block reads, string writes and the safe save.
#include "platform/file_system.h"

#include <utility>

namespace tg {

std::size_t input_file::read(uint8_t* buffer, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const int byte = get();
        if (byte == end_of_file) break;
        buffer[got++] = static_cast<uint8_t>(byte);
    }
    return got;
}

bool output_file::write(const std::string& bytes) {
    bool ok = true;
    for (char c : bytes) ok = put(static_cast<uint8_t>(c)) && ok;
    return ok;
}

safe_output::safe_output(file_system& files, std::string target, file_mode mode)
    : files(files), target(std::move(target)) {
    temporary_name = this->target + ".tmp~";
    temporary = files.open_write(temporary_name, mode);
}

safe_output::~safe_output() {
    if (done) return;
    temporary.reset();
    files.remove(temporary_name);
}

bool safe_output::commit() {
    if (!temporary) return false;
    const bool written = temporary->close();
    temporary.reset();
    const bool ok = written && files.rename(temporary_name, target);
    if (!ok) files.remove(temporary_name);
    done = true;
    return ok;
}

bool write_whole_file(file_system& files, const std::string& name, file_mode mode,
                      const std::string& bytes) {
    safe_output out(files, name, mode);
    if (out.file() == nullptr || !out.file()->write(bytes)) return false;
    return out.commit();
}

}  // namespace tg
