# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package, made by CPack from the install rules above;
# scripts/package.sh configures the games layout and runs it.
set(TERNOLAX_PACKAGE_MAINTAINER "Ternolax developers <ternolax@example.org>" CACHE STRING
    "The package's Maintainer: a name and a mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ternolax)
set(CPACK_PACKAGE_VENDOR "Ternolax developers")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/deb/description.txt)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TERNOLAX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. What the game loads by name comes
# from here: Qt's X11 platform and the fonts that stand in for the designed
# typefaces. Qt's Wayland platform is recommended: without it the game still
# runs under a Wayland compositor, through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-comic-neue, fonts-rufscript")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The folders' modes, whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
# Debian's own files in the staged tree: copyright, changelog, and the man
# page and changelog compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb/DebianFiles.cmake)
set(CPACK_TERNOLAX_DEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/deb)
set(CPACK_TERNOLAX_RELEASE_DATE ${TERNOLAX_RELEASE_DATE})
set(CPACK_TERNOLAX_MANDIR ${CMAKE_INSTALL_MANDIR})
include(CPack)
