# What `cmake --install` puts on a desktop, and what the Debian package
# holds: the two programs, the help file, the menu entry, the worksheet file
# type, the icons, the AppStream data, the manual pages and the shell
# completion. Everything but the cache refresh at the end is the "Program"
# component, which is what the package installs (cmake/Package.cmake).
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TALLYMOOR_APPSTREAM_ID example.pemberlane.tallymoor)
set(TALLYMOOR_MAINTAINER "Pemberlane <tallymoor@pemberlane.example>")
execute_process(COMMAND date -u -R -d "${TALLYMOOR_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TALLYMOOR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

set(PACKAGE_FILES ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/tallymoor.metainfo.xml.in
               ${PACKAGE_FILES}/${TALLYMOOR_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${PACKAGE_FILES}/changelog @ONLY)

# The manual page of tallymoor-cli is written from its --help, so it lists
# what the program takes; the window program's page is written by hand.
# Both are compressed as Debian wants them.
add_custom_command(
  OUTPUT ${PACKAGE_FILES}/tallymoor-cli.1.gz ${PACKAGE_FILES}/tallymoor.1.gz
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/manpage-from-help.py
          $<TARGET_FILE:tallymoor-cli> ${PACKAGE_FILES}/tallymoor-cli.1 ${TALLYMOOR_RELEASE_DATE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/man/tallymoor.1 ${PACKAGE_FILES}/tallymoor.1
  COMMAND gzip -9nf ${PACKAGE_FILES}/tallymoor-cli.1 ${PACKAGE_FILES}/tallymoor.1
  DEPENDS tallymoor-cli ${CMAKE_SOURCE_DIR}/scripts/manpage-from-help.py ${CMAKE_SOURCE_DIR}/resources/man/tallymoor.1
  COMMENT "Writing the manual pages"
  VERBATIM)
add_custom_command(
  OUTPUT ${PACKAGE_FILES}/changelog.gz
  COMMAND gzip -9nkf ${PACKAGE_FILES}/changelog
  DEPENDS ${PACKAGE_FILES}/changelog
  VERBATIM)
add_custom_target(tallymoor_install_files ALL
                  DEPENDS ${PACKAGE_FILES}/tallymoor-cli.1.gz ${PACKAGE_FILES}/tallymoor.1.gz
                          ${PACKAGE_FILES}/changelog.gz)

# Debian's hardening: the linked functions' table read-only from the start.
foreach(program tallymoor tallymoor-cli)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()

set(DATA ${CMAKE_INSTALL_DATADIR})
install(TARGETS tallymoor tallymoor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Program)
# A stripped install (the package's) also drops the compiler's notes.
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program tallymoor tallymoor-cli)
      execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}")
    endforeach()
  endif()
]] COMPONENT Program)
# Found from bin/ as ../share/tallymoor/ (diagnostics/help.h).
install(FILES ${CMAKE_BINARY_DIR}/bin/Tallymoor.qch DESTINATION ${DATA}/tallymoor COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tallymoor.desktop
        DESTINATION ${DATA}/applications COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tallymoor-worksheet.xml
        DESTINATION ${DATA}/mime/packages COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tallymoor.svg
        DESTINATION ${DATA}/icons/hicolor/scalable/apps COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tallymoor.svg
        DESTINATION ${DATA}/icons/hicolor/scalable/mimetypes
        RENAME application-x-tallymoor-worksheet.svg COMPONENT Program)
install(FILES ${PACKAGE_FILES}/${TALLYMOOR_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${DATA}/metainfo COMPONENT Program)
install(FILES ${PACKAGE_FILES}/tallymoor.1.gz ${PACKAGE_FILES}/tallymoor-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/resources/completion/tallymoor-cli.bash
        DESTINATION ${DATA}/bash-completion/completions RENAME tallymoor-cli COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/resources/completion/_tallymoor-cli
        DESTINATION ${DATA}/zsh/vendor-completions COMPONENT Program)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${PACKAGE_FILES}/changelog.gz
        DESTINATION ${DATA}/doc/tallymoor COMPONENT Program)

# The file manager learns the new type once the caches are rebuilt; the
# package leaves this to the triggers of shared-mime-info and
# desktop-file-utils, a plain install does it here.
install(CODE [[
  set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share")
  find_program(UPDATE_MIME update-mime-database)
  if(UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} "${share}/mime")
  endif()
  find_program(UPDATE_DESKTOP update-desktop-database)
  if(UPDATE_DESKTOP)
    execute_process(COMMAND ${UPDATE_DESKTOP} "${share}/applications")
  endif()
]] COMPONENT DesktopCaches)
