# tesseract, the reader of the print in pictures, with its language data; the English data is
# needed by the tests. Only the text module links it (import/tesseract_words.cpp, opened by
# import/text_module.cpp at the first reading), so that the program's start does not map
# tesseract and the many libraries it links. The module sits in lib/tavrel/ of the program's
# folder in the build tree, where the tests find it too, and is installed in the library folder's
# tavrel/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
include(GNUInstallDirs)
add_library(tavrel_text MODULE ${CMAKE_SOURCE_DIR}/import/tesseract_words.cpp)
target_include_directories(tavrel_text PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tavrel_text PRIVATE PkgConfig::TESSERACT)
set_target_properties(tavrel_text PROPERTIES PREFIX "" OUTPUT_NAME tavrel_text
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/tavrel
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
install(TARGETS tavrel_text LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tavrel)
file(RELATIVE_PATH text_module_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/tavrel)
set_source_files_properties(${CMAKE_SOURCE_DIR}/import/text_module.cpp PROPERTIES
  COMPILE_DEFINITIONS "TAVREL_TEXT_MODULE_FROM_PROGRAM=\"${text_module_from_program}\";TAVREL_TEXT_MODULE_INSTALLED=\"${CMAKE_INSTALL_FULL_LIBDIR}/tavrel\"")
target_link_libraries(tavrel_core PUBLIC ${CMAKE_DL_LIBS})
