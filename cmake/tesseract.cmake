# tesseract, the reader of the print in pictures (import/tesseract_words.cpp), with its language
# data; the English data is needed by the tests.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
target_link_libraries(tavrel_core PUBLIC PkgConfig::TESSERACT)
