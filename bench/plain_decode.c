/* The floors of the picture import: a plain C loop over each library's own decoding of a
   picture file, summing every decoded gray pixel into the block of the whole-picture scale on
   a page of 126 x 126 dots, as the import does. It is timed as a whole process, like the
   program and its peers.
     png   libspng, rows of 8-bit gray (RGBA 16 for the other kinds, their first sample)
     gif   giflib, DGifGetLine over the first frame
     tiff  libtiff, TIFFReadScanline over one 8-bit gray sample a pixel
     jpeg  libjpeg-turbo at 1/8 of the size in gray, as djpeg -scale 1/8 -grayscale
     webp  libwebp's decode scaled to 1/8 of the size, RGBA
   Prints a checksum of the sums.
   usage: plain_decode png|gif|tiff|jpeg|webp FILE */
#include <gif_lib.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* After stdio.h: jpeglib.h needs FILE declared. */
#include <jpeglib.h>
#include <spng.h>
#include <tiffio.h>
#include <webp/decode.h>

enum { page = 126 };

static unsigned long sums[page * page];
static int scale = 1;

/* The scale at which the whole picture fits the page. */
static void set_scale(unsigned width, unsigned height) {
    const unsigned across = (width + page - 1) / page;
    const unsigned down = (height + page - 1) / page;
    scale = (int)(across > down ? across : down);
    if (scale < 1) scale = 1;
}

/* One row of 8-bit samples a step apart, summed as darkness into its blocks. */
static void sum_row(unsigned y, const uint8_t* samples, unsigned width, unsigned step,
                    unsigned reduced) {
    const unsigned dot_row = y * reduced / (unsigned)scale;
    if (dot_row >= page) return;
    unsigned long* line = sums + dot_row * page;
    const unsigned block = (unsigned)scale / reduced > 0 ? (unsigned)scale / reduced : 1;
    for (unsigned start = 0, dot = 0; start < width && dot < page; start += block, ++dot) {
        const unsigned end = start + block < width ? start + block : width;
        unsigned sum = 0;
        for (unsigned x = start; x < end; ++x) sum += 255u - samples[x * step];
        line[dot] += sum;
    }
}

static int read_file(const char* name, uint8_t** bytes, size_t* size) {
    FILE* file = fopen(name, "rb");
    if (!file) return 0;
    fseek(file, 0, SEEK_END);
    *size = (size_t)ftell(file);
    fseek(file, 0, SEEK_SET);
    *bytes = malloc(*size);
    const int read = *bytes && fread(*bytes, 1, *size, file) == *size;
    fclose(file);
    return read;
}

static int floor_png(const char* name) {
    FILE* file = fopen(name, "rb");
    if (!file) return 1;
    spng_ctx* context = spng_ctx_new(0);
    spng_set_png_file(context, file);
    struct spng_ihdr header;
    if (spng_get_ihdr(context, &header)) return 1;
    set_scale(header.width, header.height);
    const int gray = header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && header.bit_depth <= 8;
    const int format = gray ? SPNG_FMT_G8 : SPNG_FMT_RGBA16;
    size_t bytes = 0;
    spng_decoded_image_size(context, format, &bytes);
    spng_decode_image(context, NULL, 0, format, SPNG_DECODE_PROGRESSIVE);
    const size_t row_bytes = bytes / header.height;
    uint8_t* row = malloc(row_bytes);
    struct spng_row_info info;
    int error = 0;
    do {
        if (spng_get_row_info(context, &info)) break;
        error = spng_decode_row(context, row, row_bytes);
        sum_row(info.row_num, gray ? row : row + 1, header.width, gray ? 1 : 8, 1);
    } while (error == 0);
    spng_ctx_free(context);
    fclose(file);
    free(row);
    return error == SPNG_EOI ? 0 : 1;
}

