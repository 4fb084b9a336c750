/* The yardstick for the scanner import: a plain C loop that reads the pixel rows of an
   uncompressed 8-bit or 1-bit file in one run from a given offset and sums each pixel into the
   block of the whole-picture scale on a page of 126 x 126 dots, as the import does. Prints the
   seconds from opening the file to the last sum, and a checksum of the sums.
   usage: plain_sum FILE OFFSET WIDTH HEIGHT BITS */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { page = 126 };

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: plain_sum FILE OFFSET WIDTH HEIGHT BITS\n");
        return 2;
    }
    const long offset = atol(argv[2]);
    const int width = atoi(argv[3]);
    const int height = atoi(argv[4]);
    const int bits = atoi(argv[5]);
    if (width <= 0 || height <= 0 || (bits != 1 && bits != 8)) return 2;
    const int across = (width + page - 1) / page;
    const int down = (height + page - 1) / page;
    const int scale = across > down ? across : down;
    const size_t row_bytes = bits == 1 ? (size_t)(width + 7) / 8 : (size_t)width;
    unsigned char* row = malloc(row_bytes);
    unsigned long* sums = calloc(page * page, sizeof(unsigned long));
    if (!row || !sums) return 1;

    const double start = now();
    FILE* file = fopen(argv[1], "rb");
    if (!file || fseek(file, offset, SEEK_SET) != 0) return 1;
    for (int y = 0; y < height; ++y) {
        if (fread(row, 1, row_bytes, file) != row_bytes) break;
        unsigned long* line = sums + (y / scale) * page;
        for (int block = 0; block * scale < width; ++block) {
            const int end = (block + 1) * scale < width ? (block + 1) * scale : width;
            unsigned sum = 0;
            if (bits == 8) {
                for (int x = block * scale; x < end; ++x) sum += row[x];
            } else {
                for (int x = block * scale; x < end; ++x)
                    sum += (row[x >> 3] >> (7 - (x & 7))) & 1u;
            }
            line[block] += sum;
        }
    }
    fclose(file);
    const double seconds = now() - start;

    unsigned long checksum = 0;
    for (int i = 0; i < page * page; ++i) checksum = checksum * 31 + sums[i];
    printf("%.6f %lu\n", seconds, checksum);
    free(row);
    free(sums);
    return 0;
}
