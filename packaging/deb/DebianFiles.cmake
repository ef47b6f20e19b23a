# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on the staged tree before it is packed: adds what Debian
# expects of every package beyond the install rules. The version has no
# Debian revision (the package comes with the sources), so the changelog is
# changelog.gz. gzip -n keeps names and times out of the archives, and the
# modes are set, so the package builds the same twice.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_TERNOLAX_DEB_DIR}/copyright ${doc}/copyright)
file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
file(COPY_FILE ${CPACK_TERNOLAX_DEB_DIR}/lintian-overrides
     ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME})

execute_process(COMMAND date -R -u -d "${CPACK_TERNOLAX_RELEASE_DATE}"
                OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${doc}/changelog
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Release ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${released}
")

file(GLOB_RECURSE pages ${root}/${CPACK_TERNOLAX_MANDIR}/*)
foreach(file IN LISTS pages ITEMS ${doc}/changelog)
  execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The files and folders added here get the same modes whatever the
# packager's umask.
file(CHMOD ${doc} ${root}/share/lintian ${root}/share/lintian/overrides
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
file(CHMOD ${doc}/copyright ${doc}/changelog.gz
     ${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
