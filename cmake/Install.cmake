# What `cmake --install` puts on a desktop: the program with its help file
# beside it, the menu entry, the worksheet file type and the icons, so that
# a double click on a .tmy file in a file manager opens it in Tallymoor.
include(GNUInstallDirs)

install(TARGETS tallymoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/bin/Tallymoor.qch DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tallymoor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tallymoor-worksheet.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tallymoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tallymoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-tallymoor-worksheet.svg)

# The file manager learns the new type once the caches are rebuilt; a
# package does this in its scripts, a plain install here.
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
]])
