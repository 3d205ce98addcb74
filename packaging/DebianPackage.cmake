# The Debian package: the game installed system-wide under /usr.
#
#   /usr/games/lwk, /usr/games/lwk-lake     the game and the lake tool
#   /usr/share/games/lurewick/              pictures, sounds, help, lakes, read-me
#   /usr/share/applications, metainfo,      the desktop entry, the software
#   icons/hicolor, man/man6, doc/lurewick   centres' metadata, the icon, the
#                                           manual pages, copyright, changelog
#
# The install rules below serve `cmake --install` too (any prefix: the game
# finds its data in <prefix>/share/games/lurewick from <prefix>/games). The
# target lwk_deb runs cpack on a configuration of the project's own, so that
# the target "package" (the installer's archive) makes the .deb as well.
set(LWK_DESKTOP_ID org.lurewick.Lurewick)
set(LWK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LWK_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${LWK_PACKAGING_OUT})

# The changelog and the manual pages, compressed the way Debian wants them
# (no name or time stamp in the gzip header, so the bytes depend on the text
# alone).
find_program(LWK_GZIP gzip REQUIRED)
set(LWK_GZIPPED)
foreach(doc changelog lwk.6 lwk-lake.6)
  add_custom_command(
    OUTPUT ${LWK_PACKAGING_OUT}/${doc}.gz
    COMMAND ${LWK_GZIP} -9n -c ${LWK_PACKAGING_DIR}/${doc} > ${LWK_PACKAGING_OUT}/${doc}.gz
    DEPENDS ${LWK_PACKAGING_DIR}/${doc}
    VERBATIM)
  list(APPEND LWK_GZIPPED ${LWK_PACKAGING_OUT}/${doc}.gz)
endforeach()
add_custom_target(lwk_package_docs ALL DEPENDS ${LWK_GZIPPED})

# Installing needs the game, the lake tool and the data only (lwk_deb
# depends on them), not the tests and benchmarks of a whole build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
install(TARGETS lwk lwk-lake RUNTIME DESTINATION games)
install(CODE "set(LWK_GAME_DIR \"${LWK_GAME_DIR}\")
set(LWK_MANIFEST_DIR \"${CMAKE_BINARY_DIR}/manifests\")")
install(SCRIPT ${LWK_PACKAGING_DIR}/InstallGameData.cmake)
install(FILES ${LWK_PACKAGING_DIR}/${LWK_DESKTOP_ID}.desktop DESTINATION share/applications)
install(FILES ${LWK_PACKAGING_DIR}/${LWK_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${LWK_PACKAGING_OUT}/lwk.6.gz ${LWK_PACKAGING_OUT}/lwk-lake.6.gz DESTINATION share/man/man6)
install(FILES ${LWK_PACKAGING_DIR}/copyright ${LWK_PACKAGING_OUT}/changelog.gz DESTINATION share/doc/lurewick)

configure_file(${LWK_PACKAGING_DIR}/CPackDeb.cmake.in ${CMAKE_BINARY_DIR}/CPackDeb.cmake @ONLY)
add_custom_target(lwk_deb
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackDeb.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the Debian package lurewick_${PROJECT_VERSION}_amd64.deb in ${CMAKE_BINARY_DIR}"
  VERBATIM)
add_dependencies(lwk_deb lwk lwk-lake lwk_package_docs)
if(TARGET lwk_data)
  add_dependencies(lwk_deb lwk_data)
endif()
if(TARGET package)
  add_dependencies(package lwk_deb)
endif()
