# The Windows delivery, made by `make package-windows`:
#   ww_windows_zip    the portable folder "Wechselwerk" as a zip file, from a
#                     portable build (the `windows` preset);
#   ww_windows_setup  the per-user installer made with makensis, from a build
#                     for installing (WW_INSTALLIERT, the `windows-paket` preset).
# Both take wechselwerk-umrechnen.exe and, once a target of that name exists,
# wechselwerk.exe: stripped, checked to need only Windows' own DLLs, with
# LICENSE.txt and the German LIESMICH.txt.
if(NOT WIN32)
  return()
endif()

ww_windows_ressourcen(wechselwerk-umrechnen "Wechselwerk – Beträge in der Eingabeaufforderung umrechnen")

ww_windows_programme(programme)

set(ordner ${CMAKE_BINARY_DIR}/windows-paket/Wechselwerk)

# Text files as Windows editors want them: CRLF, the LIESMICH in UTF-8 with a
# byte order mark so that Notepad's older versions too read its umlauts.
set(WW_LIESMICH_FENSTER "")
if(wechselwerk IN_LIST programme)
  file(READ ${WW_WINDOWS_QUELLEN}/LIESMICH-fenster.txt.in WW_LIESMICH_FENSTER)
  string(APPEND WW_LIESMICH_FENSTER "\n")
endif()
file(READ ${WW_WINDOWS_QUELLEN}/LIESMICH.txt.in liesmich)
string(CONFIGURE "${liesmich}" liesmich @ONLY)
string(ASCII 239 187 191 bom)
file(CONFIGURE OUTPUT ${ordner}/LIESMICH.txt CONTENT "${bom}${liesmich}" NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${ordner}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${WW_WINDOWS_QUELLEN}/LIESMICH.txt.in ${WW_WINDOWS_QUELLEN}/LIESMICH-fenster.txt.in)

set(dateien ${ordner}/LIESMICH.txt ${ordner}/LICENSE.txt)
set(exes)
foreach(p ${programme})
  set(exe ${ordner}/${p}.exe)
  add_custom_command(OUTPUT ${exe}
    COMMAND ${CMAKE_STRIP} --strip-all -o ${exe} $<TARGET_FILE:${p}>
    DEPENDS ${p}
    COMMENT "Stripping ${p}.exe for the delivery"
    VERBATIM)
  list(APPEND exes ${exe})
endforeach()
list(APPEND dateien ${exes})

set(geprueft ${CMAKE_BINARY_DIR}/windows-paket/importe.geprueft)
add_custom_command(OUTPUT ${geprueft}
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/windows_importe.sh ${exes}
  COMMAND ${CMAKE_COMMAND} -E touch ${geprueft}
  DEPENDS ${exes} ${PROJECT_SOURCE_DIR}/scripts/windows_importe.sh
  COMMENT "Checking that the programs need only Windows' own DLLs"
  VERBATIM)

# One fixed date for every file, so that the same sources give the same zip.
set(zeit "2026-01-01 00:00:00")

if(NOT WW_INSTALLIERT)
  set(zip ${CMAKE_BINARY_DIR}/wechselwerk-${PROJECT_VERSION}-windows-x64.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --mtime=${zeit} -- Wechselwerk
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/windows-paket
    DEPENDS ${dateien} ${geprueft}
    COMMENT "Packing ${zip}"
    VERBATIM)
  add_custom_target(ww_windows_zip DEPENDS ${zip})
else()
  find_program(WW_MAKENSIS makensis)
  if(NOT WW_MAKENSIS)
    message(STATUS "makensis not found (package nsis): no Windows installer")
    return()
  endif()
  set(setup ${CMAKE_BINARY_DIR}/Wechselwerk-${PROJECT_VERSION}-Setup.exe)
  set(optionen
    -DVERSION=${PROJECT_VERSION}
    -DVERSION4=${WW_WINDOWS_VERSION}
    -DQUELLE=${ordner} -DAUSGABE=${setup}
    -DICON=${PROJECT_SOURCE_DIR}/resources/wechselwerk.ico
    -DBANK_URL=${WW_BANK_URL} "-DCOPYRIGHT=${WW_WINDOWS_COPYRIGHT}")
  if(wechselwerk IN_LIST programme)
    list(APPEND optionen -DFENSTER)
  endif()
  add_custom_command(OUTPUT ${setup}
    COMMAND ${WW_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${optionen} ${WW_WINDOWS_QUELLEN}/setup.nsi
    DEPENDS ${dateien} ${geprueft} ${WW_WINDOWS_QUELLEN}/setup.nsi ${PROJECT_SOURCE_DIR}/resources/wechselwerk.ico
    COMMENT "Making the installer ${setup}"
    VERBATIM)
  add_custom_target(ww_windows_setup DEPENDS ${setup})
endif()
