// The Get and Save commands for the three dot-image file kinds: ask for a name (or make one
// up), open the file, hand it to the kind's reader or writer, and report.
#pragma once

#include <string>

#include "image/page_size.h"
#include "image/tavrel.h"
#include "screen/dialogue.h"

namespace tg {

// TAV, VBG and DOT in the order of the menu items 3, 4 and 5 of both the Create and the Print
// or Save menu; then the braille-ready BRF and PEF files.
enum class image_file_kind { tav, vbg, dot, brf, pef };

// Fills the image from a file named by the user, through the file-name picker. VBG and DOT
// files give an image of the page size, BRF and PEF files one of the page they hold.
void input_image_file(dialogue& ui, tavrel& image, image_file_kind kind, page_size page);
// Writes the image to a file named by the user or made up; the file is replaced only when
// every byte was written, and a failure is reported instead of the completion.
// True when the image was saved.
bool output_image_file(dialogue& ui, tavrel& image, image_file_kind kind);
// The first of tavrel01 to tavrel99 with the kind's extension that does not open for
// reading, in the working directory, reported as "Filename is ..."; empty when all are taken.
std::string automatic_file_name(dialogue& ui, image_file_kind kind);

// The Get item: asks which image, then reads into it.
void get_image_file(dialogue& ui, image_file_kind kind, page_size page);
// The Save item: asks which image, then writes it.
// The image saved, or null when none was.
tavrel* save_image_file(dialogue& ui, image_file_kind kind);

}  // namespace tg
