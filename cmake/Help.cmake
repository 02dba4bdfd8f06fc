# Builds the compressed help file from the pages under help/ at build time.
# The program looks for it beside its executable.
find_package(Qt6 REQUIRED COMPONENTS ToolsTools)

set(HELP_PROJECT ${CMAKE_SOURCE_DIR}/help/tallymoor.qhp)
set(HELP_OUTPUT ${CMAKE_BINARY_DIR}/bin/Tallymoor.qch)
file(GLOB_RECURSE HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/*)

add_custom_command(
  OUTPUT ${HELP_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin
  COMMAND Qt6::qhelpgenerator ${HELP_PROJECT} -o ${HELP_OUTPUT}
  DEPENDS ${HELP_PAGES}
  COMMENT "Building the help file"
  VERBATIM)
add_custom_target(tallymoor_help ALL DEPENDS ${HELP_OUTPUT})
add_dependencies(tallymoor tallymoor_help)
