# The Debian package of the desktop program, made by CPack from the install rules
# (install.cmake): `cmake --build BUILD --target package`, or `./run --package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvane")
set(CPACK_PACKAGE_CONTACT "The Quorvane reader team <reader@quorvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for the weekly e-magazine The Quorvane of ${QV_FACT_date}")
# The long description, under the summary line.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The Quorvane is a weekly magazine on disk and on the bulletin boards of 1995."
  "This is the reader of its issue of ${QV_FACT_date}: a title screen in vector art, an editorial,"
  "a reader poll, the editor's animated doodle, a number-grid puzzle, an on-screen"
  "crossword and a short story, each page turned with a single key in a crisp"
  "4:3 window.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries it links, as dpkg-shlibdeps finds them
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4")  # issue files are opened with libzip
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quorvane_VERSION_ARCH.deb
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
