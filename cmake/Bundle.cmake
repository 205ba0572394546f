# Builds the bundle, the folder of content the game reads (build/bundle), from the sources in assets/.
# Every output is its own build step, so a change to one SVG, recipe or table rebuilds only what
# comes from it, and ninja runs the steps in parallel.
set(PELLO_BUNDLE_DIR ${CMAKE_BINARY_DIR}/bundle)
# The test run builds its second tree against the first tree's bundle: the same assets make the
# same bundle, and making it again would cost minutes on a small machine.
set(PELLO_PREBUILT_BUNDLE "" CACHE PATH "A bundle built by another tree from these assets: linked, not built")
if(PELLO_PREBUILT_BUNDLE)
  add_custom_target(bundle ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PELLO_BUNDLE_DIR}
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${PELLO_PREBUILT_BUNDLE} ${PELLO_BUNDLE_DIR}
    COMMENT "Linking the bundle ${PELLO_PREBUILT_BUNDLE}" VERBATIM)
  return()
endif()
set(assets ${CMAKE_SOURCE_DIR}/assets)
pello_glob_folder(assets_glob ${assets})
set(work ${CMAKE_BINARY_DIR}/assets-work)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

# The device suffixes and their scales against the single-density tablet layout.
set(bundle_suffixes "none" "@2x" "-ipad" "@2x~ipad")
set(bundle_scales 0.46875 0.9375 1.0 2.0)
set(bundle_scale_parts 46875 93750 100000 200000) # the same in 1/100000, for CMake's integer math

# Every step of a target waits for each program that any step of the target runs. So what the
# system's tools make (pictures, sounds, copies), what the sheet packer makes, and what our other
# programs make are three targets: the pictures and sounds are made while the game compiles, and
# the sheets wait for the sheet packer alone.
set(plain_outputs)
set(sheet_outputs)
set(tool_outputs)
macro(bundle_suffix index out_suffix out_scale)
  list(GET bundle_suffixes ${index} ${out_suffix})
  if(${out_suffix} STREQUAL "none")
    set(${out_suffix} "")
  endif()
  list(GET bundle_scales ${index} ${out_scale})
  list(GET bundle_scale_parts ${index} ${out_scale}_parts)
endmacro()

