# Build-time sounds, all into ${CMAKE_BINARY_DIR}/assets (the app's PEMDOR_ASSET_DIR), from the
# one table assets/voice/clips.tsv ("<file path>\t<words>", see its header):
#  - a spoken row is read by festival's HTS voice (text2wave) and trimmed by sox
#    (tools/voice/make_clip.sh);
#  - a row "@fx NAME" or "@music NAME" is synthesised by sox (tools/voice/make_sound.sh).
# One custom command per clip, so Ninja makes them in parallel, and a rebuild redoes only a
# clip whose words (its command line) or whose script changed. Appending rows to the table
# reconfigures and builds only the new clips.

find_program(PEMDOR_TEXT2WAVE text2wave)
find_program(PEMDOR_SOX sox)
if(NOT PEMDOR_TEXT2WAVE OR NOT PEMDOR_SOX)
  # The app runs without its sounds (each missing clip is logged once); the tests need them.
  message(WARNING "text2wave or sox not found: the build makes no sounds. Install the Debian "
                  "packages festival, festvox-us-slt-hts, sox and libsox-fmt-mp3 (./test.sh does)")
  add_custom_target(voice)
  add_dependencies(pemdor voice)
  return()
endif()
if(NOT EXISTS /usr/share/festival/voices/us/cmu_us_slt_arctic_hts)
  message(WARNING "festival's HTS voice is missing: install festvox-us-slt-hts")
endif()

# sox writes mp3 only with libsox-fmt-mp3; without it the clips hold WAV data under their .mp3
# names, which the player still opens (it tells the format by the content).
execute_process(COMMAND ${PEMDOR_SOX} -h OUTPUT_VARIABLE _pemdor_sox_help ERROR_QUIET)
if(_pemdor_sox_help MATCHES "AUDIO FILE FORMATS:[^\n]* mp3")
  set(PEMDOR_SOUND_TYPE mp3)
else()
  set(PEMDOR_SOUND_TYPE wav)
  message(WARNING "sox cannot write mp3 (libsox-fmt-mp3 is missing): sounds are written as WAV data")
endif()

set(PEMDOR_CLIP_TABLE ${CMAKE_SOURCE_DIR}/assets/voice/clips.tsv)
set(PEMDOR_MAKE_CLIP ${CMAKE_SOURCE_DIR}/tools/voice/make_clip.sh)
set(PEMDOR_MAKE_SOUND ${CMAKE_SOURCE_DIR}/tools/voice/make_sound.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PEMDOR_CLIP_TABLE})
file(STRINGS ${PEMDOR_CLIP_TABLE} _pemdor_clip_rows ENCODING UTF-8)
set(_pemdor_clip_outputs)
set(_pemdor_clip_seen)
foreach(_row IN LISTS _pemdor_clip_rows)
  if(_row MATCHES "^[ \t]*$" OR _row MATCHES "^#")
    continue()
  endif()
  if(NOT _row MATCHES "^([^\t]+)\t+(.+)$")
    message(FATAL_ERROR "assets/voice/clips.tsv: expected '<file path><TAB><words>', got '${_row}'")
  endif()
  set(_path "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" _words)
  if(_path IN_LIST _pemdor_clip_seen)
    message(FATAL_ERROR "assets/voice/clips.tsv: ${_path} is listed twice")
  endif()
  list(APPEND _pemdor_clip_seen "${_path}")
  set(_out ${CMAKE_BINARY_DIR}/assets/${_path})
  if(_words MATCHES "^@(fx|music) +([A-Za-z0-9_-]+)$")
    add_custom_command(
      OUTPUT ${_out}
      COMMAND sh ${PEMDOR_MAKE_SOUND} ${PEMDOR_SOX} ${PEMDOR_SOUND_TYPE} ${_out} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}
      DEPENDS ${PEMDOR_MAKE_SOUND}
      COMMENT "Making sound ${_path}"
      VERBATIM)
  else()
    add_custom_command(
      OUTPUT ${_out}
      COMMAND sh ${PEMDOR_MAKE_CLIP} ${PEMDOR_TEXT2WAVE} ${PEMDOR_SOX} ${PEMDOR_SOUND_TYPE} ${_out} "${_words}"
      DEPENDS ${PEMDOR_MAKE_CLIP}
      COMMENT "Speaking ${_path}"
      VERBATIM)
  endif()
  list(APPEND _pemdor_clip_outputs ${_out})
endforeach()

add_custom_target(voice ALL DEPENDS ${_pemdor_clip_outputs})
add_dependencies(pemdor voice)
