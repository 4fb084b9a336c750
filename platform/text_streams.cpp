// The text-mode stream decorators.
#include "platform/text_streams.h"

#include <utility>

namespace tg {
namespace {

// Wraps raw byte streams as text streams: reading drops carriage returns and stops at the first
// Ctrl-Z, writing puts a carriage return before each line feed. Each wrapper owns its stream and
// hands the remaining calls straight to it, so sizes and positions count raw bytes. in_mode
// decides whether a stream is wrapped at all.
class text_in : public input_file {
public:
    explicit text_in(std::unique_ptr<input_file> raw) : raw(std::move(raw)) {}
    int get() override {
        while (!ended) {
            const int byte = raw->get();
            if (byte == end_of_file || byte == ctrl_z) {
                ended = true;
            } else if (byte != '\r') {
                return byte;
            }
        }
        return end_of_file;
    }
    bool seek(uint32_t position) override {
        // Once set, the end holds for every later get, so a seek must lift it or earlier text
        // would stay unreadable.
        ended = false;
        return raw->seek(position);
    }
    uint32_t size() const override { return raw->size(); }

private:
    std::unique_ptr<input_file> raw;
    bool ended = false;
};

class text_out : public output_file {
public:
    explicit text_out(std::unique_ptr<output_file> raw) : raw(std::move(raw)) {}
    bool put(uint8_t byte) override {
        // When the CR is refused, the line feed is not tried.
        if (byte == '\n' && !raw->put('\r')) return false;
        return raw->put(byte);
    }
    bool flush() override { return raw->flush(); }
    bool close() override { return raw->close(); }
    file_error error() const override { return raw->error(); }

private:
    std::unique_ptr<output_file> raw;
};

}  // namespace

std::unique_ptr<input_file> text_input(std::unique_ptr<input_file> raw) {
    return std::make_unique<text_in>(std::move(raw));
}

std::unique_ptr<output_file> text_output(std::unique_ptr<output_file> raw) {
    return std::make_unique<text_out>(std::move(raw));
}

std::unique_ptr<input_file> in_mode(std::unique_ptr<input_file> raw, file_mode mode) {
    // A null stream stays null, so the caller can still test for it.
    if (!raw || mode == file_mode::raw) return raw;
    return text_input(std::move(raw));
}

std::unique_ptr<output_file> in_mode(std::unique_ptr<output_file> raw, file_mode mode) {
    if (!raw || mode == file_mode::raw) return raw;
    return text_output(std::move(raw));
}

}  // namespace tg
