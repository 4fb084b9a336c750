// The recognizer of words (import/tesseract_words.cpp) is a module of its own, opened only when
// the program first reads print: so the program's start maps neither tesseract nor the many
// libraries tesseract links (archives, downloads, TLS, Kerberos). The module gives one entry
// point with C linkage, the table of its calls. It is built from these sources by the same
// build as the program, so its calls pass the program's own types; the table's version and the
// size of a word refuse a module of another build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import/tesseract_words.h"

namespace tg {

// Raised whenever a call of the table or a type it passes changes.
inline constexpr int text_module_version = 1;

struct text_module_calls {
    int version = 0;
    // sizeof(recognized_word) where the module was built.
    std::size_t word_size = 0;
    // A new recognizer with its messages silenced; it holds no language yet.
    void* (*open)() = nullptr;
    void (*close)(void* recognizer) = nullptr;
    // As word_recognizer::load and word_recognizer::read.
    std::vector<std::string> (*load)(void* recognizer, const std::string& languages) = nullptr;
    std::vector<recognized_word> (*read)(void* recognizer, const uint8_t* levels, uint32_t width,
                                         uint32_t height) = nullptr;
};

inline constexpr const char* text_module_file = "tavrel_text.so";
inline constexpr const char* text_module_entry = "tavrel_text_module";

// Where the module is looked for, in order, for the running program's file: lib/tavrel/ in
// the program's folder (the build tree), the install's library folder relative to the
// program (../lib/tavrel/ from bin/, so that an installed tree can be moved), then the install
// prefix's own.
std::vector<std::string> text_module_places(const std::string& program_path);

struct text_module {
    // Null when the module cannot be used.
    const text_module_calls* calls = nullptr;
    // Then why, in one line: not found, not loadable (the loader's own words, such as a
    // library tesseract needs that is missing), or not this build's module.
    std::string failure;
};

// The module at the first of the places where there is a file.
text_module open_text_module(const std::vector<std::string>& places);

// This process's module: opened at the first call, for the running program's file, and kept
// open until the process ends.
const text_module& the_text_module();

}  // namespace tg

// The module's entry point.
extern "C" const tg::text_module_calls* tavrel_text_module();
