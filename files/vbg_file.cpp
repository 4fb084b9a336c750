// Writing and reading VBG files through the braille cell code.
#include "files/vbg_file.h"

#include "files/text_cells.h"
#include "image/braille_cell.h"

namespace tg {

std::string vbg_text(tavrel& image) {
    std::string text;
    each_braille_ascii_line(image, [&text](const std::string& line) {
        text += line;
        text += '\n';
    });
    return text;
}

save_result write_vbg(file_system& files, tavrel& image, const std::string& name) {
    return save_whole_file(files, name, file_mode::text, vbg_text(image));
}

void read_vbg(tavrel& image, input_file& in, page_size page) {
    size_to_page(image, page);
    clear_dots(image);
    // A character that is not in the table changes nothing but still takes its place.
    read_text_cells(image, in, 2, 3, braille_cell_put);
}

}  // namespace tg
