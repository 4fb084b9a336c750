// Host files: buffered reads, checked writes, and the search over ordinary visible files.
#include "platform/host_file_system.h"

#include <fcntl.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/text_streams.h"

namespace tg {
namespace {

// Carries out file_system on stat, open, glob and C streams. Reading and writing both end in a
// stream object that owns its FILE and closes it, and in_mode is handed that object with the
// requested mode. Failures become causes through file_error_for, so errno has to be taken before
// another call can change it. For a safe save, save_whole_file asks link_text and facts_of first,
// then either fills a file from create_temporary and calls rename, or writes through
// open_in_place.
constexpr std::size_t buffer_size = 1 << 16;
// Reads of at least this many bytes go straight from the file into the caller's memory, so
// that a strip of a few rows is not copied twice on its way.
constexpr std::size_t direct_read = 1 << 12;

// Bytes from next up to filled are read but not yet handed out; when the two are equal the buffer
// is used up.
class stdio_input : public input_file {
public:
    stdio_input(std::FILE* stream, uint32_t bytes) : stream(stream), file_size(bytes) {}
    ~stdio_input() override { std::fclose(stream); }
    int get() override {
        if (next == filled && !refill()) return end_of_file;
        return buffer[next++];
    }
    // Empties the buffer before going to the stream, so bytes keep their order. With 100 buffered
    // and 5000 wanted, it copies 100 and reads the other 4900 directly; with 3000 wanted, the
    // remaining 2900 are below 4096 and come through a refill.
    std::size_t read(uint8_t* out, std::size_t count) override {
        std::size_t got = 0;
        while (got < count) {
            if (next == filled) {
                // Large reads bypass the buffer.
                if (count - got >= direct_read) {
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
    // False stands for the end of the file and for a read error alike; both leave next and filled
    // at 0, so a later get tries the stream again.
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
        // fputc may only place the byte in the stream's buffer, so a full disk can come to light
        // as late as flush or close.
        if (std::fputc(byte, stream) == EOF) fail();
        return !failed;
    }
    bool flush() override {
        if (failed || !stream) return false;
        if (std::fflush(stream) != 0) fail();
        return !failed;
    }
    bool close() override {
        if (!stream) return !failed;
        // Flushed apart from fclose so that a failed write gives its own errno; fclose then
        // releases the stream whether or not the flush worked.
        if (std::fflush(stream) != 0) fail();
        const int status = std::fclose(stream);
        if (status != 0) fail();
        stream = nullptr;
        return !failed;
    }
    file_error error() const override { return cause; }

private:
    // The first failure's cause is the one that counts.
    void fail() {
        if (!failed) cause = file_error_for(errno);
        failed = true;
    }
    std::FILE* stream;
    bool failed = false;
    file_error cause = file_error::none;
};

// Takes over the descriptor: it is closed here when fdopen fails, and otherwise belongs to the
// stream.
opened_output opened_on(int descriptor, file_mode mode) {
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (!stream) {
        const file_error cause = file_error_for(errno);
        ::close(descriptor);
        return {nullptr, cause};
    }
    return {in_mode(stdio_output(stream), mode), file_error::none};
}

// The permissions a new file gets: everyone may read and write, less the user's mask.
unsigned new_file_permissions() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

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
    // The input keeps a buffer of its own; the stream's would copy every byte once more.
    std::setvbuf(stream, nullptr, _IONBF, 0);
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

file_error host_file_system::unreadable_cause(const std::string& name) {
    struct stat status {};
    if (name.empty() || ::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file_error::none;
    }
    // A real open lets the system give the reason. O_NONBLOCK keeps it from waiting should the
    // name have become a pipe since the stat.
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor >= 0) {
        ::close(descriptor);
        return file_error::other;
    }
    return file_error_for(errno);
}

bool host_file_system::exists(const std::string& name) {
    struct stat status {};
    return !name.empty() && ::lstat(name.c_str(), &status) == 0;
}

std::optional<std::string> host_file_system::link_text(const std::string& name) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
    std::string text(4096, '\0');
    const ssize_t length = ::readlink(name.c_str(), text.data(), text.size());
    // The name was a link but its text could not be read. final_name takes an empty text as a
    // failure, whereas nullopt would make the link itself the target.
    if (length < 0) return std::string();
    text.resize(static_cast<std::size_t>(length));
    return text;
}

file_facts host_file_system::facts_of(const std::string& name) {
    struct stat status {};
    file_facts facts;
    if (::stat(name.c_str(), &status) != 0) return facts;
    facts.exists = true;
    facts.folder = S_ISDIR(status.st_mode);
    facts.ordinary = S_ISREG(status.st_mode);
    facts.permissions = static_cast<unsigned>(status.st_mode) & 07777u;
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    facts.links = static_cast<unsigned>(status.st_nlink);
    return facts;
}

// mkostemp gives the file mode 0600, so both branches set the permissions afterwards, through the
// descriptor rather than the name.
opened_output host_file_system::create_temporary(const std::string& prefix, file_mode mode,
                                                 const file_facts* like, std::string& name) {
    // mkstemp creates with O_EXCL, which never follows a link at the name.
    std::string pattern = prefix + "XXXXXX";
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) return {nullptr, file_error_for(errno)};
    name = pattern;
    if (like) {
        // The owner first: a change of owner clears the set-id bits. Each may be refused to a
        // user who is not the owner, and then the file stays the saving user's own.
        if (::fchown(descriptor, like->owner, like->group) != 0 &&
            ::fchown(descriptor, static_cast<uid_t>(-1), like->group) != 0) {
            // Neither is allowed: the new file keeps the saving user as its owner.
        }
        ::fchmod(descriptor, static_cast<mode_t>(like->permissions));
    } else {
        ::fchmod(descriptor, static_cast<mode_t>(new_file_permissions()));
    }
    opened_output out = opened_on(descriptor, mode);
    // opened_on has closed the descriptor, but the empty file would stay in the folder.
    if (!out.file) ::unlink(name.c_str());
    return out;
}

opened_output host_file_system::open_in_place(const std::string& name, file_mode mode) {
    // The old bytes are gone once this succeeds. save_whole_file has already followed the links,
    // so O_NOFOLLOW refuses one that appears at the name afterwards.
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return {nullptr, file_error_for(errno)};
    return opened_on(descriptor, mode);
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
            // A pattern such as ".*" makes glob return hidden names, which are dropped here.
            if (!name.empty() && name[0] != '.') names.push_back(name);
        }
    }
    ::globfree(&found);
    return names;
}

bool host_file_system::folder_writable(const std::string& folder) {
    const std::string path = folder.empty() ? "." : folder;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    return ::access(path.c_str(), W_OK | X_OK) == 0;
}

// Works upwards until a part exists, then makes the folders on the way back. For a missing "a/b/"
// the parent is "a/b"; once that is made, mkdir of "a/b/" fails, but the second stat finds a
// folder and the result is none.
file_error host_file_system::make_folders(const std::string& folder) {
    if (folder.empty()) return file_error::none;
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? file_error::none : file_error::not_ordinary;
    }
    const std::string parent = containing_folder(folder);
    // containing_folder gives "/" for "/", which would recurse without end.
    if (!parent.empty() && parent != folder) {
        const file_error above = make_folders(parent);
        if (above != file_error::none) return above;
    }
    // Folders made for the user's own settings are the user's alone.
    if (::mkdir(folder.c_str(), 0700) == 0) return file_error::none;
    // Kept because the stat below may change errno. That stat also accepts a folder another
    // process made in between.
    const int error_number = errno;
    if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return file_error::none;
    return file_error_for(error_number);
}

}  // namespace tg
