# With TALLYMOOR_SANITIZE on, every suite runs under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer. Each sanitizer writes its
# reports to a file of its own under sanitizer-reports/ in the build folder,
# named after the suite and the process id, so that a report from a program a
# suite starts (whose standard error the suite reads itself) is not lost. The
# test sanitizer_reports, which runs after all the others, fails when that
# folder holds any report and shows them.
set(TALLYMOOR_SANITIZER_REPORTS ${CMAKE_BINARY_DIR}/sanitizer-reports)
set(TALLYMOOR_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)

add_test(NAME sanitizer_reports_clear
         COMMAND ${CMAKE_COMMAND} -E rm -rf ${TALLYMOOR_SANITIZER_REPORTS})
set_tests_properties(sanitizer_reports_clear PROPERTIES FIXTURES_SETUP sanitizer_reports)
add_test(NAME sanitizer_reports
         COMMAND ${CMAKE_COMMAND} -DREPORTS=${TALLYMOOR_SANITIZER_REPORTS}
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckReports.cmake)
set_tests_properties(sanitizer_reports PROPERTIES FIXTURES_CLEANUP sanitizer_reports)

function(tallymoor_sanitize_test name)
  set(log ${TALLYMOOR_SANITIZER_REPORTS}/${name})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:check_initialization_order=1:log_path=${log}.asan"
      "LSAN_OPTIONS=suppressions=${TALLYMOOR_LSAN_SUPPRESSIONS}:print_suppressions=0:log_path=${log}.lsan"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=${log}.ubsan")
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED sanitizer_reports)
  # Instrumented code runs several times slower.
  set_property(TEST ${name} PROPERTY TIMEOUT 900)
endfunction()
