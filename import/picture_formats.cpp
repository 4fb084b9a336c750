// Opening a picture file: its format from its first bytes, then that format's opener.
#include "import/picture_formats.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tg {

// Recognises a picture by trying the signatures of picture_formats, in table order, against the
// file's first bytes, then hands the file to the opener of the first entry that matches.
// open_picture reads those bytes once; shows_signature and picture_format_of work on them alone
// and never touch the file. The names in the refusal come from the same table, so a new entry is
// both recognised and listed.
bool shows_signature(std::string_view start, const picture_signature& signature) {
    const std::string_view bytes = signature.bytes;
    // A format with fewer than four signatures leaves empty ones in its array. An empty pattern at
    // the start matches anything, so without this test PNG, the first entry, would claim every
    // file.
    if (bytes.empty()) return false;
    switch (signature.place) {
        case signature_place::start:
            return start.size() >= bytes.size() &&
                   std::equal(
                       bytes.begin(), bytes.end(), start.begin(),
                       [](char wanted, char found) { return wanted == '?' || wanted == found; });
        case signature_place::anywhere:
            return start.find(bytes) != std::string_view::npos;
        case signature_place::first_element: {
            std::size_t at = start.starts_with("\xEF\xBB\xBF") ? 3 : 0;
            while (at < start.size() && std::strchr(" \t\r\n", start[at]) != nullptr) ++at;
            // The first element need not be the root: a prologue or comment may stand before it,
            // so the search runs on from there.
            return at < start.size() && start[at] == '<' &&
                   start.find(bytes, at) != std::string_view::npos;
        }
    }
    return false;
}

const picture_format* picture_format_of(std::string_view start) {
    for (const picture_format& format : picture_formats) {
        for (const picture_signature& signature : format.signatures) {
            if (shows_signature(start, signature)) return &format;
        }
    }
    return nullptr;
}

std::string picture_format_names() {
    std::string names;
    for (std::size_t i = 0; i < picture_formats.size(); ++i) {
        names += picture_format_joint(i);
        names += picture_formats[i].name;
    }
    return names;
}

namespace {

// Why the file would not open, as the picture's refusal gives it: the cause in words for a file
// that is there ("There is no permission."), else that it cannot be opened.
std::string unopened_cause(file_system& files, const std::string& name) {
    const file_error cause = files.unreadable_cause(name);
    if (cause == file_error::none) return "The file cannot be opened.";
    std::string words = file_error_words(cause);
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words + ".";
}

}  // namespace

std::unique_ptr<picture_decoder> open_picture(file_system& files, const child_runner& run_child,
                                              const std::string& name, page_size page,
                                              std::string& failure) {
    std::unique_ptr<input_file> file = files.open_read(name, file_mode::raw);
    if (!file) {
        failure = unopened_cause(files, name);
        return nullptr;
    }
    std::string start(picture_signature_bytes, '\0');
    // Cut to the bytes really read, so that a short file is not matched against the zero filling.
    start.resize(file->read(reinterpret_cast<uint8_t*>(start.data()), start.size()));
    // Openers expect the file at its start, and the signature read has moved it.
    file->seek(0);
    const picture_format* format = picture_format_of(start);
    if (format == nullptr) {
        failure = "It is not a " + picture_format_names() + " picture.";
        return nullptr;
    }
    // The source owns the file and ends with this call, so a decoder that reads on later must have
    // moved the file out of it.
    picture_source source{std::move(file), name, run_child, page};
    return format->open(source, failure);
}

}  // namespace tg
