// What every platform shares: a printer job on the plain printer stream.
#include "platform/platform.h"

namespace tg {
namespace {

// Gives a platform that does not watch its printer a job all the same: bytes, flushes and closes
// go on to the plain printer stream, and the job never counts as cancelled.
class unwatched : public printer_job {
public:
    explicit unwatched(std::unique_ptr<output_file> raw) : raw(std::move(raw)) {}
    bool put(uint8_t byte) override { return raw->put(byte); }
    bool flush() override { return raw->flush(); }
    bool close() override { return raw->close(); }
    bool cancelled() const override { return false; }

private:
    std::unique_ptr<output_file> raw;
};

}  // namespace

std::unique_ptr<printer_job> unwatched_job(std::unique_ptr<output_file> raw) {
    if (!raw) return nullptr;
    return std::make_unique<unwatched>(std::move(raw));
}

// The notice is dropped, as nothing here watches the time.
std::unique_ptr<printer_job> platform::open_printer_job(printer_notice) {
    return unwatched_job(open_printer());
}

}  // namespace tg
