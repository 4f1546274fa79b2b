# The system libraries, each as the target lib::<name>.

find_package(PkgConfig REQUIRED)

function(system_library name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  # Some ask for feature macros, which would differ from those that the precompiled headers were read with.
  list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX "_SOURCE")
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${${name}_CFLAGS_OTHER})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

system_library(benchmark benchmark)
system_library(crypto libcrypto)
system_library(curl libcurl)
system_library(fmt fmt)
system_library(gles glesv2 egl)
system_library(gtest gmock_main)
system_library(httplib cpp-httplib openssl)
system_library(lua lua5.4-c++)
system_library(lz4 liblz4)
system_library(sdl sdl2)
system_library(sdl_image SDL2_image)
system_library(sdl_mixer SDL2_mixer)
system_library(svg librsvg-2.0)
system_library(text freetype2 harfbuzz fribidi)
system_library(xml pugixml)
system_library(zip libzip)
system_library(zlib zlib)
