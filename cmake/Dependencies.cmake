find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer librsvg-2.0 cairo pangocairo pangoft2 fontconfig sqlite3 libcurl cpp-httplib libcrypto pugixml)

add_library(bistro_platform INTERFACE)
target_link_libraries(bistro_platform INTERFACE PkgConfig::PLATFORM nlohmann_json::nlohmann_json Threads::Threads)
