// Writing and reading PEF documents; the one file that reaches the XML parser.
#include "files/pef_file.h"

#include <array>
#include <pugixml.hpp>
#include <string_view>

#include "base/format_text.h"
#include "base/utf8.h"
#include "files/key_page.h"
#include "image/braille_cell.h"

namespace tg {
namespace {

// Turns an image into the text of a PEF document and fills an image from one, both by way of a
// pugixml tree. When writing, the picture's lines become the first page and the key's pages follow
// it in the same section; the tree is then serialised into a string and saved in one go. When
// reading, the stream is gathered under a size limit, parsed, and searched by namespace and local
// name for its first page, whose rows are collected in a braille_page. The image is handed on only
// in the last step, so a document refused earlier leaves it untouched.
constexpr const char* pef_namespace = "http://www.daisy.org/ns/2008/pef";
constexpr const char* dc_namespace = "http://purl.org/dc/elements/1.1/";
// A character's distance from this one is its dot bits: U+2803 gives 3, which is dots 1 and 2.
constexpr int32_t first_braille_pattern = 0x2800;
constexpr int32_t last_braille_pattern = 0x28ff;

// pugixml may deliver the document in several pieces, none ended by a null, so each is appended by
// its size.
class string_writer : public pugi::xml_writer {
public:
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

// The namespace that a prefix ("" for none) stands for at the node: the nearest declaration
// on the node or above it.
std::string_view namespace_of(pugi::xml_node node, std::string_view prefix) {
    const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    for (; node; node = node.parent()) {
        // The climb ends at the document node, which is no element and carries no attributes.
        if (node.type() != pugi::node_element) continue;
        const pugi::xml_attribute declaration = node.attribute(attribute.c_str());
        // The nearest declaration wins even when its value is empty, as xmlns="" takes the default
        // namespace away. The view points into the tree and lasts no longer than it.
        if (declaration) return declaration.value();
    }
    return {};
}

// An element of PEF's namespace with this local name, whatever prefix it is written with.
bool is_pef_element(pugi::xml_node node, std::string_view local_name) {
    if (node.type() != pugi::node_element) return false;
    // "p:row" splits into prefix "p" and local name "row"; a plain "row" has an empty prefix and
    // falls under the default namespace.
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? "" : name.substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
    return local == local_name && namespace_of(node, prefix) == pef_namespace;
}

// A null parent has no children and gives a null node, so callers can chain lookups and test only
// the end result.
pugi::xml_node first_pef_child(pugi::xml_node parent, std::string_view local_name) {
    for (pugi::xml_node child : parent.children()) {
        if (is_pef_element(child, local_name)) return child;
    }
    return {};
}

// A row's text: its character data, however the parser split it.
std::string row_text(pugi::xml_node row) {
    std::string text;
    // A comment or CDATA section inside a row splits its text into several nodes. Text inside
    // nested elements is not taken.
    for (pugi::xml_node child : row.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

void read_row(braille_page& page, const std::string& text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const int32_t code = next_utf8(text, position);
        if (code < first_braille_pattern || code > last_braille_pattern) {
            // A foreign character, even a plain space, is counted and still takes a blank cell, so
            // the cells after it keep their columns.
            ++page.foreign_characters;
            page.add_cell(0);
            continue;
        }
        const int32_t pattern = code - first_braille_pattern;
        // Dots 7 and 8 are bits 6 and 7.
        if (pattern > 0x3f) page.eight_dots = true;
        // Only the six lower dots are kept: U+28C1 has bits 0xC1, so it sets eight_dots and adds
        // cell 0x01.
        page.add_cell(static_cast<uint8_t>(pattern & 0x3f));
    }
    // This also runs for a row without text, which thus still counts as a line.
    page.end_line();
}

// The rest of the stream, or none once it passes the limit.
std::optional<std::string> read_document(input_file& in) {
    std::string document;
    std::array<uint8_t, 65536> block{};
    std::size_t count = 0;
    while ((count = in.read(block.data(), block.size())) > 0) {
        // Tested before appending, so the string never grows past the limit, while a document of
        // exactly that size passes. An empty stream gives an empty string, which the parser's
        // caller then refuses.
        if (document.size() + count > pef_size_limit) return std::nullopt;
        document.append(reinterpret_cast<const char*>(block.data()), count);
    }
    return document;
}

}  // namespace

std::string pef_text(tavrel& image, const pef_identity& identity) {
    pugi::xml_document document;
    // As the tree has its own declaration, save adds none. The encoding named here has to match
    // the one given to save.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node pef = document.append_child("pef");
    pef.append_attribute("version") = "2008-1";
    pef.append_attribute("xmlns") = pef_namespace;
    pugi::xml_node meta = pef.append_child("head").append_child("meta");
    meta.append_attribute("xmlns:dc") = dc_namespace;
    meta.append_child("dc:format").text() = "application/x-pef+xml";
    meta.append_child("dc:identifier").text() = identity.identifier.c_str();
    meta.append_child("dc:title").text() = identity.title.c_str();
    meta.append_child("dc:date").text() = identity.date.c_str();
    pugi::xml_node volume = pef.append_child("body").append_child("volume");
    // A cell is 2 dots wide and 3 high, and a part of a cell counts as a whole one: 5 by 7 dots
    // give 3 columns and 3 rows.
    volume.append_attribute("cols") = (image.width + 1) / 2;
    volume.append_attribute("rows") = (image.height + 2) / 3;
    volume.append_attribute("rowgap") = 0;
    volume.append_attribute("duplex") = "false";
    pugi::xml_node page = volume.append_child("section").append_child("page");
    each_braille_ascii_line(image, [&page](const std::string& line) {
        // An all-blank line finds no end and becomes an empty row, which keeps the lines below it
        // in place.
        const std::size_t end = line.find_last_not_of(' ');
        std::string cells;
        if (end != std::string::npos) {
            for (std::size_t i = 0; i <= end; ++i) {
                // A character's index in the table is its cell's dot bits: "A" is at 1 and becomes
                // U+2801.
                cells +=
                    braille_cell_unicode(static_cast<uint8_t>(braille_cell_table.find(line[i])));
            }
        }
        pugi::xml_node row = page.append_child("row");
        if (!cells.empty()) row.text() = cells.c_str();
    });
    for (const std::vector<cell_line>& key_page : key_pages(image)) {
        // Added to the section after the picture's page, so reading the file back takes the
        // picture and sees these pages only as more_pages. Unlike the picture's lines, key lines
        // keep their trailing blank cells.
        pugi::xml_node next = page.parent().append_child("page");
        for (const cell_line& line : key_page) {
            std::string cells;
            for (const uint8_t cell : line) cells += braille_cell_unicode(cell & 0x3fu);
            pugi::xml_node row = next.append_child("row");
            if (!cells.empty()) row.text() = cells.c_str();
        }
    }
    string_writer out;
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.text;
}

save_result write_pef(file_system& files, tavrel& image, const std::string& name) {
    return save_whole_file(files, name, file_mode::raw, pef_text(image, new_pef_identity(name)));
}

std::optional<braille_page> read_pef_page(const std::string& document) {
    // The nodes used below are handles into this tree, so it has to outlive them. Whatever
    // encoding the parser detects, it hands out UTF-8, which read_row relies on.
    pugi::xml_document tree;
    // The declaration of a document type is kept, so that it can be seen and refused.
    const pugi::xml_parse_result parsed =
        tree.load_buffer(document.data(), document.size(),
                         pugi::parse_default | pugi::parse_doctype, pugi::encoding_auto);
    if (!parsed) return std::nullopt;
    for (pugi::xml_node node : tree.children()) {
        if (node.type() == pugi::node_doctype) return std::nullopt;
    }
    const pugi::xml_node pef = tree.document_element();
    // A document without a root element gives a null node here, which fails this test too.
    if (!is_pef_element(pef, "pef")) return std::nullopt;
    // The first page in the order of the volumes and their sections; any other one is left.
    pugi::xml_node page;
    bool more_pages = false;
    // The search goes on after the first page is found, since a further page may lie in a later
    // section or volume. A missing body gives nothing to loop over and ends in the refusal below.
    for (pugi::xml_node volume : first_pef_child(pef, "body").children()) {
        if (!is_pef_element(volume, "volume")) continue;
        for (pugi::xml_node section : volume.children()) {
            if (!is_pef_element(section, "section")) continue;
            for (pugi::xml_node candidate : section.children()) {
                if (!is_pef_element(candidate, "page")) continue;
                // This has to come before the assignment, or the first page would count as a
                // further one.
                if (page) more_pages = true;
                if (!page) page = candidate;
            }
        }
    }
    if (!page) return std::nullopt;
    braille_page result;
    result.more_pages = more_pages;
    // Only rows directly under the page are read; other elements are passed over.
    for (pugi::xml_node row : page.children()) {
        if (is_pef_element(row, "row")) read_row(result, row_text(row));
    }
    result.end_page();
    return result;
}

outcome read_pef(tavrel& image, input_file& in) {
    const std::optional<std::string> document = read_document(in);
    if (!document) {
        outcome refused;
        refused.fail(
            format_text("A PEF file above %zu MB is not read.", pef_size_limit / (1024 * 1024)));
        return refused;
    }
    const std::optional<braille_page> page = read_pef_page(*document);
    // Malformed XML, a document type declaration, another root element and a document without a
    // page all end in this one message.
    if (!page) {
        outcome refused;
        refused.fail("This is not a PEF file.");
        return refused;
    }
    return place_braille_page(image, *page);
}

}  // namespace tg
