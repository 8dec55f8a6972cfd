# brenvo_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>] [ISOLATED])
# Builds one Qt Test program beside the code it tests and registers it with CTest.
# ISOLATED runs it in a network namespace of its own that has only loopback.
function(brenvo_add_test name)
  if(NOT BRENVO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "ISOLATED" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE brenvo_testsupport Qt5::Test ${T_LIBS})
  if(T_ISOLATED)
    add_test(NAME ${name} COMMAND unshare -n sh -c "ip link set lo up && exec \"$0\"" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
endfunction()

# brenvo_library(<name> <EXPORT_DEFINE> SOURCES ...): a shared library with its own export macro.
function(brenvo_library name export_define)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  target_compile_definitions(${name} PRIVATE ${export_define})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
