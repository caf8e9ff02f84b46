# The Debian package, made by `make package` with CPack's DEB generator from
# the `paket` preset: installed into /usr, settings per user (WW_INSTALLIERT).
include(GNUInstallDirs)

# One package per release, as Debian's backports name theirs: the version
# says which release it was built for (1.0.0-1~deb12, 1.0.0-1~deb13), read
# from the building machine's /etc/os-release, since dpkg-shlibdeps takes the
# dependencies' versions from that release and the package installs on it
# alone. Elsewhere (Debian testing has no VERSION_ID) plainly 1.0.0-1.
set(WW_PAKET_REVISION 1)
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release WW_OS_ID REGEX "^ID=")
  file(STRINGS /etc/os-release WW_OS_VERSION REGEX "^VERSION_ID=")
  string(REGEX REPLACE "^ID=\"?([^\"]*)\"?$" "\\1" WW_OS_ID "${WW_OS_ID}")
  string(REGEX REPLACE "^VERSION_ID=\"?([^\"]*)\"?$" "\\1" WW_OS_VERSION "${WW_OS_VERSION}")
  if(WW_OS_ID STREQUAL "debian" AND WW_OS_VERSION MATCHES "^[0-9]+$")
    set(WW_PAKET_REVISION 1~deb${WW_OS_VERSION})
  endif()
endif()
set(WW_PAKET_VERSION ${PROJECT_VERSION}-${WW_PAKET_REVISION})

set(WW_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/wechselwerk)
# The licence in Debian's machine-readable form, and the changelog of a
# package with a Debian revision, its first entry of the package's version,
# compressed as Debian wants it.
install(FILES ${PROJECT_SOURCE_DIR}/resources/paket/copyright DESTINATION ${WW_DOC_DIR})
set(WW_CHANGELOG ${CMAKE_BINARY_DIR}/paket/changelog.Debian.gz)
add_custom_command(OUTPUT ${WW_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/paket
  COMMAND sh -c "sed '1s/(${PROJECT_VERSION})/(${WW_PAKET_VERSION})/' \"$0\" | gzip -9n > \"$1\""
          ${PROJECT_SOURCE_DIR}/resources/paket/changelog ${WW_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/paket/changelog
  VERBATIM)
add_custom_target(ww_changelog ALL DEPENDS ${WW_CHANGELOG})
install(FILES ${WW_CHANGELOG} DESTINATION ${WW_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/paket/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME wechselwerk)

# A stripped install (CPack's) also drops what plain strip leaves, as dh_strip
# does. Runs after the programs' own install rules, which come first.
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programm wechselwerk wechselwerk-umrechnen)
      set(datei "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${programm}")
      if(EXISTS "${datei}")
        execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${datei}"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wechselwerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${WW_PAKET_REVISION})
set(CPACK_PACKAGE_VENDOR Brennholtbank)
set(CPACK_PACKAGE_CONTACT "Brennholtbank <wechselwerk@brennholtbank.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the changeover to the euro")
set(CPACK_PACKAGE_DESCRIPTION
    "Type an amount in one currency and see it at once in the euro, in the twelve
national currencies the euro replaced (at the fixed official rates, always
through the euro), in three foreign currencies of your own and in one output
currency of your choice. The program speaks German.

The command-line tool wechselwerk-umrechnen converts whole lists of amounts
with the same rates, arithmetic and result texts.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WW_BANK_URL})
# Dependencies as dpkg-shlibdeps finds them in the two programs, and the font
# the window puts in place of the ones it names, which Linux does not have;
# libcurl (libcurl4t64 since Debian 13), which the rates' fetch loads at run
# time where dpkg-shlibdeps cannot see it, and the certificates it verifies
# against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libcurl4t64 | libcurl4, ca-certificates")
# Qt's own texts (menus, buttons) in German; without it they stay English.
# Qt's Wayland platform plugin where the release has it: without it a Wayland
# session runs the window through XWayland (Debian 12 and 13 have it, and
# count even where apt's lists have not been fetched yet).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
execute_process(COMMAND apt-cache show --no-all-versions qt6-wayland
  RESULT_VARIABLE WW_WAYLAND_BEKANNT OUTPUT_QUIET ERROR_QUIET)
if(WW_WAYLAND_BEKANNT EQUAL 0 OR WW_OS_ID STREQUAL "debian" AND WW_OS_VERSION GREATER_EQUAL 12)
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", qt6-wayland")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