static int floor_gif(const char* name) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(name, &error);
    if (!gif) return 1;
    set_scale((unsigned)gif->SWidth, (unsigned)gif->SHeight);
    GifRecordType type;
    do {
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return 1;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = NULL;
            DGifGetExtension(gif, &code, &block);
            while (block) DGifGetExtensionNext(gif, &block);
        }
    } while (type != IMAGE_DESC_RECORD_TYPE && type != TERMINATE_RECORD_TYPE);
    if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) == GIF_ERROR) return 1;
    const unsigned width = (unsigned)gif->Image.Width;
    const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    uint8_t shade[256] = {0};
    for (int i = 0; map && i < map->ColorCount && i < 256; ++i) shade[i] = map->Colors[i].Red;
    GifPixelType* line = malloc(width);
    uint8_t* levels = malloc(width);
    for (unsigned y = 0; y < (unsigned)gif->Image.Height; ++y) {
        if (DGifGetLine(gif, line, (int)width) == GIF_ERROR) return 1;
        for (unsigned x = 0; x < width; ++x) levels[x] = shade[line[x]];
        sum_row(y, levels, width, 1, 1);
    }
    DGifCloseFile(gif, &error);
    free(line);
    free(levels);
    return 0;
}

static int floor_tiff(const char* name) {
    TIFF* tiff = TIFFOpen(name, "rm");
    if (!tiff) return 1;
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    set_scale(width, height);
    uint8_t* row = malloc((size_t)TIFFScanlineSize(tiff));
    for (uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff, row, y, 0) < 0) return 1;
        sum_row(y, row, width, 1, 1);
    }
    TIFFClose(tiff);
    free(row);
    return 0;
}

static int floor_jpeg(const char* name) {
    FILE* file = fopen(name, "rb");
    if (!file) return 1;
    struct jpeg_decompress_struct info;
    struct jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    set_scale(info.image_width, info.image_height);
    info.out_color_space = JCS_GRAYSCALE;
    info.scale_num = 1;
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    JSAMPLE* row = malloc(info.output_width);
    while (info.output_scanline < info.output_height) {
        const unsigned y = info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
        sum_row(y, row, info.output_width, 1, 8);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    fclose(file);
    free(row);
    return 0;
}

static int floor_webp(const char* name) {
    uint8_t* bytes = NULL;
    size_t size = 0;
    if (!read_file(name, &bytes, &size)) return 1;
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    if (WebPGetFeatures(bytes, size, &config.input) != VP8_STATUS_OK) return 1;
    set_scale((unsigned)config.input.width, (unsigned)config.input.height);
    config.output.colorspace = MODE_RGBA;
    config.options.use_scaling = 1;
    config.options.scaled_width = (config.input.width + 7) / 8;
    config.options.scaled_height = (config.input.height + 7) / 8;
    if (WebPDecode(bytes, size, &config) != VP8_STATUS_OK) return 1;
    for (int y = 0; y < config.output.height; ++y) {
        sum_row((unsigned)y,
                config.output.u.RGBA.rgba + (size_t)y * (size_t)config.output.u.RGBA.stride,
                (unsigned)config.output.width, 4, 8);
    }
    WebPFreeDecBuffer(&config.output);
    free(bytes);
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: plain_decode png|gif|tiff|jpeg|webp FILE\n");
        return 2;
    }
    const char* format = argv[1];
    int failed = 2;
    if (strcmp(format, "png") == 0) failed = floor_png(argv[2]);
    if (strcmp(format, "gif") == 0) failed = floor_gif(argv[2]);
    if (strcmp(format, "tiff") == 0) failed = floor_tiff(argv[2]);
    if (strcmp(format, "jpeg") == 0) failed = floor_jpeg(argv[2]);
    if (strcmp(format, "webp") == 0) failed = floor_webp(argv[2]);
    unsigned long checksum = 0;
    for (int i = 0; i < page * page; ++i) checksum = checksum * 31 + sums[i];
    printf("%lu\n", checksum);
    return failed;
}
