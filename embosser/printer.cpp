// Loading, applying and writing the setup file.
#include "embosser/printer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "base/ascii_case.h"
#include "base/text_number.h"

namespace tg {
namespace {

// Longer lines are taken as several lines of this many characters each.
constexpr std::size_t setup_line_limit = 79;

// The field of the setup that a line fills. The first five hold optional text and go through
// text_field; the other five have their own branch in apply_setup_line, because their values are
// converted or keep their case.
enum class setup_key {
    name,
    graphics,
    text,
    double_side,
    single_side,
    dots,
    lines,
    braille,
    language,
    pitch,
};

// The key is looked for in a line already made lower case, so it must be lower case itself, and it
// carries its equals sign.
struct setup_key_entry {
    std::string_view key;
    setup_key field;
};

// In the order the lines are examined and written.
constexpr std::array<setup_key_entry, 10> setup_keys{{
    {"printer=", setup_key::name},
    {"graphics=", setup_key::graphics},
    {"text=", setup_key::text},
    {"doubleside=", setup_key::double_side},
    {"singleside=", setup_key::single_side},
    {"dots=", setup_key::dots},
    {"lines=", setup_key::lines},
    {"braille=", setup_key::braille},
    {"language=", setup_key::language},
    {"pitch=", setup_key::pitch},
}};

// Both ends count as valid: 1.0 mm and 10.0 mm are taken, 0.99 and 10.01 are not.
constexpr uint16_t least_pitch = 100;
constexpr uint16_t most_pitch = 1000;

// Null stands for a key whose value is not plain optional text. apply_setup_line uses the pointer
// without a test, so a new key needs either a case here or a branch of its own there.
std::optional<std::string>* text_field(printer& setup, setup_key field) {
    switch (field) {
        case setup_key::name:
            return &setup.printer_name;
        case setup_key::graphics:
            return &setup.graphics_code;
        case setup_key::text:
            return &setup.text_code;
        case setup_key::double_side:
            return &setup.double_side_code;
        case setup_key::single_side:
            return &setup.single_side_code;
        default:
            return nullptr;
    }
}

}  // namespace

// A "." counts as the start of an extension only inside the file name. In "/opt/v1.2/tavrel" the
// last one is at 7, before the name's start at 10, so ".cfg" is appended and the folder stays
// whole. An empty path gives ".cfg".
std::string setup_file_name_for(const std::string& program_path) {
    const std::size_t slash = program_path.find_last_of('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = program_path.find_last_of('.');
    if (dot == std::string::npos || dot < name_start) return program_path + ".cfg";
    return program_path.substr(0, dot) + ".cfg";
}

// A line without an equals sign changes nothing. The loop does not stop at the first key it finds,
// so one line can set several fields, each from the same value: "Braille=x dots=5 lines=7" names
// the table and touches both page sides too.
void apply_setup_line(printer& setup, std::string line) {
    // Table names are file names, whose case matters ("en-GB-g2.ctb"): that value keeps it.
    const std::string as_written = line;
    // This lets keys match in any case, and it also lowers the values taken from this copy:
    // "Graphics=^[I" is stored as "^[i". The position of the equals sign is used on as_written as
    // well, so lowering must keep the length.
    line = ascii_lower(line);
    // The first equals sign ends the key, and later ones belong to the value: "text=a=b" gives
    // "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    const std::string value = line.substr(equals + 1);
    for (const setup_key_entry& entry : setup_keys) {
        if (line.find(entry.key) == std::string::npos) continue;
        if (entry.field == setup_key::dots) {
            // No range is checked while loading: "abc" gives 0 and "-6" gives 65530. The setup
            // editor refuses such sides when the page size is edited.
            setup.page.width = text_number_unsigned(value);
        } else if (entry.field == setup_key::lines) {
            setup.page.height = text_number_unsigned(value);
        } else if (entry.field == setup_key::braille) {
            setup.braille_table = as_written.substr(equals + 1);
        } else if (entry.field == setup_key::language) {
            // An empty line means the default, so that the words are still read.
            const std::string language = as_written.substr(equals + 1);
            setup.text_language = language.empty() ? default_text_language : language;
        } else if (entry.field == setup_key::pitch) {
            // A pitch that cannot be read leaves the one before it.
            if (const auto pitch = pitch_from_text(value)) setup.dot_pitch = *pitch;
        } else {
            *text_field(setup, entry.field) = value;
        }
    }
}

// Works on whole numbers throughout, so no rounding can creep in between the text and the stored
// hundredths.
std::optional<uint16_t> pitch_from_text(std::string_view text) {
    const std::string lower = ascii_lower(text);
    if (lower == "text") return text_pitch;
    // Whole millimetres, then up to two decimals, counted in hundredths.
    const std::size_t point = lower.find('.');
    // Without a point, find gives npos and the whole text is taken: "3" leaves decimals empty.
    const std::string whole = lower.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : lower.substr(point + 1);
    const auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // An empty part passes digits, so ".5" and "3." need their own tests. The limit of two
    // characters also keeps std::stoi from overflowing, and the digit test keeps it from throwing;
    // a sign or a comma fails here.
    if (whole.empty() || whole.size() > 2 || decimals.size() > 2 || !digits(whole) ||
        !digits(decimals) || (point != std::string::npos && decimals.empty())) {
        return std::nullopt;
    }
    int hundredths = std::stoi(whole) * 100;
    // A single decimal counts tenths, two count hundredths: "2.5" is 200 + 5 * 10 = 250, while
    // "2.05" is 200 + 5 = 205.
    if (!decimals.empty()) hundredths += std::stoi(decimals) * (decimals.size() == 1 ? 10 : 1);
    // This also refuses "0", whose value would equal text_pitch, so that pitch can come only from
    // the word "text".
    if (hundredths < least_pitch || hundredths > most_pitch) return std::nullopt;
    return static_cast<uint16_t>(hundredths);
}

// The tenths are written even when zero, the hundredths only when not: 254 gives "2.54", 205 gives
// "2.05" and 300 gives "3.0". For pitches in range, pitch_from_text reads the same value back.
std::string pitch_text(uint16_t pitch) {
    if (pitch == text_pitch) return "text";
    std::string text = std::to_string(pitch / 100) + "." + std::to_string(pitch / 10 % 10);
    if (pitch % 10 != 0) text += std::to_string(pitch % 10);
    return text;
}

std::string setup_file_location(file_system& files, const std::string& program_path,
                                const std::string& config_home) {
    const std::string beside = setup_file_name_for(program_path);
    // The tests run left to right and stop at the first that holds. A setup file that can be read
    // beside the program wins even when its folder cannot be written.
    if (config_home.empty() || files.open_read(beside, file_mode::raw) != nullptr ||
        files.folder_writable(containing_folder(beside))) {
        return beside;
    }
    // This name is fixed and does not follow the program's name. The folder may not exist yet;
    // write_setup_file makes it when saving.
    return config_home + "/tavrel/tavrel.cfg";
}

// A variable that is set but empty counts as not set, so an empty first one falls through to the
// second.
std::string config_home_from(const std::optional<std::string>& xdg_config_home,
                             const std::optional<std::string>& home) {
    if (xdg_config_home && !xdg_config_home->empty()) return *xdg_config_home;
    if (home && !home->empty()) return *home + "/.config";
    return "";
}

std::unique_ptr<printer> load_setup(file_system& files, const std::string& program_path) {
    return load_setup_file(files, setup_file_name_for(program_path));
}

// The result is never null. When the file cannot be opened the defaults still carry its name, so a
// later save goes to that place.
std::unique_ptr<printer> load_setup_file(file_system& files, const std::string& file_name) {
    auto setup = std::make_unique<printer>();
    setup->setup_file_name = file_name;
    auto in = files.open_read(setup->setup_file_name, file_mode::text);
    if (!in) return setup;
    // The whole file is read before any line is applied, so that one that is too large leaves
    // every default as it was.
    std::string text;
    for (int byte = in->get(); byte != end_of_file; byte = in->get()) {
        // Tested before the byte is added, so a file of exactly 65536 bytes is still applied and
        // one more byte refuses it.
        if (text.size() == setup_file_limit) {
            setup->setup_file_too_large = true;
            return setup;
        }
        text.push_back(static_cast<char>(byte));
    }
    std::string line;
    // True while characters wait in line that have not been applied yet.
    bool any = false;
    for (const char byte : text) {
        any = true;
        line.push_back(byte);
        // The line feed counts towards the limit until it is removed. When 79 characters come
        // before it, they are applied first and the line feed then makes an empty line, which has
        // no equals sign and changes nothing.
        if (byte == '\n' || line.size() == setup_line_limit) {
            if (line.back() == '\n') line.pop_back();
            apply_setup_line(*setup, line);
            line.clear();
            any = false;
        }
    }
    // The last line counts even when no line feed ends it.
    if (any) apply_setup_line(*setup, line);
    return setup;
}

std::string setup_file_text(const printer& setup) {
    std::string text;
    // An absent value gives no line at all, while an empty one gives the key alone, which loads as
    // empty text.
    const auto add = [&text](std::string_view key, const std::optional<std::string>& value) {
        if (!value) return;
        text += key;
        text += *value;
        text += '\n';
    };
    add("Printer=", setup.printer_name);
    add("Graphics=", setup.graphics_code);
    add("Text=", setup.text_code);
    add("Doubleside=", setup.double_side_code);
    add("Singleside=", setup.single_side_code);
    // Left out for the default, so that a default setup file stays as it always was. Before the
    // page size, whose lines must come last: a key counts anywhere in a line, and the last line
    // with a key wins.
    if (setup.braille_table != default_braille_table) {
        text += "Braille=" + setup.braille_table + "\n";
    }
    if (setup.text_language != default_text_language) {
        text += "Language=" + setup.text_language + "\n";
    }
    if (setup.dot_pitch != default_pitch) text += "Pitch=" + pitch_text(setup.dot_pitch) + "\n";
    // Written as signed decimal numbers.
    text += "Dots=" + std::to_string(static_cast<int16_t>(setup.page.width)) + "\n";
    // The sign makes a large value short and it still reads back: 65530 is written as -6 and loads
    // as 65530.
    text += "Lines=" + std::to_string(static_cast<int16_t>(setup.page.height)) + "\n";
    return text;
}

// Folders come first, and a failure to make them is returned before the setup file is touched.
save_result write_setup_file(file_system& files, const printer& setup) {
    const std::string folder = containing_folder(setup.setup_file_name);
    if (!folder.empty()) {
        const file_error made = files.make_folders(folder);
        if (made != file_error::none) return save_result{made, false};
    }
    return save_whole_file(files, setup.setup_file_name, file_mode::text, setup_file_text(setup));
}

}  // namespace tg
