# Every outside library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv1_cm)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
# libcurl is for the outside services' network layer; nlohmann-json for it and the platform's journals.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# cairo draws the maker's library's board artwork.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# expat reads the engine's TMX tile maps.
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
# OpenAL, libcurl and Cairo are opened at the first call into them (platform/system/OnDemandLibrary.h)
# instead of linked: a run loads what it uses, and the first frame waits for none of them. The
# sanitizer build links them: its leak checker's tracer stumbles at exit on the thread-local storage
# of libraries opened at run time.
option(PELLO_LAZY_LIBRARIES "Open OpenAL, libcurl and Cairo at their first use instead of linking them" ON)
if(PELLO_SANITIZE AND PELLO_LAZY_LIBRARIES)
  message(STATUS "PELLO_SANITIZE links OpenAL, libcurl and Cairo: PELLO_LAZY_LIBRARIES is off")
  set(PELLO_LAZY_LIBRARIES OFF)
endif()
foreach(library OPENAL CURL CAIRO)
  if(PELLO_LAZY_LIBRARIES)
    # Their headers only; the entry points are the forwarders of the *OnDemand.cpp files.
    add_library(pello_headers_${library} INTERFACE)
    target_include_directories(pello_headers_${library} SYSTEM INTERFACE ${${library}_INCLUDE_DIRS})
    target_link_libraries(pello_headers_${library} INTERFACE ${CMAKE_DL_LIBS})
    set(PELLO_${library} pello_headers_${library})
  else()
    set(PELLO_${library} PkgConfig::${library})
  endif()
endforeach()
# libpng, libjpeg, libwebp and FreeType (with the Brotli decoder it reads fonts with) are linked from
# their static archives: the bare GL context loads none of them, and each shared library costs the
# start a file to map, relocate and search before main. zlib follows them as an archive too, so that
# it comes after them on every link line; a program that links the shared zlib (as the engine does,
# and Mesa loads it anyway) takes its symbols from there.
# The sanitizer build links Cairo, which brings the shared ones: it keeps them shared, so that the
# process holds one copy of each.
option(PELLO_STATIC_MEDIA_LIBRARIES "Link libpng, libjpeg, libwebp and FreeType statically" ON)
if(PELLO_SANITIZE OR NOT PELLO_LAZY_LIBRARIES)
  set(PELLO_STATIC_MEDIA_LIBRARIES OFF)
endif()
if(PELLO_STATIC_MEDIA_LIBRARIES)
  foreach(archive png16 jpeg webp freetype brotlidec brotlicommon z)
    find_library(PELLO_STATIC_${archive} NAMES lib${archive}.a)
    if(NOT PELLO_STATIC_${archive})
      message(STATUS "No static lib${archive}.a: the media libraries are linked shared")
      set(PELLO_STATIC_MEDIA_LIBRARIES OFF)
    endif()
  endforeach()
endif()
if(PELLO_STATIC_MEDIA_LIBRARIES)
  set(pello_static_png ${PELLO_STATIC_png16} ${PELLO_STATIC_z} m)
  set_property(TARGET PkgConfig::PNG PROPERTY INTERFACE_LINK_LIBRARIES ${pello_static_png})
  set_property(TARGET PkgConfig::JPEG PROPERTY INTERFACE_LINK_LIBRARIES ${PELLO_STATIC_jpeg})
  set_property(TARGET PkgConfig::WEBP PROPERTY INTERFACE_LINK_LIBRARIES ${PELLO_STATIC_webp} m)
  set_property(TARGET PkgConfig::FREETYPE PROPERTY INTERFACE_LINK_LIBRARIES ${PELLO_STATIC_freetype}
                                                   ${PELLO_STATIC_brotlidec} ${PELLO_STATIC_brotlicommon} ${pello_static_png})
endif()
# libcrypto: the cipher benchmark's reference.
find_package(OpenSSL REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
if(PELLO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(PELLO_BENCH)
  find_package(benchmark REQUIRED)
endif()
