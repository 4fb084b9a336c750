// The check shared by the clip-art and scanner targets. The last five bytes choose the page
// size and the answers of the magnified viewport (so a real file given as a seed keeps its
// header); the rest is the file. The file is read, reported
// and drawn into slot A twice, with the whole picture and magnified. Slot A must keep a size the
// grid can hold, and slots B, C and the work image must stay untouched.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "image/image_slots.h"
#include "image/page_size.h"
#include "platform/memory_platform.h"
#include "screen/dialogue.h"
#include "screen/winframe.h"

namespace tg {

struct fuzz_session {
    memory_platform io;
    // Made once for the whole run: a fresh 260 KB a run costs more than the reading itself.
    std::array<tavrel, 4>* records = shared_records();
    slot_table slots{&(*records)[0], &(*records)[1], &(*records)[2], &(*records)[3]};
    winframe report{io, report_panel_place};
    dialogue ui{io, report, slots};

    fuzz_session(const std::string& keys, const std::string& file) : io(keys_of(keys)) {
        io.disk.contents["picture"] = file;
        (*records)[0] = tavrel{};
        for (int i = 1; i < 4; ++i) (*records)[i] = bystander(i);
    }

    static std::array<tavrel, 4>* shared_records() {
        static const auto records = std::make_unique<std::array<tavrel, 4>>();
        return records.get();
    }

    // What slots B, C and the work image hold before and after.
    static const tavrel& bystander(int i) {
        static const auto images = [] {
            auto made = std::make_unique<std::array<tavrel, 4>>();
            for (int k = 1; k < 4; ++k) {
                tavrel& image = (*made)[k];
                image.width = static_cast<uint8_t>(40 + k);
                image.height = static_cast<uint8_t>(50 + k);
                set_dot(image, static_cast<int16_t>(k), 3, static_cast<int16_t>(k + 1));
            }
            return made;
        }();
        return (*images)[i];
    }

    void check() const {
        const tavrel& a = (*records)[0];
        if (a.width > max_side || a.height > max_side) std::abort();
        for (int i = 1; i < 4; ++i) {
            const tavrel& image = (*records)[i];
            const tavrel& before = bystander(i);
            if (image.width != before.width || image.height != before.height ||
                std::memcmp(image.dots.data(), before.dots.data(), sizeof image.dots) != 0) {
                std::abort();
            }
        }
    }
};

// reader(ui, name) makes the object, its lines kept in it; usable(object) says whether
// it may be drawn; draw(ui, object, page) and report(ui, object) are the commands.
template <typename Reader, typename Usable, typename Draw, typename Report>
int check_import(const uint8_t* data, std::size_t size, Reader reader, Usable usable, Draw draw,
                 Report report) {
    if (size < 5) return 0;
    const uint8_t* choice = data + size - 5;
    const page_size page{static_cast<uint16_t>(1 + choice[3] % max_side),
                         static_cast<uint16_t>(1 + choice[4] % max_side)};
    const std::string file(reinterpret_cast<const char*>(data), size - 5);
    const std::string magnified = "an" + std::to_string(choice[0]) + "\r" +
                                  std::to_string(choice[1] * 37) + "\r" +
                                  std::to_string(choice[2] * 41) + "\r";
    for (const std::string& keys : {std::string("ay"), magnified}) {
        fuzz_session session(keys, file);
        // The reader's own lines are not looked at: they stay in the object.
        auto object = reader(session.ui, "picture");
        report(session.ui, *object);
        if (usable(*object)) draw(session.ui, *object, page);
        session.check();
    }
    return 0;
}

}  // namespace tg
