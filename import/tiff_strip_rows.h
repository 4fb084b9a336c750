// The rows of a TIFF page stored in many small strips, decoded a group of strips at a time: the
// odd groups by a second reader of the same file on a thread of its own, while the caller's
// reader decodes the even ones, so that two cores share libtiff's decoding.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "import/tiff_library.h"

namespace tg {

// The layout of the page's strips.
struct tiff_strip_layout {
    uint32_t height = 0;
    uint32_t rows_per_strip = 1;
    uint32_t strips = 0;
    std::size_t row_bytes = 0;
    std::size_t strip_bytes = 0;
};

// Whether the page's strips are small and many enough to be decoded this way: a strip of at
// most strip_bytes_limit, and at least four groups.
bool strips_worth_sharing(const tiff_strip_layout& layout);

class tiff_strip_rows {
public:
    // reader decodes on the caller's thread; second (null when it could not be opened) reads
    // the same page of the same file through the same file lock. Without it, or without a
    // thread, every group is decoded on the caller's thread.
    tiff_strip_rows(tiff_reader& reader, std::unique_ptr<tiff_reader> second,
                    const tiff_strip_layout& layout);
    ~tiff_strip_rows();
    tiff_strip_rows(const tiff_strip_rows&) = delete;
    tiff_strip_rows& operator=(const tiff_strip_rows&) = delete;

    // The stored bytes of row y, asked for from the top down; null when its strip is damaged,
    // with libtiff's first error in error() (empty when it gave none).
    const uint8_t* row(uint32_t y);
    const std::string& error() const { return failure; }

    static constexpr std::size_t strip_bytes_limit = std::size_t{1} << 20;

private:
    bool decode(tiff_reader& from, uint32_t group, std::vector<uint8_t>& into) const;
    bool take_from_helper(uint32_t group);
    void help();

    tiff_reader& reader;
    std::unique_ptr<tiff_reader> second;
    tiff_strip_layout layout;
    uint32_t strips_per_group = 1;
    uint32_t groups = 0;
    std::vector<uint8_t> current;
    uint32_t current_group = 0;
    bool have_current = false;
    bool damaged = false;
    std::string failure;

    // The helper's one finished group waits in ready until the caller takes it.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<uint8_t> ready;
    uint32_t ready_group = 0;
    bool ready_full = false;
    bool ready_damaged = false;
    std::string helper_failure;
    bool stopping = false;
    std::thread helper;
};

}  // namespace tg
