# The program's translations: one Qt Linguist file a part and language under
# translations/ (the core's texts, which the command line shows too, and
# the window's), compiled by lrelease at build time into the programs'
# resources under :/i18n. `ninja update_translations` runs lupdate to add
# new texts to the files.
set(TALLYMOOR_LANGUAGES de es fr)
set(core_texts ${CORE_SOURCES} ${CMAKE_SOURCE_DIR}/src/cli/main.cpp)
set(ui_texts ${UI_SOURCES} ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
foreach(part core ui)
  set(ts_files)
  foreach(language IN LISTS TALLYMOOR_LANGUAGES)
    list(APPEND ts_files ${CMAKE_SOURCE_DIR}/translations/tallymoor_${part}_${language}.ts)
  endforeach()
  qt_add_translations(tallymoor_${part} TS_FILES ${ts_files} SOURCES ${${part}_texts}
                      LUPDATE_OPTIONS -no-obsolete -locations none)
endforeach()
