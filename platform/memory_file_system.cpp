// The in-memory files.
#include "platform/memory_file_system.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>

#include "platform/text_streams.h"

namespace tg {
namespace {

class memory_input : public input_file {
public:
    explicit memory_input(std::string bytes) : bytes(std::move(bytes)) {}
    int get() override {
        if (position >= bytes.size()) return end_of_file;
        return static_cast<uint8_t>(bytes[position++]);
    }
    std::size_t read(uint8_t* buffer, std::size_t count) override {
        const std::size_t got = std::min(count, bytes.size() - position);
        // An empty read may come with no buffer at all, which memcpy must not be given.
        if (got != 0) std::memcpy(buffer, bytes.data() + position, got);
        position += got;
        return got;
    }
    bool seek(uint32_t to) override {
        if (to > bytes.size()) return false;
        position = to;
        return true;
    }
    uint32_t size() const override { return static_cast<uint32_t>(bytes.size()); }

private:
    std::string bytes;
    std::size_t position = 0;
};

class memory_output : public output_file {
public:
    memory_output(std::string& target, long limit) : target(target), limit(limit) {}
    bool put(uint8_t byte) override {
        if (failed || (limit >= 0 && static_cast<long>(target.size()) >= limit)) {
            failed = true;
            return false;
        }
        target.push_back(static_cast<char>(byte));
        return true;
    }
    bool flush() override { return !failed; }
    bool close() override { return !failed; }

private:
    std::string& target;
    long limit;
    bool failed = false;
};

}  // namespace

std::unique_ptr<input_file> memory_file_system::open_read(const std::string& name, file_mode mode) {
    const auto found = contents.find(name);
    if (found == contents.end() || directories.count(name) != 0) return nullptr;
    return in_mode(std::make_unique<memory_input>(found->second), mode);
}

std::unique_ptr<output_file> memory_file_system::open_write(const std::string& name,
                                                            file_mode mode) {
    if (name.empty() || unwritable.count(name) != 0 || directories.count(name) != 0) {
        return nullptr;
    }
    std::string& target = contents[name];
    target.clear();
    return in_mode(std::make_unique<memory_output>(target, write_limit), mode);
}

bool memory_file_system::rename(const std::string& from, const std::string& to) {
    const auto found = contents.find(from);
    if (found == contents.end() || directories.count(to) != 0) return false;
    std::string bytes = std::move(found->second);
    contents.erase(found);
    contents[to] = std::move(bytes);
    return true;
}

bool memory_file_system::remove(const std::string& name) {
    return contents.erase(name) != 0;
}

std::vector<std::string> memory_file_system::find_files(const std::string& pattern) {
    const std::size_t slash = pattern.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    const std::string name_pattern = pattern.substr(directory.size());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : contents) {
        if (name.compare(0, directory.size(), directory) != 0) continue;
        const std::string rest = name.substr(directory.size());
        if (rest.empty() || rest[0] == '.' || rest.find('/') != std::string::npos) continue;
        if (fnmatch(name_pattern.c_str(), rest.c_str(), FNM_PERIOD) == 0) names.push_back(rest);
    }
    return names;
}

}  // namespace tg
