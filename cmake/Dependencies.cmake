foreach(package CLI11 CURL Fontconfig Freetype GTest PkgConfig SDL2 Threads TinyGLTF ZLIB benchmark fmt glm
                nlohmann_json spdlog tsl-ordered-map)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(GSTREAMER REQUIRED IMPORTED_TARGET gstreamer-app-1.0 gstreamer-video-1.0)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PHYSFS REQUIRED IMPORTED_TARGET physfs)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast::Navigation INTERFACE IMPORTED)
target_link_libraries(Recast::Navigation INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
