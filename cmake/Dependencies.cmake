find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer cairo pangocairo pangoft2 fontconfig sqlite3 libcurl cpp-httplib libcrypto pugixml)
# Only its headers: the engine loads the library itself when it first draws a picture.
pkg_check_modules(RSVG REQUIRED librsvg-2.0)

add_library(bistro_platform INTERFACE)
target_link_libraries(bistro_platform INTERFACE PkgConfig::PLATFORM nlohmann_json::nlohmann_json Threads::Threads
  ${CMAKE_DL_LIBS})
target_include_directories(bistro_platform SYSTEM INTERFACE ${RSVG_INCLUDE_DIRS})
