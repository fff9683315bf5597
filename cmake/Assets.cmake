# Build-time art, all into ${CMAKE_BINARY_DIR}/assets (the app's PEMDOR_ASSET_DIR):
#  - every assets/images/**/*.svg (and assets/classes/**/*.svg) becomes NAME.png at the SVG's own width/height
#    (stage units) and NAME@2x.png at twice that size;
#  - every line "<output-name> <twemoji-stem> <width> <height>" of assets/emoji.txt renders
#    node_modules/@twemoji/svg/<stem>.svg fitted into that box as <output-name>.png and @2x;
#  - every other file under assets/ is copied as it is.
# One custom command per output, so a rebuild only redoes what changed. The build never runs
# npm itself: ./run.sh and ./test.sh run `npm ci` before building.

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: install the Debian package librsvg2-bin "
                      "(./run.sh and ./test.sh install it)")
endif()

set(PEMDOR_ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(PEMDOR_ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
set(PEMDOR_RENDER_SVG ${CMAKE_SOURCE_DIR}/tools/render_svg.sh)
set(PEMDOR_TWEMOJI_DIR ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg)
set(PEMDOR_EMOJI_LIST ${PEMDOR_ASSET_SOURCE}/emoji.txt)
set(_pemdor_asset_outputs)

# Our own SVG art.
file(GLOB_RECURSE _pemdor_svgs CONFIGURE_DEPENDS RELATIVE ${PEMDOR_ASSET_SOURCE}
     ${PEMDOR_ASSET_SOURCE}/images/*.svg ${PEMDOR_ASSET_SOURCE}/classes/*.svg)
foreach(_rel IN LISTS _pemdor_svgs)
  string(REGEX REPLACE "\\.svg$" "" _name "${_rel}")
  set(_png ${PEMDOR_ASSET_OUTPUT}/${_name}.png)
  set(_png2x ${PEMDOR_ASSET_OUTPUT}/${_name}@2x.png)
  add_custom_command(
    OUTPUT ${_png} ${_png2x}
    COMMAND sh ${PEMDOR_RENDER_SVG} ${RSVG_CONVERT} ${PEMDOR_ASSET_SOURCE}/${_rel} ${_png}
    DEPENDS ${PEMDOR_ASSET_SOURCE}/${_rel} ${PEMDOR_RENDER_SVG}
    COMMENT "Rendering ${_name}.png"
    VERBATIM)
  list(APPEND _pemdor_asset_outputs ${_png} ${_png2x})
endforeach()

# Twemoji pictures. When node_modules is not there yet, the commands still exist (and fail
# with a message saying to run `npm ci`); the glob below makes the build reconfigure once
# the package appears, so the per-picture dependencies are then exact.
file(GLOB _pemdor_twemoji_present CONFIGURE_DEPENDS ${PEMDOR_TWEMOJI_DIR}/package.json)
if(EXISTS ${PEMDOR_EMOJI_LIST})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PEMDOR_EMOJI_LIST})
  file(STRINGS ${PEMDOR_EMOJI_LIST} _pemdor_emoji_lines)
  if(NOT _pemdor_twemoji_present)
    message(WARNING "${PEMDOR_TWEMOJI_DIR} is missing: run `npm ci` in ${CMAKE_SOURCE_DIR} "
                    "before building (./run.sh and ./test.sh do it)")
  endif()
  foreach(_line IN LISTS _pemdor_emoji_lines)
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "" OR _line MATCHES "^#")
      continue()
    endif()
    separate_arguments(_fields UNIX_COMMAND "${_line}")
    list(LENGTH _fields _count)
    if(NOT _count EQUAL 4)
      message(FATAL_ERROR "assets/emoji.txt: expected '<output-name> <stem> <width> <height>', got '${_line}'")
    endif()
    list(GET _fields 0 _name)
    list(GET _fields 1 _stem)
    list(GET _fields 2 _width)
    list(GET _fields 3 _height)
    set(_svg ${PEMDOR_TWEMOJI_DIR}/${_stem}.svg)
    if(_pemdor_twemoji_present AND NOT EXISTS ${_svg})
      message(FATAL_ERROR "assets/emoji.txt: ${_name} names ${_stem}, but ${_svg} does not exist")
    endif()
    set(_png ${PEMDOR_ASSET_OUTPUT}/${_name}.png)
    set(_png2x ${PEMDOR_ASSET_OUTPUT}/${_name}@2x.png)
    set(_depends ${PEMDOR_RENDER_SVG} ${CMAKE_SOURCE_DIR}/package-lock.json)
    if(_pemdor_twemoji_present)
      list(APPEND _depends ${_svg})
    endif()
    add_custom_command(
      OUTPUT ${_png} ${_png2x}
      COMMAND sh ${PEMDOR_RENDER_SVG} ${RSVG_CONVERT} ${_svg} ${_png} ${_width} ${_height}
      DEPENDS ${_depends}
      COMMENT "Rendering ${_name}.png from Twemoji ${_stem}"
      VERBATIM)
    list(APPEND _pemdor_asset_outputs ${_png} ${_png2x})
  endforeach()
endif()

# Everything else under assets/ (sounds, credits, ...) is copied as it is.
file(GLOB_RECURSE _pemdor_asset_files CONFIGURE_DEPENDS RELATIVE ${PEMDOR_ASSET_SOURCE}
     ${PEMDOR_ASSET_SOURCE}/*)
list(FILTER _pemdor_asset_files EXCLUDE REGEX "^(images|classes)/.*\\.svg$")
list(FILTER _pemdor_asset_files EXCLUDE REGEX "(^|/)\\.")
list(REMOVE_ITEM _pemdor_asset_files emoji.txt)
foreach(_rel IN LISTS _pemdor_asset_files)
  set(_copy ${PEMDOR_ASSET_OUTPUT}/${_rel})
  add_custom_command(
    OUTPUT ${_copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${PEMDOR_ASSET_SOURCE}/${_rel} ${_copy}
    DEPENDS ${PEMDOR_ASSET_SOURCE}/${_rel}
    COMMENT "Copying ${_rel}"
    VERBATIM)
  list(APPEND _pemdor_asset_outputs ${_copy})
endforeach()

add_custom_target(assets ALL DEPENDS ${_pemdor_asset_outputs})
