// Validating PEF documents with xmllint and checking the rows and cells of their pages.
#include "tests/pef_check.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace tg {
namespace {

// An empty path from either macro counts as a missing file in usable_file.
const std::string xmllint_path = TAVREL_XMLLINT;
const std::string schema_path = TAVREL_PEF_SCHEMA;

bool usable_file(const std::string& path) {
    return !path.empty() && access(path.c_str(), R_OK) == 0;
}

// Wraps the text in single quotes, inside which the shell takes each character literally. A single
// quote cannot stand there, so it closes the string, adds an escaped quote and opens the string
// again: it's becomes 'it'\''s'.
std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// The number in attribute name="..." of the first tag that starts with the text.
long tag_attribute(const std::string& document, const std::string& tag, const std::string& name) {
    const std::size_t start = document.find(tag);
    if (start == std::string::npos) return -1;
    const std::size_t end = document.find('>', start);
    // The leading space keeps the name from matching the end of a longer attribute name.
    const std::string attribute = " " + name + "=\"";
    const std::size_t at = document.find(attribute, start);
    // A match beyond the tag's closing bracket belongs to a later tag, so it counts as absent.
    if (at == std::string::npos || at > end) return -1;
    // strtol stops at the closing quote, so rows="29" gives 29.
    return std::strtol(document.c_str() + at + attribute.size(), nullptr, 10);
}

std::size_t occurrences(const std::string& document, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = document.find(text); at != std::string::npos;
         at = document.find(text, at + 1)) {
        ++count;
    }
    return count;
}

// The characters of UTF-8 text: every byte that is no continuation byte starts one.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // A braille cell such as E2 A0 80 counts once: E2 passes, while A0 and 80 both mask to
        // 0x80.
        if ((static_cast<unsigned char>(c) & 0xc0u) != 0x80u) ++count;
    }
    return count;
}

// The ASSERT lines leave only this function, so expect_valid_pef still goes on to the schema.
void expect_rows_and_cells_fit(const std::string& document) {
    // The program's documents hold one volume: the picture's page, then any pages of its key.
    ASSERT_EQ(occurrences(document, "<volume "), 1u) << document;
    ASSERT_GE(occurrences(document, "<page"), 1u) << document;
    const long rows = tag_attribute(document, "<volume ", "rows");
    const long cols = tag_attribute(document, "<volume ", "cols");
    for (std::size_t page = document.find("<page"); page != std::string::npos;
         page = document.find("<page", page + 1)) {
        const std::string rows_of_page =
            document.substr(page, document.find("</page>", page) - page);
        // An empty row is written as a self-closing tag and still takes up a line of the page, so
        // both forms count.
        const std::size_t page_rows =
            occurrences(rows_of_page, "<row>") + occurrences(rows_of_page, "<row />");
        EXPECT_LE(page_rows, static_cast<std::size_t>(rows)) << "more rows on the page than rows";
    }
    for (std::size_t at = document.find("<row>"); at != std::string::npos;
         at = document.find("<row>", at + 1)) {
        const std::size_t text = at + 5;
        const std::size_t end = document.find("</row>", text);
        ASSERT_NE(end, std::string::npos);
        // Counted in characters, not bytes, because a braille cell takes three bytes in UTF-8.
        EXPECT_LE(characters(std::string_view(document).substr(text, end - text)),
                  static_cast<std::size_t>(cols))
            << "more cells in a row than cols";
    }
}

}  // namespace

std::string pef_validator_missing() {
    if (!usable_file(xmllint_path)) return "xmllint (Debian libxml2-utils) was not found";
    if (!usable_file(schema_path)) {
        return "the PEF schema pef-2008-1-full.rng was not found (bash tools/install-packages "
               "fetches it)";
    }
    return "";
}

std::string pef_schema_complaint(const std::string& document) {
    const char* folder = std::getenv("TMPDIR");
    std::string pattern =
        std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/pef-check-XXXXXX";
    // mkstemp creates the file and writes its real name over the X's in pattern. Only the name is
    // used from here on, so the descriptor is closed at once.
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) return "could not make a temporary file";
    close(descriptor);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before xmllint opens it.
    std::ofstream(pattern, std::ios::binary) << document;
    // xmllint reports on standard error, while popen reads only standard output, hence the
    // redirection.
    const std::string command = shell_quoted(xmllint_path) + " --noout --relaxng " +
                                shell_quoted(schema_path) + " " + shell_quoted(pattern) + " 2>&1";
    std::string words;
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) {
        std::remove(pattern.c_str());
        return "could not run xmllint";
    }
    std::array<char, 512> block{};
    std::size_t count = 0;
    // Read to the end before pclose, so that xmllint can write out all its complaints.
    while ((count = std::fread(block.data(), 1, block.size(), output)) > 0) {
        words.append(block.data(), count);
    }
    const int status = pclose(output);
    std::remove(pattern.c_str());
    // xmllint may print a line for a valid document too, so the exit status decides and the words
    // are dropped. An end by a signal counts as a failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    // A silent failure still needs some text, because an empty result means acceptance.
    return words.empty() ? "xmllint failed" : words;
}

void expect_valid_pef(const std::string& document) {
    expect_rows_and_cells_fit(document);
    const std::string missing = pef_validator_missing();
    if (!missing.empty()) {
        // CI counts as set whatever its value, even an empty one.
        if (std::getenv("CI") != nullptr) {
            ADD_FAILURE() << "cannot validate the PEF document: " << missing;
        } else {
            std::printf("PEF document not validated: %s\n", missing.c_str());
        }
        return;
    }
    EXPECT_EQ(pef_schema_complaint(document), "") << document;
}

}  // namespace tg
