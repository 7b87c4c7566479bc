# The game's English: translations/turvel_en.ts holds every text a player
# reads with its English; the Russian texts in the sources are the source
# texts. The build makes the binary turvel_en.qm of it with lrelease, in
# ${TURVEL_TRANSLATIONS_BUILD_DIR} (where the built game and the tests find
# it) and installs it in share/turvel/translations.
#
#   cmake --build build --target update_translations
# refreshes the .ts from the sources: new texts come in unfinished, those
# that vanished from the sources go, the translations of the others stay.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TURVEL_TS_FILE ${PROJECT_SOURCE_DIR}/translations/turvel_en.ts)
set(TURVEL_TRANSLATIONS_BUILD_DIR ${CMAKE_BINARY_DIR}/translations)
set(TURVEL_QM_FILE ${TURVEL_TRANSLATIONS_BUILD_DIR}/turvel_en.qm)

# How lupdate reads the sources, shared with the test that checks the .ts is
# complete (tests/translations/translations_test.sh). The core marks its
# texts with Translatable(context, text) (src/core/data/Translatable.h), which
# lupdate takes as QT_TRANSLATE_NOOP. Without locations the file changes only
# when a text does.
set(TURVEL_LUPDATE_OPTIONS
  -extensions cpp,h -recursive -locations none -no-obsolete
  -source-language ru -target-language en
  -tr-function-alias QT_TRANSLATE_NOOP+=Translatable)
set(TURVEL_TRANSLATED_FOLDERS src/core src/ui src/app)

add_custom_target(update_translations
  COMMAND Qt6::lupdate ${TURVEL_LUPDATE_OPTIONS} ${TURVEL_TRANSLATED_FOLDERS} -ts ${TURVEL_TS_FILE}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing translations/turvel_en.ts from the sources"
  VERBATIM)

add_custom_command(OUTPUT ${TURVEL_QM_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TURVEL_TRANSLATIONS_BUILD_DIR}
  COMMAND Qt6::lrelease -silent ${TURVEL_TS_FILE} -qm ${TURVEL_QM_FILE}
  DEPENDS ${TURVEL_TS_FILE}
  COMMENT "Making turvel_en.qm"
  VERBATIM)
add_custom_target(turvel_translations ALL DEPENDS ${TURVEL_QM_FILE})
