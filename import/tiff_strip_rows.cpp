// Groups of strips decoded on two threads: the caller's thread decodes groups 0, 2, 4 ... as it
// reaches them, the helper decodes groups 1, 3, 5 ... one ahead, into a buffer of its own that
// the caller takes by a swap.
#include "import/tiff_strip_rows.h"

#include <algorithm>
#include <system_error>

namespace tg {
namespace {

// The decoded bytes a group of strips holds at the least.
constexpr std::size_t group_bytes = std::size_t{256} << 10;
constexpr uint32_t least_groups = 4;

uint32_t strips_per_group_of(const tiff_strip_layout& layout) {
    return static_cast<uint32_t>(std::max<std::size_t>(1, group_bytes / layout.strip_bytes));
}

// The strips that hold the page's rows; a file may list more.
uint32_t page_strips(const tiff_strip_layout& layout) {
    return static_cast<uint32_t>((uint64_t{layout.height} + layout.rows_per_strip - 1) /
                                 layout.rows_per_strip);
}

uint32_t groups_of(const tiff_strip_layout& layout) {
    const uint32_t per_group = strips_per_group_of(layout);
    return static_cast<uint32_t>((uint64_t{page_strips(layout)} + per_group - 1) / per_group);
}

}  // namespace

bool strips_worth_sharing(const tiff_strip_layout& layout) {
    if (layout.row_bytes == 0 || layout.strip_bytes == 0 || layout.rows_per_strip == 0) {
        return false;
    }
    if (layout.strip_bytes > tiff_strip_rows::strip_bytes_limit) return false;
    // A strip holds its rows one after another.
    if (layout.strip_bytes < layout.row_bytes * layout.rows_per_strip) return false;
    return layout.strips >= page_strips(layout) && groups_of(layout) >= least_groups;
}

tiff_strip_rows::tiff_strip_rows(tiff_reader& main_reader,
                                 std::unique_ptr<tiff_reader> helper_reader,
                                 const tiff_strip_layout& strip_layout)
    : reader(main_reader),
      second(std::move(helper_reader)),
      layout(strip_layout),
      strips_per_group(strips_per_group_of(strip_layout)),
      groups(groups_of(strip_layout)) {
    if (!second) return;
    try {
        helper = std::thread([this] { help(); });
    } catch (const std::system_error&) {
        // No thread to be had: the caller's thread decodes every group.
        second.reset();
    }
}

tiff_strip_rows::~tiff_strip_rows() {
    if (!helper.joinable()) return;
    {
        const std::lock_guard<std::mutex> held(lock);
        stopping = true;
    }
    changed.notify_all();
    helper.join();
}

bool tiff_strip_rows::decode(tiff_reader& from, uint32_t group, std::vector<uint8_t>& into) const {
    const uint32_t first_strip = group * strips_per_group;
    const uint32_t end_strip = std::min(first_strip + strips_per_group, page_strips(layout));
    into.resize(std::size_t{end_strip - first_strip} * layout.strip_bytes);
    for (uint32_t strip = first_strip; strip < end_strip; ++strip) {
        const uint64_t top = uint64_t{strip} * layout.rows_per_strip;
        const auto rows = static_cast<std::size_t>(
            std::min<uint64_t>(layout.rows_per_strip, layout.height - top));
        const std::size_t at = std::size_t{strip - first_strip} * layout.strip_bytes;
        const std::size_t got = from.read_strip(strip, into.data() + at, layout.strip_bytes);
        if (got < rows * layout.row_bytes) return false;
    }
    return true;
}

void tiff_strip_rows::help() {
    std::vector<uint8_t> decoded;
    for (uint32_t group = 1; group < groups; group += 2) {
        const bool whole = decode(*second, group, decoded);
        std::unique_lock<std::mutex> held(lock);
        changed.wait(held, [this] { return stopping || !ready_full; });
        if (stopping) return;
        ready.swap(decoded);
        ready_group = group;
        ready_full = true;
        ready_damaged = !whole;
        if (!whole) helper_failure = second->error();
        held.unlock();
        changed.notify_all();
        if (!whole) return;
    }
}

bool tiff_strip_rows::take_from_helper(uint32_t group) {
    std::unique_lock<std::mutex> held(lock);
    changed.wait(held, [&] { return ready_full && ready_group == group; });
    current.swap(ready);
    ready_full = false;
    const bool whole = !ready_damaged;
    if (!whole) failure = helper_failure;
    held.unlock();
    changed.notify_all();
    return whole;
}

const uint8_t* tiff_strip_rows::row(uint32_t y) {
    if (damaged || y >= layout.height) return nullptr;
    const uint64_t group_rows = uint64_t{strips_per_group} * layout.rows_per_strip;
    const auto group = static_cast<uint32_t>(y / group_rows);
    if (!have_current || group != current_group) {
        // Rows come from the top down, so the groups come one after another.
        const bool whole = helper.joinable() && group % 2 == 1 ? take_from_helper(group)
                                                               : decode(reader, group, current);
        if (!whole) {
            damaged = true;
            if (failure.empty()) failure = reader.error();
            return nullptr;
        }
        current_group = group;
        have_current = true;
    }
    return current.data() + static_cast<std::size_t>(y - group * group_rows) * layout.row_bytes;
}

}  // namespace tg
