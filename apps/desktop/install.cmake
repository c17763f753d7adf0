# Installing the desktop program: `cmake --install` and the Debian package (packaging.cmake)
# use these same rules. Included from the top level once the window and the icons are known.
include(GNUInstallDirs)
set(desktop ${PROJECT_SOURCE_DIR}/apps/desktop)
install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The issue's files, read when the program starts in a folder without them.
install(FILES ${QV_ISSUE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvane)

# The menu entry and the metadata name the issue, from its facts.
set(metadata ${PROJECT_BINARY_DIR}/generated/desktop)
configure_file(${desktop}/${QV_APP_ID}.desktop.in ${metadata}/${QV_APP_ID}.desktop @ONLY)
configure_file(${desktop}/${QV_APP_ID}.metainfo.xml.in ${metadata}/${QV_APP_ID}.metainfo.xml @ONLY)
install(FILES ${metadata}/${QV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metadata}/${QV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The issue file's type (*.qvz), so that a file manager opens an issue file with the reader.
configure_file(${desktop}/${QV_APP_ID}.mime.xml.in ${metadata}/${QV_APP_ID}.xml @ONLY)
install(FILES ${metadata}/${QV_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${QV_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The manual page names the installed issue's folder; it is installed compressed, as Debian's are.
set(QV_INSTALLED_ISSUE_DIR ${CMAKE_INSTALL_FULL_DATADIR}/quorvane)
configure_file(${desktop}/quorvane.1.in ${PROJECT_BINARY_DIR}/generated/man/quorvane.1 @ONLY)
set(man_page ${PROJECT_BINARY_DIR}/generated/man/quorvane.1.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/generated/man/quorvane.1 > ${man_page}
  DEPENDS ${PROJECT_BINARY_DIR}/generated/man/quorvane.1
  COMMENT "Compressing the manual page")
add_custom_target(qv_man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
