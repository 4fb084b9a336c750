# libcsv, the reader of the tables that charts are made from (import/csv_rows.cpp). Debian's
# libcsv-dev has no pkg-config file, so the header and the library are found by name.
find_path(CSV_INCLUDE_DIR csv.h REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
target_include_directories(tavrel_core PRIVATE ${CSV_INCLUDE_DIR})
target_link_libraries(tavrel_core PUBLIC ${CSV_LIBRARY})
