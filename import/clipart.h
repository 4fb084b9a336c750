// A WPG clip-art file read into its kept records, in file order, with the attributes met while
// it was last drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "import/wpg_records.h"
#include "platform/file_system.h"

namespace tg {

struct clipart {
    // Records of the list, remembered while drawing; none before the first drawing.
    const fill_attrib* fill_attribute = nullptr;
    const line_attrib* line_attribute = nullptr;
    const marker_attrib* marker_attribute = nullptr;
    // In file order.
    std::vector<std::unique_ptr<thing>> records;
    std::string file_name;

    // What reading the file did: its skip remarks, then "Found the description -  ready to
    // draw." or the failure ("cannot open file", "File is not a WP file").
    outcome reading;
    // Reads the file. After a failure the object has no records.
    clipart(file_system& files, std::string name);
};

}  // namespace tg
