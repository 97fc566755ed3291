# The target `content` makes what the game reads beside its executable. Both <build>/assets (the
# sources) and <build>/generated stand for "assets/".

set(WICKHOLLOW_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(WICKHOLLOW_ICON_SET ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/fixtures ${PROJECT_BINARY_DIR}/fixtures SYMBOLIC)

add_executable(extract_icons ${PROJECT_SOURCE_DIR}/tools/extract_icons.cpp)
target_link_libraries(extract_icons PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
# It reads megabytes of JSON in every build, debug builds too.
target_compile_options(extract_icons PRIVATE -O1)

add_custom_target(content ALL
  COMMAND extract_icons ${WICKHOLLOW_ICON_SET} ${WICKHOLLOW_GENERATED}/icons
          ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/tests/fixtures
  COMMENT "Extracting the pictograms in use"
  VERBATIM)

add_executable(synthesise_sounds ${PROJECT_SOURCE_DIR}/tools/synthesise_sounds.cpp)
target_compile_options(synthesise_sounds PRIVATE -O2)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/sounds.stamp
  COMMAND synthesise_sounds ${WICKHOLLOW_GENERATED}/audio
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/sounds.stamp
  DEPENDS synthesise_sounds
  COMMENT "Synthesising the sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${PROJECT_BINARY_DIR}/sounds.stamp)
add_dependencies(content sounds)
