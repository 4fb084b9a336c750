// The in-memory files.
#include "platform/memory_file_system.h"

#include <fnmatch.h>

#include "platform/text_streams.h"

namespace tg {
namespace {

// Writes into the map's bytes; a hard-linked twin gets the same bytes as each one is written.
class memory_output : public output_file {
public:
    memory_output(std::string& target, std::string* twin, long limit)
        : target(target), twin(twin), limit(limit) {}
    bool put(uint8_t byte) override {
        // The limit counts the bytes already in the file: with a limit of 2 the third byte is
        // refused, and a negative limit refuses none. A failure is kept, so flush and close report
        // it too.
        if (failed || (limit >= 0 && static_cast<long>(target.size()) >= limit)) {
            failed = true;
            return false;
        }
        target.push_back(static_cast<char>(byte));
        // The whole file is copied for each byte, so the twin equals the target after every put,
        // even before a close.
        if (twin) *twin = target;
        return true;
    }
    bool flush() override { return !failed; }
    bool close() override { return !failed; }
    file_error error() const override { return file_error::disk_full; }

private:
    // Refers to the entry in the file system's map. Adding other names leaves it valid, but the
    // entry must not be erased, by remove or by a rename away from it, while the writer is in use.
    std::string& target;
    std::string* twin;
    long limit;
    bool failed = false;
};

// Keeps the slash, the form in which folder_faults is keyed: "pics/cat.wpg" gives "pics/" and a
// bare name gives "".
std::string folder_of(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<input_file> memory_file_system::open_read(const std::string& name, file_mode mode) {
    const auto link = links.find(name);
    // The link's text replaces the last part of the name: "pics/a" with the text "b.wpg" opens
    // "pics/b.wpg". The call recurses, so a link to a link is followed, and faults are looked up
    // under the final name.
    if (link != links.end()) return open_read(folder_of(name) + link->second, mode);
    const auto found = contents.find(name);
    if (found == contents.end() || directories.count(name) != 0 || read_faults.count(name) != 0) {
        return nullptr;
    }
    return in_mode(memory_input(found->second), mode);
}

file_error memory_file_system::unreadable_cause(const std::string& name) {
    const auto fault = read_faults.find(name);
    // A fault on a name without bytes gives none, so a missing file is not taken for an unreadable
    // one.
    if (fault == read_faults.end() || contents.count(name) == 0) return file_error::none;
    return fault->second;
}

bool memory_file_system::exists(const std::string& name) {
    // A link counts under its own name, whether or not its target is there; create_temporary
    // relies on this to pass over links.
    return contents.count(name) != 0 || directories.count(name) != 0 || links.count(name) != 0;
}

opened_output memory_file_system::writer(const std::string& name, file_mode mode) {
    // Creates a missing file and empties an existing one at once, before the first byte is
    // written. No fault is looked at here, so open_write, create_temporary and open_in_place make
    // their own checks first.
    std::string& target = contents[name];
    target.clear();
    const auto twin = hard_links.find(name);
    // This may insert the twin's entry; std::map keeps the target reference valid when it does.
    std::string* other = twin == hard_links.end() ? nullptr : &contents[twin->second];
    if (other) other->clear();
    return {in_mode(std::make_unique<memory_output>(target, other, write_limit), mode),
            file_error::none};
}

std::unique_ptr<output_file> memory_file_system::open_write(const std::string& name,
                                                            file_mode mode) {
    if (name.empty() || directories.count(name) != 0 || write_faults.count(name) != 0 ||
        folder_faults.count(folder_of(name)) != 0) {
        return nullptr;
    }
    return writer(name, mode).file;
}

bool memory_file_system::rename(const std::string& from, const std::string& to) {
    const auto found = contents.find(from);
    // Both names are checked before anything changes, so a refused rename leaves them as they
    // were.
    if (found == contents.end() || directories.count(to) != 0 ||
        folder_faults.count(folder_of(to)) != 0) {
        return false;
    }
    std::string bytes = std::move(found->second);
    contents.erase(found);
    // The name now stands for the new file: a link at it is replaced, a hard link parted.
    links.erase(to);
    const auto twin = hard_links.find(to);
    if (twin != hard_links.end()) {
        // Each twin has an entry naming the other, so both go. The other name's entry goes first,
        // because its name is read through the iterator that the next line erases.
        hard_links.erase(twin->second);
        hard_links.erase(twin);
    }
    // The replaced file's bits go even when the source has no entry; the result then has the
    // default 0644 instead of the old file's bits.
    permissions.erase(to);
    const auto moved = permissions.find(from);
    if (moved != permissions.end()) {
        permissions[to] = moved->second;
        permissions.erase(moved);
    }
    contents[to] = std::move(bytes);
    return true;
}

bool memory_file_system::remove(const std::string& name) {
    permissions.erase(name);
    return contents.erase(name) != 0;
}

std::optional<std::string> memory_file_system::link_text(const std::string& name) {
    const auto link = links.find(name);
    if (link == links.end()) return std::nullopt;
    return link->second;
}

file_facts memory_file_system::facts_of(const std::string& name) {
    file_facts facts;
    if (directories.count(name) != 0) {
        facts.exists = facts.folder = true;
        return facts;
    }
    if (contents.count(name) == 0) return facts;
    facts.exists = facts.ordinary = true;
    const auto bits = permissions.find(name);
    facts.permissions = bits == permissions.end() ? 0644u : bits->second;
    facts.owner = facts.group = 1000;
    facts.links = hard_links.count(name) != 0 ? 2 : 1;
    return facts;
}

opened_output memory_file_system::create_temporary(const std::string& prefix, file_mode mode,
                                                   const file_facts* like, std::string& name) {
    const auto fault = folder_faults.find(folder_of(prefix));
    if (fault != folder_faults.end()) return {nullptr, fault->second};
    // The first free name of prefix1, prefix2, ...: a link or a file already there is passed.
    for (int n = 1;; ++n) {
        name = prefix + std::to_string(n);
        if (!exists(name)) break;
    }
    // Recorded under the temporary name so that a later rename carries the bits to the final name.
    permissions[name] = like ? like->permissions : 0644u;
    return writer(name, mode);
}

opened_output memory_file_system::open_in_place(const std::string& name, file_mode mode) {
    const auto fault = write_faults.find(name);
    if (fault != write_faults.end()) return {nullptr, fault->second};
    // Refused here because writer would create the missing file.
    if (contents.count(name) == 0) return {nullptr, file_error::no_folder};
    return writer(name, mode);
}

bool memory_file_system::folder_writable(const std::string& folder) {
    // The folder comes without its last slash, while the faults are keyed with one: "pics" looks
    // up "pics/", and "" stays "".
    return folder_faults.count(folder.empty() ? "" : folder + "/") == 0;
}

file_error memory_file_system::make_folders(const std::string& folder) {
    const auto fault = folder_faults.find(folder + "/");
    if (fault != folder_faults.end()) return fault->second;
    made_folders.push_back(folder);
    return file_error::none;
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
