// Finding and opening the text module, and the recognizer's calls through it. A module that is
// missing, that the loader refuses (a library it needs is not installed) or that another build
// made leaves the recognizer without words and says why, never more.
#include "import/text_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/host_system.h"

// Set by the build (cmake/tesseract.cmake): the install's module folder, relative to the
// installed program's folder and as a whole path.
#ifndef TAVREL_TEXT_MODULE_FROM_PROGRAM
#define TAVREL_TEXT_MODULE_FROM_PROGRAM "../lib/tavrel"
#endif
#ifndef TAVREL_TEXT_MODULE_INSTALLED
#define TAVREL_TEXT_MODULE_INSTALLED "/usr/local/lib/tavrel"
#endif

namespace tg {
namespace {

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "a, b or c".
std::string listed(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

bool complete(const text_module_calls* calls) {
    return calls != nullptr && calls->version == text_module_version &&
           calls->word_size == sizeof(recognized_word) && calls->open != nullptr &&
           calls->close != nullptr && calls->load != nullptr && calls->read != nullptr;
}

}  // namespace

std::vector<std::string> text_module_places(const std::string& program_path) {
    std::vector<std::string> places;
    const std::string folder = folder_of(program_path);
    if (!folder.empty()) {
        places.push_back(folder + "lib/tavrel/" + text_module_file);
        places.push_back(folder + TAVREL_TEXT_MODULE_FROM_PROGRAM "/" + text_module_file);
    }
    places.push_back(TAVREL_TEXT_MODULE_INSTALLED "/" + std::string(text_module_file));
    return places;
}

text_module open_text_module(const std::vector<std::string>& places) {
    text_module module;
    for (const std::string& place : places) {
        if (::access(place.c_str(), F_OK) != 0) continue;
        void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            module.failure =
                "the text reader cannot be loaded (" + (why ? std::string(why) : place) + ")";
            return module;
        }
        using entry_point = const text_module_calls* (*)();
        void* entry = ::dlsym(handle, text_module_entry);
        const text_module_calls* calls =
            entry == nullptr ? nullptr : reinterpret_cast<entry_point>(entry)();
        if (!complete(calls)) {
            ::dlclose(handle);
            module.failure = place + " is not this program's text reader";
            return module;
        }
        // The module stays open until the process ends: tesseract's threads and its static data
        // outlive any one reading.
        module.calls = calls;
        return module;
    }
    std::vector<std::string> folders;
    for (const std::string& place : places) folders.push_back(folder_of(place));
    module.failure = "no text reader (" + std::string(text_module_file) + ") in " + listed(folders);
    return module;
}

const text_module& the_text_module() {
    static const text_module module =
        open_text_module(text_module_places(host_program_path(std::string())));
    return module;
}

struct word_recognizer::engine {
    const text_module_calls* calls = nullptr;
    // The module's recognizer; null until the first load opened the module.
    void* opened = nullptr;
    std::string failure;
};

word_recognizer::word_recognizer() : tesseract(std::make_unique<engine>()) {}

word_recognizer::~word_recognizer() {
    if (tesseract->opened != nullptr) tesseract->calls->close(tesseract->opened);
}

std::vector<std::string> word_recognizer::load(const std::string& languages) {
    if (tesseract->opened == nullptr) {
        const text_module& module = the_text_module();
        if (module.calls == nullptr) {
            tesseract->failure = module.failure;
            return {};
        }
        tesseract->calls = module.calls;
        tesseract->opened = module.calls->open();
    }
    return tesseract->calls->load(tesseract->opened, languages);
}

const std::string& word_recognizer::failure() const {
    return tesseract->failure;
}

std::vector<recognized_word> word_recognizer::read(const uint8_t* levels, uint32_t width,
                                                   uint32_t height) {
    if (tesseract->opened == nullptr) return {};
    return tesseract->calls->read(tesseract->opened, levels, width, height);
}

}  // namespace tg
