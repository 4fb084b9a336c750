// The setup file loader on any bytes: it must give a record, and only page sizes that images
// can take may reach an image.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "embosser/printer.h"
#include "platform/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tg::memory_file_system disk;
    disk.contents["/fuzz/tavrel.cfg"] = std::string(reinterpret_cast<const char*>(data), size);
    const auto setup = tg::load_setup(disk, "/fuzz/tavrel");
    if (!setup || setup->setup_file_name != "/fuzz/tavrel.cfg") std::abort();
    if (setup->form_feed_code != "^L") std::abort();
    tg::tavrel image;
    tg::size_to_page(image, setup->page);
    if (image.width < 1 || image.width > tg::max_side || image.height < 1 ||
        image.height > tg::max_side) {
        std::abort();
    }
    // What is saved reads back as the same record, lower-cased.
    tg::memory_file_system again;
    setup->setup_file_name = "/fuzz/tavrel.cfg";
    if (!tg::write_setup_file(again, *setup).saved()) std::abort();
    const auto reloaded = tg::load_setup(again, "/fuzz/tavrel");
    if (reloaded->page.width != setup->page.width || reloaded->page.height != setup->page.height) {
        std::abort();
    }
    return 0;
}
