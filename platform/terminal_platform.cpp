// The ncursesw back end. Only this file includes curses: its macros would rewrite our names.
#include "platform/terminal_platform.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/host_system.h"
#include "platform/printer_device.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace tg {
namespace {

// Bytes a key may send before its further panel lines wait for the next key's showing: the
// showing after it sends at most the changed rows of the two panels and the prompt line.
constexpr std::size_t line_show_limit = 700;

// A lone Escape must answer at once; sequences from the terminal arrive faster than this.
constexpr int escape_delay_ms = 25;

volatile std::sig_atomic_t curses_active = 0;

void restore_terminal() {
    if (curses_active) {
        curses_active = 0;
        endwin();
    }
}

// Every signal that would end the program and that it can catch: none leaves a printer
// command behind or the terminal in raw mode.
constexpr std::array<int, 11> ending_signals{SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                             SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};

void on_signal(int signal_number) {
    end_printer_command();
    restore_terminal();
    std::_Exit(128 + signal_number);
}

// The keyboard's input has ended (end of file, or a terminal that hung up): the program ends
// as it does when the terminal's hang-up signal arrives.
[[noreturn]] void keyboard_gone() {
    on_signal(SIGHUP);
    std::_Exit(128 + SIGHUP);
}

// After curses gave no key: true when the standard input has ended. A blocking read gives no
// key only at the end of input (or on a signal, and then nothing is ready).
bool input_ended() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0 && input.revents != 0;
}

// The program's key for what curses read, or -1 for nothing to give (a resize).
int key_for(int kind, wint_t character);

// A terminal code from the terminal's description, without the padding delays (written
// "$<5>"), which no terminal of today needs; empty when the terminal has none.
std::string terminal_code(const char* name) {
    const char* code = tigetstr(name);
    if (code == nullptr || code == reinterpret_cast<const char*>(-1)) return "";
    std::string text = code;
    for (std::size_t at = text.find("$<"); at != std::string::npos; at = text.find("$<", at)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        text.erase(at, end - at + 1);
    }
    return text;
}

// A terminal code with its two numbers filled in.
std::string with_numbers(const std::string& code, int first, int second) {
    const char* filled = tiparm(code.c_str(), first, second);
    return filled == nullptr ? std::string() : std::string(filled);
}

// The cursor-address code for a 1-based row and column.
std::string cursor_to(const std::string& address, int row, int column) {
    return with_numbers(address, row - 1, column - 1);
}

