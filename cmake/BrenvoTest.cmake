# brenvo_add_tests(): the folder's tests/ when tests are built; the one place that asks.
macro(brenvo_add_tests)
  if(BRENVO_BUILD_TESTS)
    add_subdirectory(tests)
  endif()
endmacro()

# brenvo_add_test(<name> LABEL unit|link|e2e SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>]
#                 [ISOLATED] [RUNNER <script>])
# Builds one Qt Test program beside the code it tests and registers it with CTest. Every test
# links brenvo_testkit; those that need fake links or devices add brenvo_testsupport to LIBS.
# Labels: unit (no link or device), link (a transport, queue worker or emulated
# device), e2e (a whole flow through the update-tool classes). `ctest -L unit` runs the fast ones.
# ISOLATED runs it in a network namespace of its own that has only loopback. RUNNER starts it
# through a script that sets up what it runs in (the script gets the program as its arguments);
# a test the script skips exits 77.
function(brenvo_add_test name)
  cmake_parse_arguments(T "ISOLATED" "TIMEOUT;LABEL;RUNNER" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL MATCHES "^(unit|link|e2e)$")
    message(FATAL_ERROR "brenvo_add_test(${name}): LABEL must be unit, link or e2e")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE brenvo_testkit Qt5::Test ${T_LIBS})
  set(command $<TARGET_FILE:${name}>)
  if(T_RUNNER)
    set(command sh ${T_RUNNER} ${command})
  endif()
  if(T_ISOLATED)
    add_test(NAME ${name} COMMAND unshare -n sh -c "ip link set lo up && exec \"$@\"" sh ${command})
  else()
    add_test(NAME ${name} COMMAND ${command})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS ${T_LABEL}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
  if(T_RUNNER)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()

# brenvo_library(<name> <EXPORT_DEFINE> SOURCES ...): a shared library with its own export macro.
function(brenvo_library name export_define)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  target_compile_definitions(${name} PRIVATE ${export_define})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
