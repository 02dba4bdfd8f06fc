# The Debian package, made by `cpack` in the build folder (scripts/package.sh):
# build/tallymoor_VERSION_ARCH.deb. Its dependencies are found from the
# programs by dpkg-shlibdeps; only what the programs load at run time, which
# no binary names, is listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallymoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pemberlane)
set(CPACK_PACKAGE_CONTACT "${TALLYMOOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "printable arithmetic worksheets with answer keys")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallymoor makes printable arithmetic worksheets for the classroom and for
home: Quick Facts, Basic Operations Match-Up, Multiplication and Addition
Tables and the Hundred Table, each with its answer key, a customizable header
and footer, printing and worksheet files. tallymoor-cli makes class sets of
worksheets from the command line, without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the installed files: the desktop caches are the triggers' job.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Tallymoor;Program;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TALLYMOOR_WEBSITE}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help viewer's search index needs Qt's SQLite driver, a plugin; the
# spooler's library is loaded when first needed, so no link names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libcups2 (>= 2.2)")
# Arial and Times New Roman of worksheet files resolve to these, whose
# letters have the same widths.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-sil-andika, fonts-opendyslexic, qt6-translations-l10n")
include(CPack)