# Images: one PNG per device. Backdrops are images as wide as a tall phone's window; a tablet's
# window is narrower, so its copies are cut to the window (half the texture to upload there).
file(GLOB image_sources CONFIGURE_DEPENDS ${assets_glob}/art/images/*.svg)
file(GLOB backdrop_sources CONFIGURE_DEPENDS ${assets_glob}/art/backdrops/*.svg)
foreach(svg ${image_sources} ${backdrop_sources})
  get_filename_component(name ${svg} NAME_WE)
  get_filename_component(folder ${svg} DIRECTORY)
  foreach(i RANGE 3)
    bundle_suffix(${i} suffix scale)
    set(out ${PELLO_BUNDLE_DIR}/${name}${suffix}.png)
    set(page)
    if(folder MATCHES "backdrops$" AND suffix MATCHES "ipad")
      math(EXPR page_width "1024 * ${scale_parts} / 100000")
      math(EXPR page_height "768 * ${scale_parts} / 100000")
      set(page --page-width ${page_width}px --page-height ${page_height}px)
    endif()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PELLO_BUNDLE_DIR}
      COMMAND ${RSVG_CONVERT} -z ${scale} ${page} -o ${out} ${svg}
      DEPENDS ${svg} COMMENT "Image ${name}${suffix}.png" VERBATIM)
    list(APPEND plain_outputs ${out})
  endforeach()
endforeach()

# Images with one size on every device.
file(GLOB fixed_sources CONFIGURE_DEPENDS ${assets_glob}/art/fixed/*.svg)
foreach(svg ${fixed_sources})
  get_filename_component(name ${svg} NAME_WE)
  set(out ${PELLO_BUNDLE_DIR}/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELLO_BUNDLE_DIR}
    COMMAND ${RSVG_CONVERT} -z 1 -o ${out} ${svg}
    DEPENDS ${svg} COMMENT "Image ${name}.png" VERBATIM)
  list(APPEND plain_outputs ${out})
endforeach()

# The invitation pickers' layouts, the same in each screen type's folder (sizes in tablet points).
file(GLOB coins_layouts CONFIGURE_DEPENDS ${assets_glob}/coins/layouts/*.json)
foreach(kind HD SD IPad3)
  foreach(layout ${coins_layouts})
    get_filename_component(name ${layout} NAME)
    set(out ${PELLO_BUNDLE_DIR}/CoinsServiceResources${kind}.bundle/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${layout} ${out}
      DEPENDS ${layout} COMMENT "Layout ${kind}/${name}" VERBATIM)
    list(APPEND plain_outputs ${out})
  endforeach()
endforeach()

# The free-coins screen's pictures and font, one folder per screen type: HD (the tablet's size),
# SD (phones, half) and IPad3 (double density).
file(GLOB coins_sources CONFIGURE_DEPENDS ${assets_glob}/art/coins/*.svg)
foreach(kind_scale "HD;1" "SD;0.5" "IPad3;2")
  list(GET kind_scale 0 kind)
  list(GET kind_scale 1 scale)
  set(folder ${PELLO_BUNDLE_DIR}/CoinsServiceResources${kind}.bundle)
  foreach(svg ${coins_sources})
    get_filename_component(name ${svg} NAME_WE)
    set(out ${folder}/${name}.png)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} -z ${scale} -o ${out} ${svg}
      DEPENDS ${svg} COMMENT "Image ${kind}/${name}.png" VERBATIM)
    list(APPEND plain_outputs ${out})
  endforeach()
  set(out "${folder}/Big Bimbo NC.ttf")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf ${out}
    DEPENDS /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf COMMENT "Font ${kind}/Big Bimbo NC.ttf" VERBATIM)
  list(APPEND plain_outputs ${out})
endforeach()

# Launch images.
set(launch_outputs)
foreach(name "Default-Landscape~ipad" "Default-Landscape@2x~ipad" "Default" "Default@2x" "Default-568h@2x")
  list(APPEND launch_outputs ${PELLO_BUNDLE_DIR}/${name}.png)
endforeach()
add_custom_command(OUTPUT ${launch_outputs}
  COMMAND bash ${assets}/build/launch-images.sh ${assets}/art/launch/splash.svg ${PELLO_BUNDLE_DIR}
  DEPENDS ${assets}/art/launch/splash.svg ${assets}/build/launch-images.sh
  COMMENT "Launch images" VERBATIM)
list(APPEND plain_outputs ${launch_outputs})

# Sheets: each folder of art/sheets is one sheet, packed per device.
file(GLOB sheet_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${assets_glob}/art/sheets/*)
foreach(dir ${sheet_dirs})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(name ${dir} NAME)
  pello_glob_folder(dir_glob ${dir})
  file(GLOB frames CONFIGURE_DEPENDS ${dir_glob}/*.svg)
  foreach(i RANGE 3)
    bundle_suffix(${i} suffix scale)
    set(out ${PELLO_BUNDLE_DIR}/${name}${suffix}.png ${PELLO_BUNDLE_DIR}/${name}${suffix}.plist)
    add_custom_command(OUTPUT ${out}
      COMMAND bash ${assets}/build/pack-sheet.sh $<TARGET_FILE:sheet-packer> ${dir} ${scale} "${suffix}"
              ${work}/sheets ${PELLO_BUNDLE_DIR}
      DEPENDS ${frames} sheet-packer ${assets}/build/pack-sheet.sh
      COMMENT "Sheet ${name}${suffix}" VERBATIM)
    list(APPEND sheet_outputs ${out})
  endforeach()
endforeach()

# Fonts: free fonts from Debian's packages under the file names the game asks for (fonts/fonts.txt).
file(STRINGS ${assets}/fonts/fonts.txt font_lines REGEX "^[^#]")
set(font_copyrights)
foreach(line ${font_lines})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 bundle_name)
  list(GET fields 1 system_path)
  list(GET fields 2 package)
  list(APPEND font_copyrights /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${system_path})
    message(FATAL_ERROR "Font ${system_path} for ${bundle_name} is missing: run scripts/setup")
  endif()
  set(out ${PELLO_BUNDLE_DIR}/${bundle_name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${system_path} ${out}
    DEPENDS ${system_path} ${assets}/fonts/fonts.txt COMMENT "Font ${bundle_name}" VERBATIM)
  list(APPEND plain_outputs ${out})
endforeach()

# The fonts' licences travel with them.
set(out ${PELLO_BUNDLE_DIR}/FontLicences.txt)
add_custom_command(OUTPUT ${out}
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/JoinFiles.cmake ${out} ${font_copyrights}
  DEPENDS ${font_copyrights} ${assets}/fonts/fonts.txt ${CMAKE_SOURCE_DIR}/cmake/JoinFiles.cmake
  COMMENT "Font licences" VERBATIM)
list(APPEND plain_outputs ${out})

# Bitmap fonts (fonts/bitmap-fonts.txt): NAME FONT SIZE OUTLINE at tablet scale, made per device.
file(STRINGS ${assets}/fonts/bitmap-fonts.txt bitmap_lines REGEX "^[^#]")
foreach(line ${bitmap_lines})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 font)
  list(GET fields 2 size)
  list(GET fields 3 outline)
  foreach(i RANGE 3)
    bundle_suffix(${i} suffix scale)
    math(EXPR pixels "(${size} * ${scale_parts} + 50000) / 100000")
    math(EXPR border "(${outline} * ${scale_parts} + 50000) / 100000")
    if(outline GREATER 0 AND border LESS 1)
      set(border 1)
    endif()
    set(out ${PELLO_BUNDLE_DIR}/${name}${suffix}.fnt ${PELLO_BUNDLE_DIR}/${name}${suffix}.png)
    add_custom_command(OUTPUT ${out}
      COMMAND font-maker --size ${pixels} --outline ${border} ${PELLO_BUNDLE_DIR}/${font} ${PELLO_BUNDLE_DIR}
              ${name}${suffix}
      DEPENDS font-maker ${PELLO_BUNDLE_DIR}/${font} ${assets}/fonts/bitmap-fonts.txt
      COMMENT "Bitmap font ${name}${suffix}" VERBATIM)
    list(APPEND tool_outputs ${out})
  endforeach()
endforeach()

# Sounds: recipes in sounds/wav become ".wav" files, those in sounds/mp3 ".mp3" files.
foreach(kind wav mp3)
  file(GLOB recipes CONFIGURE_DEPENDS ${assets_glob}/sounds/${kind}/*.sh)
  foreach(recipe ${recipes})
    get_filename_component(name ${recipe} NAME_WE)
    set(out ${PELLO_BUNDLE_DIR}/${name}.${kind})
    add_custom_command(OUTPUT ${out}
      COMMAND bash ${assets}/build/make-sound.sh ${recipe} ${out}
      DEPENDS ${recipe} ${assets}/sounds/lib.sh ${assets}/build/make-sound.sh
      COMMENT "Sound ${name}.${kind}" VERBATIM)
    list(APPEND plain_outputs ${out})
  endforeach()
endforeach()

# Plain property lists, copied as they are.
file(GLOB plain_lists CONFIGURE_DEPENDS ${assets_glob}/plain/*.plist)
foreach(list_file ${plain_lists})
  get_filename_component(name ${list_file} NAME)
  set(out ${PELLO_BUNDLE_DIR}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${list_file} ${out}
    DEPENDS ${list_file} COMMENT "List ${name}" VERBATIM)
  list(APPEND plain_outputs ${out})
endforeach()

# The services file: hosts that resolve nowhere, so the game plays offline unless --services names another.
set(out ${PELLO_BUNDLE_DIR}/services.json)
add_custom_command(OUTPUT ${out}
  COMMAND ${CMAKE_COMMAND} -E copy ${assets}/services/services.json ${out}
  DEPENDS ${assets}/services/services.json COMMENT "Services file" VERBATIM)
list(APPEND plain_outputs ${out})

# Tables: enciphered with the table key by pello-tool.
file(GLOB tables CONFIGURE_DEPENDS ${assets_glob}/tables/*.plist)
if(TARGET pello-tool)
  foreach(table ${tables})
    get_filename_component(name ${table} NAME)
    set(out ${PELLO_BUNDLE_DIR}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PELLO_BUNDLE_DIR}
      COMMAND pello-tool table encode ${table} ${out}
      DEPENDS ${table} pello-tool COMMENT "Table ${name}" VERBATIM)
    list(APPEND tool_outputs ${out})
  endforeach()
else()
  message(WARNING "pello-tool is not built yet: the bundle has no enciphered tables")
endif()

# Vector animations: each source of animations/<group>/ becomes NAME.vsz, compiled by vsz-maker;
# the rigs they include live in animations/rigs/. The runner's sources marked "list" make
# "animations.plist".
file(GLOB animation_rigs CONFIGURE_DEPENDS ${assets_glob}/animations/rigs/*.json)
file(GLOB animation_groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${assets_glob}/animations/*)
set(listed_animation_sources)
foreach(group ${animation_groups})
  get_filename_component(group_name ${group} NAME)
  if(NOT IS_DIRECTORY ${group} OR group_name STREQUAL "rigs")
    continue()
  endif()
  pello_glob_folder(group_glob ${group})
  file(GLOB group_sources CONFIGURE_DEPENDS ${group_glob}/*.json)
  list(APPEND listed_animation_sources ${group_sources})
  foreach(source ${group_sources})
    get_filename_component(name ${source} NAME_WE)
    set(out ${PELLO_BUNDLE_DIR}/${name}.vsz)
    # A source may include the others of its group, so each depends on the whole group.
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PELLO_BUNDLE_DIR}
      COMMAND vsz-maker ${source} ${out}
      DEPENDS ${group_sources} ${animation_rigs} vsz-maker COMMENT "Animation ${name}.vsz" VERBATIM)
    list(APPEND tool_outputs ${out})
  endforeach()
endforeach()
set(out ${PELLO_BUNDLE_DIR}/animations.plist)
add_custom_command(OUTPUT ${out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PELLO_BUNDLE_DIR}
  COMMAND vsz-maker --list ${out} ${listed_animation_sources}
  DEPENDS ${listed_animation_sources} ${animation_rigs} vsz-maker COMMENT "Animation list" VERBATIM)
list(APPEND tool_outputs ${out})

add_custom_target(bundle-plain DEPENDS ${plain_outputs})
add_custom_target(bundle-sheets DEPENDS ${sheet_outputs})
add_custom_target(bundle ALL DEPENDS ${tool_outputs})
add_dependencies(bundle bundle-plain bundle-sheets)
