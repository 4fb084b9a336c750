# The PEF files are read and written through pugixml (Debian libpugixml-dev).
find_package(pugixml REQUIRED)
target_link_libraries(tavrel_core PUBLIC pugixml::pugixml)