// Columns a UTF-8 text takes: one for every character.
int utf8_columns(const std::string& text) {
    int count = 0;
    for (char byte : text) {
        if ((static_cast<uint8_t>(byte) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

}  // namespace

terminal_platform::terminal_platform(const char* argv0) : argv0(argv0 ? argv0 : "") {}

terminal_platform::~terminal_platform() {
    if (started) {
        restore_terminal();
        // The program leaves a cleared screen behind it.
        std::fputs("\x1b[H\x1b[2J", stdout);
        std::fflush(stdout);
    }
}

bool terminal_platform::start() {
    std::setlocale(LC_ALL, "");
    // The frame and the shades need UTF-8; a session without locale settings gets it anyway.
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::string_view(codeset) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    if (initscr() == nullptr) return false;
    curses_active = 1;
    started = true;
    if (LINES < screen_rows || COLS < screen_columns) {
        const int lines = LINES;
        const int columns = COLS;
        restore_terminal();
        started = false;
        std::fprintf(stderr,
                     "Tavrel Graphics needs a terminal of at least 80 x 25; this one is %d x %d.\n",
                     columns, lines);
        return false;
    }
    for (int signal_number : ending_signals) std::signal(signal_number, on_signal);
    std::signal(SIGPIPE, SIG_IGN);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(escape_delay_ms);
    // Curses clears the terminal once; after that the rows are sent here, each changed row
    // whole, since curses would send only the changed characters of it, which a screen reader
    // speaks as fragments.
    refresh();
    cursor_address = terminal_code("cup");
    clear_to_end = terminal_code("el");
    if (cursor_address.empty()) cursor_address = "\x1b[%i%p1%d;%p2%dH";
    if (clear_to_end.empty()) clear_to_end = "\x1b[K";
    scroll_region = terminal_code("csr");
    scroll_forward = terminal_code("ind");
    if (scroll_forward.empty()) scroll_region.clear();
    return true;
}

void terminal_platform::show() {
    if (!started) {
        // Before the terminal is taken over (the version refusal) text goes out plainly.
        return;
    }
    send_rows();
}

void terminal_platform::scroll_sent_rows(std::string& out) {
    const std::size_t count = model.scroll_count;
    model.scroll_count = 0;
    // Past a few scrolls, sending the rows that differ is as short.
    if (count > model.scrolls.size() || in_view || scroll_region.empty()) return;
    for (std::size_t i = 0; i < count; ++i) {
        const int top = model.scrolls[i].top;
        const int bottom = model.scrolls[i].bottom;
        if (top >= bottom) continue;
        bool known = true;
        for (int row = top; row <= bottom; ++row) known = known && sent_known[row - 1];
        if (!known) continue;
        // The terminal scrolls whole rows; whatever differs beside the model's window after it
        // is sent as a changed row.
        out += with_numbers(scroll_region, top - 1, bottom - 1);
        out += cursor_to(cursor_address, bottom, 1);
        out += scroll_forward;
        out += with_numbers(scroll_region, 0, screen_rows - 1);
        for (int row = top; row < bottom; ++row) sent[row - 1] = sent[row];
        sent[bottom - 1].clear();
        sent_cursor_row = 0;
    }
}

void terminal_platform::send_rows() {
    std::string out;
    scroll_sent_rows(out);
    for (int row = 1; row <= screen_rows; ++row) {
        std::string text;
        int columns_used = 0;
        if (in_view) {
            text = view.rows[row - 1];
            text.erase(text.find_last_not_of(' ') + 1);
            columns_used = utf8_columns(text);
        } else {
            const std::string codes = model.row_text(row);
            // Codes 0 and 32 both show as a blank.
            columns_used = static_cast<int>(codes.find_last_not_of(std::string_view(" \0", 2)) + 1);
            text = cp437_utf8(
                std::string_view(codes).substr(0, static_cast<std::size_t>(columns_used)));
        }
        const bool again = !in_view && model.rows_to_send[row - 1];
        if (sent_known[row - 1] && sent[row - 1] == text && !again) continue;
        out += cursor_to(cursor_address, row, 1);
        out += text;
        // A row that fills its last column leaves the cursor there, where clearing would erase
        // the last character.
        if (columns_used < screen_columns) out += clear_to_end;
        sent[row - 1] = text;
        sent_known[row - 1] = true;
        sent_cursor_row = 0;
    }
    model.rows_to_send.fill(false);
    const int cursor_row = in_view ? view.cursor_row : model.cursor_row;
    const int cursor_column = in_view ? view.cursor_column : model.cursor_column;
    if (cursor_row != sent_cursor_row || cursor_column != sent_cursor_column) {
        out += cursor_to(cursor_address, cursor_row, cursor_column);
        sent_cursor_row = cursor_row;
        sent_cursor_column = cursor_column;
    }
    if (out.empty()) return;
    sent_since_key += out.size();
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

void terminal_platform::forget_sent_rows() {
    sent_known.fill(false);
    model.scroll_count = 0;
    sent_cursor_row = 0;
}

void terminal_platform::show_view(const full_screen& shown) {
    view = shown;
    in_view = true;
    show();
}

void terminal_platform::end_view() {
    in_view = false;
    forget_sent_rows();
    show();
}

int terminal_platform::read_key() {
    if (!typed_ahead.empty()) {
        const int key = typed_ahead.front();
        typed_ahead.pop_front();
        sent_since_key = 0;
        return key;
    }
    for (;;) {
        show();
        wint_t character = 0;
        const int kind = get_wch(&character);
        if (kind == ERR) {
            if (input_ended()) keyboard_gone();
            continue;
        }
        if (kind == KEY_CODE_YES && character == KEY_RESIZE) {
            // Curses repaints its own empty screen now rather than over ours at the next key;
            // then every row is sent again.
            refresh();
            forget_sent_rows();
            continue;
        }
        const int key = key_for(kind, character);
        if (key >= 0) {
            sent_since_key = 0;
            return key;
        }
    }
}

int terminal_platform::key_descriptor() {
    return STDIN_FILENO;
}

bool terminal_platform::escape_taken() {
    nodelay(stdscr, TRUE);
    bool escape = false;
    bool any = false;
    for (;;) {
        wint_t character = 0;
        const int kind = get_wch(&character);
        if (kind == ERR) break;
        any = true;
        const int key = key_for(kind, character);
        if (key == key_escape) {
            escape = true;
        } else if (key >= 0) {
            typed_ahead.push_back(key);
        }
    }
    nodelay(stdscr, FALSE);
    // Ready, yet nothing to read: the keyboard has gone. The job is cancelled first, and the
    // next read of a key ends the program.
    if (!any && input_ended()) {
        typed_ahead.clear();
        return true;
    }
    return escape;
}

namespace {

int key_for(int kind, wint_t character) {
    if (kind == KEY_CODE_YES) {
        if (character == KEY_RESIZE) return -1;
        if (character == KEY_LEFT) return key_left_arrow;
        if (character == KEY_RIGHT) return key_right_arrow;
        if (character == KEY_UP) return key_up_arrow;
        if (character == KEY_DOWN) return key_down_arrow;
        if (character == KEY_PPAGE) return key_page_up;
        if (character == KEY_NPAGE) return key_page_down;
        if (character == KEY_HOME) return key_home;
        if (character == KEY_END) return key_end;
        if (character == KEY_BACKSPACE) return key_backspace;
        if (character == KEY_ENTER) return key_enter;
        return key_other;
    }
    // Many terminals send DEL (127) for the backspace key.
    if (character == 127) return key_backspace;
    // A character the screen has no code for is still typed: file names may hold it.
    const int code = cp437_for(static_cast<char32_t>(character));
    if (code < 0) return unicode_key(static_cast<char32_t>(character));
    return code;
}

}  // namespace

void terminal_platform::line_written(panel_role role, const std::string&) {
    // A menu is shown when its question waits for the key: shown line by line, its rows would
    // go out cleared first and then again, half a menu at a time.
    if (role != panel_role::report) return;
    // A report line is shown at once, unless this key has sent much already (a command that
    // writes many lines): the rest then goes out with the next key's showing, as the rows that
    // changed, so no key sends more than a few kilobytes.
    if (sent_since_key < line_show_limit) show();
}

void terminal_platform::bell() {
    // The bell byte itself: curses' beep() may flash the screen instead, which nobody hears.
    show();
    std::fputc('\a', stdout);
    std::fflush(stdout);
}

std::unique_ptr<output_file> terminal_platform::open_printer() {
    return open_printer_job({});
}

std::unique_ptr<printer_job> terminal_platform::open_printer_job(printer_notice not_taking) {
    return open_printer_device(std::getenv("TAVREL_PRINTER"), this, std::move(not_taking));
}

std::string terminal_platform::printer_name() {
    return printer_device_name(std::getenv("TAVREL_PRINTER"));
}

std::optional<std::string> terminal_platform::environment(const std::string& name) {
    return host_environment(name);
}

std::string terminal_platform::program_path() {
    return host_program_path(argv0);
}

int terminal_platform::system_major_version() {
    return host_system_major_version;
}

unsigned long terminal_platform::free_memory() {
    return host_free_memory();
}

}  // namespace tg
