# The picture decoders: libspng, libjpeg-turbo, libtiff, libwebp (with its animation decoder)
# and giflib, each found with pkg-config. A format whose library is missing is left out: its
# macro (TAVREL_PNG, TAVREL_JPEG, TAVREL_TIFF, TAVREL_WEBP, TAVREL_GIF) is then 0, and the
# picture item says so when such a file is given. PDF and SVG pages are drawn by pdftoppm and
# rsvg-convert at run time, so they need nothing here.
find_package(PkgConfig)

function(tavrel_picture_library macro)
  set(found 0)
  if(PkgConfig_FOUND)
    pkg_check_modules(${macro} IMPORTED_TARGET ${ARGN})
    if(${macro}_FOUND)
      target_link_libraries(tavrel_core PUBLIC PkgConfig::${macro})
      set(found 1)
    endif()
  endif()
  if(NOT found)
    message(STATUS "${macro}: ${ARGN} not found; those pictures are left out")
  endif()
  target_compile_definitions(tavrel_core PUBLIC ${macro}=${found})
endfunction()

tavrel_picture_library(TAVREL_PNG spng)
tavrel_picture_library(TAVREL_JPEG libjpeg)
tavrel_picture_library(TAVREL_TIFF libtiff-4)
tavrel_picture_library(TAVREL_WEBP libwebp libwebpdemux)
tavrel_picture_library(TAVREL_GIF libgif)
