# leptonica, the document-image library of the tactile drawing (tactile/leptonica_pix.cpp):
# colour quantization, morphology, thinning and the filling of connected parts.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LEPTONICA REQUIRED IMPORTED_TARGET lept)
target_link_libraries(tavrel_core PUBLIC PkgConfig::LEPTONICA)
