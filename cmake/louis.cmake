# liblouis, the braille translator of the braille labels (draw/braille_translator.cpp).
find_package(PkgConfig REQUIRED)
pkg_check_modules(LOUIS REQUIRED IMPORTED_TARGET liblouis)
target_link_libraries(tavrel_core PUBLIC PkgConfig::LOUIS)
