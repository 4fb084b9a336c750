// The turtle's moves, the classification of raised dots and the items built from it.
#include "draw/turtle_tracks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tg {
namespace {

bool raised(const tavrel& image, int x, int y) {
    return get_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0;
}

void raise(tavrel& image, int x, int y) {
    set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
}

int limited(int value, int high) {
    if (value > high) value = high;
    return value < 1 ? 1 : value;
}

uint8_t flags_of(const tavrel& image, int x, int y) {
    const bool n = raised(image, x, y - 1);
    const bool s = raised(image, x, y + 1);
    const bool w = raised(image, x - 1, y);
    const bool e = raised(image, x + 1, y);
    const bool nw = raised(image, x - 1, y - 1);
    const bool ne = raised(image, x + 1, y - 1);
    const bool sw = raised(image, x - 1, y + 1);
    const bool se = raised(image, x + 1, y + 1);
    uint8_t flags = 0;
    if (!w && e && !(ne && se)) flags |= horizontal_start;
    if (w && !e && !(nw && sw)) flags |= horizontal_end;
    if (!n && s && !(sw && se)) flags |= vertical_start;
    if (n && !s && !(nw && ne)) flags |= vertical_end;
    if (!n && !s && !w && !e) flags |= lone_mark;
    return flags;
}

constexpr int none = -1;

}  // namespace

void turn_pen(tavrel& image, turtle& walker) {
    walker.pen_lowered = !walker.pen_lowered;
    if (walker.pen_lowered) raise(image, walker.column - 1, walker.row - 1);
}

void move_turtle(tavrel& image, turtle& walker, turtle_direction direction, int16_t distance) {
    if (distance < 0) return;
    // Worked out in int and limited before it is stored, so a long move stops at the edge
    // instead of wrapping round.
    int column = walker.column;
    int row = walker.row;
    switch (direction) {
        case turtle_direction::left:
            column -= distance;
            break;
        case turtle_direction::right:
            column += distance;
            break;
        case turtle_direction::up:
            row -= distance;
            break;
        case turtle_direction::down:
            row += distance;
            break;
    }
    column = limited(column, image.width);
    row = limited(row, image.height);
    if (walker.pen_lowered) {
        const int old_column = walker.column;
        const int old_row = walker.row;
        if (column != old_column) {
            for (int x = std::min(column, old_column); x <= std::max(column, old_column); ++x) {
                raise(image, x - 1, row - 1);
            }
        } else if (row != old_row) {
            for (int y = std::min(row, old_row); y <= std::max(row, old_row); ++y) {
                raise(image, column - 1, y - 1);
            }
        }
    }
    walker.column = static_cast<int16_t>(column);
    walker.row = static_cast<int16_t>(row);
}

std::vector<classified_dot> classify_dots(const tavrel& image) {
    std::vector<classified_dot> dots;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!raised(image, x, y)) continue;
            const uint8_t flags = flags_of(image, x, y);
            if (flags != 0) {
                dots.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), flags});
            }
        }
    }
    return dots;
}

std::vector<turtle_item> find_turtle_items(const tavrel& image) {
    const std::vector<classified_dot> dots = classify_dots(image);
    // One pass from the back finds, for every start, the first later end: the nearest later
    // horizontal end is on the same row if any later one is, since the list runs row by row.
    std::vector<int> horizontal_to(dots.size(), none);
    std::vector<int> vertical_to(dots.size(), none);
    int next_horizontal_end = none;
    std::array<int, max_side> next_vertical_end{};
    next_vertical_end.fill(none);
    for (int i = static_cast<int>(dots.size()) - 1; i >= 0; --i) {
        const classified_dot& dot = dots[static_cast<std::size_t>(i)];
        if ((dot.flags & horizontal_start) != 0 && next_horizontal_end != none &&
            dots[static_cast<std::size_t>(next_horizontal_end)].row == dot.row) {
            horizontal_to[static_cast<std::size_t>(i)] = next_horizontal_end;
        }
        if ((dot.flags & vertical_start) != 0) {
            vertical_to[static_cast<std::size_t>(i)] = next_vertical_end[dot.column];
        }
        if ((dot.flags & horizontal_end) != 0) next_horizontal_end = i;
        if ((dot.flags & vertical_end) != 0) next_vertical_end[dot.column] = i;
    }

    std::vector<turtle_item> items;
    const auto add = [&](const classified_dot& start, int end) {
        const classified_dot& last = end == none ? start : dots[static_cast<std::size_t>(end)];
        items.push_back({start.column, start.row, last.column, last.row});
    };
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const classified_dot& dot = dots[i];
        if ((dot.flags & horizontal_start) != 0) add(dot, horizontal_to[i]);
        if ((dot.flags & vertical_start) != 0) add(dot, vertical_to[i]);
        if (dot.flags == lone_mark) add(dot, none);
    }

    for (turtle_item& item : items) {
        const bool vertical = item.start_column == item.end_column;
        if ((vertical && item.end_row < item.start_row) ||
            (!vertical && item.end_column < item.start_column)) {
            std::swap(item.start_column, item.end_column);
            std::swap(item.start_row, item.end_row);
        }
    }
    return items;
}

void delete_turtle_item(tavrel& image, const std::vector<turtle_item>& items, std::size_t index) {
    const turtle_item& item = items[index];
    if (item.start_column == item.end_column) {
        const int x = item.start_column;
        for (int y = item.start_row; y <= item.end_row; ++y) {
            if (!(raised(image, x - 1, y) && raised(image, x + 1, y))) {
                set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
            }
        }
    } else {
        const int y = item.start_row;
        for (int x = item.start_column; x <= item.end_column; ++x) {
            if (!(raised(image, x, y - 1) && raised(image, x, y + 1))) {
                set_dot(image, static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
            }
        }
    }
    // Every end of every other item was a raised dot, so raising them all again changes only
    // the dots this item shared with them: the corner where one track ends and the next begins,
    // and also the corner where two tracks begin or two tracks end together.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == index) continue;
        raise(image, items[i].start_column, items[i].start_row);
        raise(image, items[i].end_column, items[i].end_row);
    }
}

}  // namespace tg
