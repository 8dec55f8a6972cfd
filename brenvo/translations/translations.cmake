# The two user-interface catalogues: compiled from the .ts sources by lrelease at build time and
# embedded as ":/translations/cn.qm" and ":/translations/en.qm".
# Provides the OBJECT library brenvo_translations: a program that links it gets the resources
# registered at start-up (the resource object files are linked in whole, so no Q_INIT_RESOURCE).
include_guard(GLOBAL)

find_package(Qt5 5.15 REQUIRED COMPONENTS Core LinguistTools)

set(BRENVO_TRANSLATIONS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(_brenvo_qm_dir ${CMAKE_BINARY_DIR}/brenvo_translations)
file(MAKE_DIRECTORY ${_brenvo_qm_dir})

set(_brenvo_ts ${BRENVO_TRANSLATIONS_DIR}/cn.ts ${BRENVO_TRANSLATIONS_DIR}/en.ts)
set_source_files_properties(${_brenvo_ts} PROPERTIES OUTPUT_LOCATION ${_brenvo_qm_dir})
qt5_add_translation(_brenvo_qm ${_brenvo_ts})

set(_brenvo_qrc ${_brenvo_qm_dir}/brenvo_translations.qrc)
file(WRITE ${_brenvo_qrc}.in
  "<RCC>\n  <qresource prefix=\"/translations\">\n"
  "    <file>cn.qm</file>\n    <file>en.qm</file>\n"
  "  </qresource>\n</RCC>\n")
configure_file(${_brenvo_qrc}.in ${_brenvo_qrc} COPYONLY)
qt5_add_resources(_brenvo_qrc_cpp ${_brenvo_qrc})

add_library(brenvo_translations OBJECT ${_brenvo_qrc_cpp} ${_brenvo_qm})
set_target_properties(brenvo_translations PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_link_libraries(brenvo_translations PUBLIC Qt5::Core)

if(BRENVO_BUILD_TESTS)
  brenvo_add_test(tst_translations LABEL unit
    SOURCES ${BRENVO_TRANSLATIONS_DIR}/tests/tst_translations.cpp
    LIBS brenvo_translations)
  target_compile_definitions(tst_translations PRIVATE BRENVO_TS_DIR="${BRENVO_TRANSLATIONS_DIR}")
endif()
