# The transport: its addresses without a network, then its requests against
# web servers of the test's own on 127.0.0.1 (abruf_server.py, which also makes
# the test certificate authority with openssl).
set(WW_KURSE_TESTUMGEBUNG testumgebung_posix.cpp)
if(WIN32)
  set(WW_KURSE_TESTUMGEBUNG testumgebung_windows.cpp)
endif()

add_executable(ww_adresse_tests adresse_test.cpp ${WW_KURSE_TESTUMGEBUNG})
target_link_libraries(ww_adresse_tests PRIVATE ww_abruf GTest::gtest_main ww_warnings)
target_include_directories(ww_adresse_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
if(WIN32)
  target_link_libraries(ww_adresse_tests PRIVATE crypt32)
endif()
ww_gtest_tests(ww_adresse_tests TEST_PREFIX "kurse.")

add_executable(ww_abruf_tests abruf_test.cpp ${WW_KURSE_TESTUMGEBUNG})
target_link_libraries(ww_abruf_tests PRIVATE ww_abruf GTest::gtest_main ww_warnings)
if(WIN32)
  target_link_libraries(ww_abruf_tests PRIVATE crypt32)
endif()
find_program(WW_PYTHON3 python3 REQUIRED)
if(WIN32)
  add_test(NAME ww_abruf_tests
    COMMAND ${WW_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/abruf_server.py --wine --
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:ww_abruf_tests>)
  set_tests_properties(ww_abruf_tests PROPERTIES
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine;WINEDEBUG=-all;LC_ALL=C"
    FIXTURES_REQUIRED ww_wine)
else()
  add_test(NAME ww_abruf_tests
    COMMAND ${WW_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/abruf_server.py --
            $<TARGET_FILE:ww_abruf_tests>)
endif()

# libcurl is loaded when fetching, never at start: no program linking the
# transport, nor the tool, may name it among its dependencies.
if(NOT WIN32)
  find_program(WW_READELF NAMES readelf REQUIRED)
  add_test(NAME ww_abruf_ohne_libcurl_beim_start
    COMMAND sh -c "for p in \"$@\"; do ${WW_READELF} -d \"$p\" | grep NEEDED | grep -q libcurl && { echo \"$p needs libcurl at start\"; exit 1; }; done; exit 0"
            sh $<TARGET_FILE:ww_adresse_tests> $<TARGET_FILE:wechselwerk-umrechnen>)
endif()
