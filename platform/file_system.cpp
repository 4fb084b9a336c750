// What every file implementation shares: block reads, string writes, a file in memory, the
// causes of failures and the safe save.
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace tg {
namespace {

class string_input : public input_file {
public:
    explicit string_input(std::string bytes) : bytes(std::move(bytes)) {}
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

}  // namespace

std::size_t input_file::read(uint8_t* buffer, std::size_t count) {
    std::size_t got = 0;
    while (got < count) {
        const int byte = get();
        if (byte == end_of_file) break;
        buffer[got++] = static_cast<uint8_t>(byte);
    }
    return got;
}

std::unique_ptr<input_file> memory_input(std::string bytes) {
    return std::make_unique<string_input>(std::move(bytes));
}

bool output_file::write(const std::string& bytes) {
    bool ok = true;
    for (char c : bytes) ok = put(static_cast<uint8_t>(c)) && ok;
    return ok;
}

const char* file_error_words(file_error error) {
    switch (error) {
        case file_error::none:
            return "nothing went wrong";
        case file_error::disk_full:
            return "the disk is full";
        case file_error::read_only:
            return "the file system is read-only";
        case file_error::no_permission:
            return "there is no permission";
        case file_error::is_folder:
            return "it is a folder";
        case file_error::no_folder:
            return "the folder does not exist";
        case file_error::not_ordinary:
            return "it is not an ordinary file";
        case file_error::link_loop:
            return "its links go round in a loop";
        case file_error::other:
            break;
    }
    return "the system could not do it";
}

file_error file_error_for(int error_number) {
    switch (error_number) {
        case 0:
            return file_error::none;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return file_error::disk_full;
        case EROFS:
            return file_error::read_only;
        case EACCES:
        case EPERM:
            return file_error::no_permission;
        case EISDIR:
            return file_error::is_folder;
        case ENOENT:
        case ENOTDIR:
            return file_error::no_folder;
        case ELOOP:
            return file_error::link_loop;
        default:
            return file_error::other;
    }
}

std::string save_failure_words(const save_result& result) {
    std::string words = file_error_words(result.cause);
    if (result.old_contents_damaged) words += ", and the old contents may be damaged";
    return words;
}

namespace {

// More links than this in a row are taken as a loop, as the system itself does.
constexpr int link_limit = 40;

std::string folder_part(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

// The name of the file that the name finally stands for: each link's text, relative to the
// folder of the link, until a name that is not a link (which may not exist yet).
std::optional<std::string> final_name(file_system& files, const std::string& name) {
    std::string current = name;
    for (int step = 0; step < link_limit; ++step) {
        const std::optional<std::string> text = files.link_text(current);
        if (!text) return current;
        if (text->empty()) return std::nullopt;
        current = (*text)[0] == '/' ? *text : folder_part(current) + *text;
    }
    return std::nullopt;
}

save_result written_in_place(file_system& files, const std::string& target, file_mode mode,
                             const std::string& bytes) {
    opened_output out = files.open_in_place(target, mode);
    if (!out.file) return {out.cause, false};
    if (!out.file->write(bytes) || !out.file->close()) return {out.file->error(), true};
    return {};
}

}  // namespace

save_result save_whole_file(file_system& files, const std::string& name, file_mode mode,
                            const std::string& bytes) {
    if (name.empty()) return {file_error::no_folder, false};
    const std::optional<std::string> found = final_name(files, name);
    if (!found) return {file_error::link_loop, false};
    const std::string& target = *found;
    const file_facts old = files.facts_of(target);
    if (old.folder) return {file_error::is_folder, false};
    if (old.exists && !old.ordinary) return {file_error::not_ordinary, false};
    // A rename would give the other names of a hard-linked file the old bytes.
    if (old.exists && old.links > 1) return written_in_place(files, target, mode, bytes);

    const std::size_t slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // Hidden, so that a search for the user's files never lists it.
    const std::string prefix = folder_part(target) + "." + base + ".";
    std::string temporary;
    opened_output out =
        files.create_temporary(prefix, mode, old.exists ? &old : nullptr, temporary);
    if (!out.file) {
        // A writable file in a folder that cannot be written can still be saved.
        if (old.exists && out.cause == file_error::no_permission) {
            return written_in_place(files, target, mode, bytes);
        }
        return {out.cause, false};
    }
    if (!out.file->write(bytes) || !out.file->close()) {
        const file_error cause = out.file->error();
        out.file.reset();
        files.remove(temporary);
        return {cause, false};
    }
    out.file.reset();
    if (!files.rename(temporary, target)) {
        files.remove(temporary);
        return {file_error::other, false};
    }
    return {};
}

std::string containing_folder(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return name.substr(0, slash);
}

bool write_whole_file(file_system& files, const std::string& name, file_mode mode,
                      const std::string& bytes) {
    return save_whole_file(files, name, mode, bytes).saved();
}

}  // namespace tg
