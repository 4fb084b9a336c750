// tesseract's words through its C++ interface, built as the text module (import/text_module.h)
// that the program opens when it first reads print. Its messages (a warning on the resolution,
// the names of missing data files) would land on the terminal's screen, so they go to the null
// device; a failure comes back as a value instead.
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>

#include "import/text_module.h"

namespace tg {
namespace {

// tesseract's own messages; the setting lasts until the next End, so it is made before each
// Init.
void silence(tesseract::TessBaseAPI& api) {
    api.SetVariable("debug_file", "/dev/null");
}

pixel_box box_of(const tesseract::ResultIterator& at) {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    at.BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom);
    return {static_cast<uint32_t>(left), static_cast<uint32_t>(top), static_cast<uint32_t>(right),
            static_cast<uint32_t>(bottom)};
}

bool written_across(const tesseract::ResultIterator& at) {
    tesseract::Orientation orientation = tesseract::ORIENTATION_PAGE_UP;
    tesseract::WritingDirection direction = tesseract::WRITING_DIRECTION_LEFT_TO_RIGHT;
    tesseract::TextlineOrder order = tesseract::TEXTLINE_ORDER_TOP_TO_BOTTOM;
    float deskew = 0;
    at.Orientation(&orientation, &direction, &order, &deskew);
    return orientation == tesseract::ORIENTATION_PAGE_UP &&
           direction != tesseract::WRITING_DIRECTION_TOP_TO_BOTTOM;
}

struct recognizer {
    tesseract::TessBaseAPI api;
    bool loaded = false;
};

recognizer& recognizer_of(void* opened) {
    return *static_cast<recognizer*>(opened);
}

void* open_recognizer() {
    recognizer* opened = new recognizer;
    silence(opened->api);
    return opened;
}

void close_recognizer(void* opened) {
    delete static_cast<recognizer*>(opened);
}

std::vector<std::string> load_languages(void* opened, const std::string& languages) {
    recognizer& engine = recognizer_of(opened);
    engine.api.End();
    silence(engine.api);
    std::vector<std::string> loaded;
    engine.loaded = engine.api.Init(nullptr, languages.c_str(), tesseract::OEM_LSTM_ONLY) == 0;
    if (!engine.loaded) return loaded;
    // Init leaves out a language of several whose data is missing and loads the others.
    engine.api.GetLoadedLanguagesAsVector(&loaded);
    // The threshold of each pixel is taken from its neighbourhood, so that print on a grey panel
    // or a coloured bar is found as well as print on the paper.
    engine.api.SetVariable("thresholding_method", "2");
    return loaded;
}

std::vector<recognized_word> read_words(void* opened, const uint8_t* levels, uint32_t width,
                                        uint32_t height) {
    std::vector<recognized_word> words;
    recognizer& engine = recognizer_of(opened);
    if (!engine.loaded || width == 0 || height == 0) return words;
    tesseract::TessBaseAPI& api = engine.api;
    // Sparse text: the scattered labels of a chart or a diagram are found, not only blocks of
    // lines.
    api.SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    api.SetImage(levels, static_cast<int>(width), static_cast<int>(height), 1,
                 static_cast<int>(width));
    if (api.Recognize(nullptr) != 0) return words;
    const std::unique_ptr<tesseract::ResultIterator> at(api.GetIterator());
    if (!at || at->Empty(tesseract::RIL_WORD)) return words;
    int line = -1;
    do {
        if (at->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) ++line;
        const std::unique_ptr<char[]> text(at->GetUTF8Text(tesseract::RIL_WORD));
        if (!text) continue;
        words.push_back({text.get(), at->Confidence(tesseract::RIL_WORD), box_of(*at),
                         std::max(line, 0), written_across(*at)});
    } while (at->Next(tesseract::RIL_WORD));
    api.Clear();
    return words;
}

constexpr text_module_calls calls{text_module_version, sizeof(recognized_word), open_recognizer,
                                  close_recognizer,    load_languages,          read_words};

}  // namespace
}  // namespace tg

extern "C" __attribute__((visibility("default"))) const tg::text_module_calls*
tavrel_text_module() {
    return &tg::calls;
}
