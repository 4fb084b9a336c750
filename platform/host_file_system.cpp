// Host files: buffered reads, checked writes, and the search over ordinary visible files.
#include "platform/host_file_system.h"

#include <glob.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/text_streams.h"

namespace tg {
namespace {

constexpr std::size_t buffer_size = 1 << 16;

class stdio_input : public input_file {
public:
    stdio_input(std::FILE* stream, uint32_t bytes) : stream(stream), file_size(bytes) {}
    ~stdio_input() override { std::fclose(stream); }
    int get() override {
        if (next == filled && !refill()) return end_of_file;
        return buffer[next++];
    }
    std::size_t read(uint8_t* out, std::size_t count) override {
        std::size_t got = 0;
        while (got < count) {
            if (next == filled) {
                // Large reads bypass the buffer.
                if (count - got >= buffer_size) {
                    const std::size_t direct = std::fread(out + got, 1, count - got, stream);
                    got += direct;
                    break;
                }
                if (!refill()) break;
            }
            const std::size_t take = std::min(count - got, filled - next);
            std::copy_n(buffer.data() + next, take, out + got);
            next += take;
            got += take;
        }
        return got;
    }
    bool seek(uint32_t position) override {
        next = filled = 0;
        if (position > file_size) return false;
        return std::fseek(stream, static_cast<long>(position), SEEK_SET) == 0;
    }
    uint32_t size() const override { return file_size; }

private:
    bool refill() {
        next = 0;
        filled = std::fread(buffer.data(), 1, buffer.size(), stream);
        return filled != 0;
    }
    std::FILE* stream;
    uint32_t file_size;
    std::array<uint8_t, buffer_size> buffer{};
    std::size_t next = 0;
    std::size_t filled = 0;
};

class stdio_output_file : public output_file {
public:
    explicit stdio_output_file(std::FILE* stream) : stream(stream) {}
    ~stdio_output_file() override { close(); }
    bool put(uint8_t byte) override {
        if (failed || !stream) return false;
        if (std::fputc(byte, stream) == EOF) failed = true;
        return !failed;
    }
    bool flush() override {
        if (failed || !stream) return false;
        if (std::fflush(stream) != 0) failed = true;
        return !failed;
    }
    bool close() override {
        if (!stream) return !failed;
        if (std::fflush(stream) != 0) failed = true;
        const int status = std::fclose(stream);
        if (status != 0) failed = true;
        stream = nullptr;
        return !failed;
    }

private:
    std::FILE* stream;
    bool failed = false;
};

}  // namespace

std::unique_ptr<output_file> stdio_output(std::FILE* stream) {
    return std::make_unique<stdio_output_file>(stream);
}

std::unique_ptr<input_file> host_file_system::open_read(const std::string& name, file_mode mode) {
    struct stat status {};
    if (name.empty() || ::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    std::FILE* stream = std::fopen(name.c_str(), "rb");
    if (!stream) return nullptr;
    // Positions are 32-bit: a larger file is read as far as they reach.
    const auto bytes = static_cast<uint64_t>(status.st_size);
    const uint32_t size = bytes > 0xffffffffu ? 0xffffffffu : static_cast<uint32_t>(bytes);
    return in_mode(std::make_unique<stdio_input>(stream, size), mode);
}

std::unique_ptr<output_file> host_file_system::open_write(const std::string& name, file_mode mode) {
    if (name.empty()) return nullptr;
    std::FILE* stream = std::fopen(name.c_str(), "wb");
    if (!stream) return nullptr;
    return in_mode(stdio_output(stream), mode);
}

bool host_file_system::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool host_file_system::remove(const std::string& name) {
    return std::remove(name.c_str()) == 0;
}

std::vector<std::string> host_file_system::find_files(const std::string& pattern) {
    std::vector<std::string> names;
    glob_t found{};
    if (::glob(pattern.c_str(), 0, nullptr, &found) == 0) {
        for (std::size_t i = 0; i < found.gl_pathc; ++i) {
            const std::string path = found.gl_pathv[i];
            struct stat status {};
            if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
            const std::size_t slash = path.find_last_of('/');
            const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
            if (!name.empty() && name[0] != '.') names.push_back(name);
        }
    }
    ::globfree(&found);
    return names;
}

}  // namespace tg
