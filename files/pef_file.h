// Portable Embosser Format files: an XML document (PEF 2008-1) whose rows hold the cells as
// Unicode braille patterns, U+2800 plus the dot bits.
#pragma once

#include <optional>
#include <string>

#include "base/outcome.h"
#include "files/braille_page.h"
#include "files/pef_identity.h"
#include "image/tavrel.h"
#include "platform/file_system.h"

namespace tg {

// A larger document is not read at all.
constexpr std::size_t pef_size_limit = 16 * 1024 * 1024;

// The document in UTF-8: one volume of the image's size in cells, one section, one page, and a
// row for every line that printing sends, without its trailing blank cells, then a page for each
// page of the image's key. Runs scan_margins.
std::string pef_text(tavrel& image, const pef_identity& identity);
// Writes the document whole or not at all, with a new identity for the name, saying how it
// went.
save_result write_pef(file_system& files, tavrel& image, const std::string& name);
// The first page of the first section of the first volume (noting whether there are more);
// none when the text is not a PEF document. No entity or outside reference is ever expanded: a
// document type declaration, where such things would be declared, has no place in PEF and refuses
// the document.
std::optional<braille_page> read_pef_page(const std::string& document);
// Reads a PEF stream opened as raw bytes into the image; a document that is not PEF, or holds
// no cell on its page, is refused and the image left as it was (a failure).
outcome read_pef(tavrel& image, input_file& in);

}  // namespace tg
