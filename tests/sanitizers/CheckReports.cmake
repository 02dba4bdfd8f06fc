# cmake -DREPORTS=<folder> -P CheckReports.cmake
# Fails, showing each one, when the sanitizers left any report in <folder>.
file(GLOB reports "${REPORTS}/*")
if(NOT reports)
  message(STATUS "No sanitizer reports in ${REPORTS}")
  return()
endif()
list(LENGTH reports count)
foreach(report IN LISTS reports)
  file(READ "${report}" text)
  message("==== ${report}\n${text}")
endforeach()
message(FATAL_ERROR "${count} sanitizer report(s) in ${REPORTS}")
