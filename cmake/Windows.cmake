# What every Windows program of Wechselwerk carries in its .exe: the icon, the
# application manifest and a German version resource.
#   ww_windows_ressourcen(<target> "<description Explorer shows>")
# The icon has the id WW_ID_ICON of src/win32/ressourcen.h. The
# version comes from PROJECT_VERSION, the copyright from the LICENSE file.
set(WW_WINDOWS_QUELLEN ${PROJECT_SOURCE_DIR}/resources/windows)

# Windows wants four numbers, e.g. 1.0.0 as 1.0.0.0.
set(WW_WINDOWS_VERSION)
foreach(teil MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${teil}}" STREQUAL "")
    list(APPEND WW_WINDOWS_VERSION 0)
  else()
    list(APPEND WW_WINDOWS_VERSION ${PROJECT_VERSION_${teil}})
  endif()
endforeach()
list(JOIN WW_WINDOWS_VERSION "." WW_WINDOWS_VERSION)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE WW_WINDOWS_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REPLACE "(c)" "©" WW_WINDOWS_COPYRIGHT "${WW_WINDOWS_COPYRIGHT}")

function(ww_windows_ressourcen ziel beschreibung)
  if(NOT WIN32)
    return()
  endif()
  get_target_property(WW_RC_NAME ${ziel} OUTPUT_NAME)
  if(NOT WW_RC_NAME)
    set(WW_RC_NAME ${ziel})
  endif()
  set(WW_RC_BESCHREIBUNG "${beschreibung}")
  set(WW_RC_ICON ${PROJECT_SOURCE_DIR}/resources/wechselwerk.ico)
  set(WW_RC_IDS ${PROJECT_SOURCE_DIR}/src/win32/ressourcen.h)
  set(WW_RC_VERSION_PUNKTE ${WW_WINDOWS_VERSION})
  string(REPLACE "." "," WW_RC_VERSION_KOMMAS ${WW_WINDOWS_VERSION})
  set(WW_RC_COPYRIGHT "${WW_WINDOWS_COPYRIGHT}")

  set(ausgabe ${CMAKE_CURRENT_BINARY_DIR}/${ziel}_ressourcen)
  set(WW_RC_MANIFEST ${ausgabe}/${WW_RC_NAME}.exe.manifest)
  configure_file(${WW_WINDOWS_QUELLEN}/programm.manifest.in ${WW_RC_MANIFEST} @ONLY)
  configure_file(${WW_WINDOWS_QUELLEN}/programm.rc.in ${ausgabe}/${WW_RC_NAME}.rc @ONLY)
  target_sources(${ziel} PRIVATE ${ausgabe}/${WW_RC_NAME}.rc)
  # The resource compiler reports no dependencies of its own.
  set_source_files_properties(${ausgabe}/${WW_RC_NAME}.rc TARGET_DIRECTORY ${ziel} PROPERTIES
    OBJECT_DEPENDS "${WW_RC_ICON};${WW_RC_MANIFEST};${WW_RC_IDS}")
endfunction()

# The window's pictures as bitmap resources (resources/windows/bilder.rc.in,
# ids WW_ID_BILD_* of ressourcen.h), for the window and for every test program
# that draws them; a static library's resources would not reach the program.
#   ww_windows_bilder(<target>)
function(ww_windows_bilder ziel)
  if(NOT WIN32)
    return()
  endif()
  set(WW_RC_IDS ${PROJECT_SOURCE_DIR}/src/win32/ressourcen.h)
  set(WW_RC_BILDER ${WW_WINDOWS_QUELLEN}/bilder)
  set(rc ${CMAKE_BINARY_DIR}/windows_bilder/bilder.rc)
  configure_file(${WW_WINDOWS_QUELLEN}/bilder.rc.in ${rc} @ONLY)
  # The bitmaps as the script names them, so that a redrawn one rebuilds it.
  file(STRINGS ${WW_WINDOWS_QUELLEN}/bilder.rc.in zeilen REGEX "\\.bmp\"")
  set(abhaengig ${WW_RC_IDS})
  foreach(zeile IN LISTS zeilen)
    string(REGEX MATCH "[^/\"]+\\.bmp" datei "${zeile}")
    list(APPEND abhaengig ${WW_RC_BILDER}/${datei})
  endforeach()
  target_sources(${ziel} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${ziel} PROPERTIES
    OBJECT_DEPENDS "${abhaengig}")
endfunction()

# The programs of the Windows delivery that this build has, into <var>: the
# tool, and the window once its target exists. The Qt window (WW_BUILD_APP)
# needs Qt's DLLs beside it and is not delivered this way.
function(ww_windows_programme var)
  set(programme)
  if(TARGET wechselwerk AND NOT WW_BUILD_APP)
    list(APPEND programme wechselwerk)
  endif()
  if(TARGET wechselwerk-umrechnen)
    list(APPEND programme wechselwerk-umrechnen)
  endif()
  set(${var} ${programme} PARENT_SCOPE)
endfunction()
