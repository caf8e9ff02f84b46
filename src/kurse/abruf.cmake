# ww_abruf: the transport that fetches one document over HTTPS. Linux loads
# libcurl at run time, so only its header is needed here (and no program
# linking this library depends on libcurl at start); Windows uses WinHTTP.
add_library(ww_abruf STATIC abruf.cpp adresse.cpp)
if(WIN32)
  target_sources(ww_abruf PRIVATE abruf_windows.cpp)
  target_link_libraries(ww_abruf PRIVATE winhttp)
else()
  target_sources(ww_abruf PRIVATE abruf_posix.cpp)
  find_path(WW_CURL_KOPF curl/curl.h REQUIRED)
  target_include_directories(ww_abruf PRIVATE ${WW_CURL_KOPF})
  target_link_libraries(ww_abruf PRIVATE ${CMAKE_DL_LIBS})
endif()
target_include_directories(ww_abruf PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(ww_abruf PRIVATE ww_warnings)
