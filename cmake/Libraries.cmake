# The system's libraries, as imported targets. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)
pkg_check_modules(Gmp REQUIRED IMPORTED_TARGET gmp gmpxx)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)

# These come without a package description.
find_library(Box2dLibrary box2d REQUIRED)
find_library(RecastLibrary Recast REQUIRED)
find_library(DetourLibrary Detour REQUIRED)
find_library(SimdjsonLibrary simdjson REQUIRED)
