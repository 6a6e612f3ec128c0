# What `cmake --install` puts where, and the Debian package CPack makes of it.

# The guide and the copyright go where Debian wants them, under the package's
# lower-case name; GNUInstallDirs would use the project's name. (Qt's package
# files may have made an empty cache entry already, so this is no cache default.)
if(NOT CMAKE_INSTALL_DOCDIR)
  set(CMAKE_INSTALL_DOCDIR "share/doc/marsline")
endif()
include(GNUInstallDirs)

# Independent of the installing user's umask, so the package's modes are right.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(MARSLINE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(MARSLINE_APP_ID org.marsline.Marsline)

install(TARGETS marsline-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${MARSLINE_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(TARGET marsline)
  install(TARGETS marsline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Online Help looks for the guide relative to the installed program.
  file(RELATIVE_PATH MARSLINE_GUIDE_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR})
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/gui/common/web_links.cpp
               DIRECTORY ${PROJECT_SOURCE_DIR}/src/gui APPEND PROPERTY
               COMPILE_DEFINITIONS MARSLINE_INSTALLED_DOCS_DIR="${MARSLINE_GUIDE_FROM_BINDIR}")

  install(FILES ${MARSLINE_PACKAGING_DIR}/${MARSLINE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${MARSLINE_PACKAGING_DIR}/${MARSLINE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${MARSLINE_PACKAGING_DIR}/${MARSLINE_APP_ID}.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${MARSLINE_PACKAGING_DIR}/icons/marsline.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MARSLINE_APP_ID}.svg)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${MARSLINE_PACKAGING_DIR}/icons/marsline-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MARSLINE_APP_ID}.png)
  endforeach()
endif()

# Manual pages and the changelog, compressed as Debian wants them; -n keeps the
# build reproducible.
set(MARSLINE_TO_COMPRESS changelog man/marsline-cli.1)
if(TARGET marsline)
  list(APPEND MARSLINE_TO_COMPRESS man/marsline.1)
endif()
set(MARSLINE_COMPRESSED)
foreach(file ${MARSLINE_TO_COMPRESS})
  set(gz ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
  get_filename_component(gz_dir ${gz} DIRECTORY)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gz_dir}
    COMMAND gzip -9n -c ${MARSLINE_PACKAGING_DIR}/${file} > ${gz}
    DEPENDS ${MARSLINE_PACKAGING_DIR}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  if(file STREQUAL "changelog")
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  else()
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  list(APPEND MARSLINE_COMPRESSED ${gz})
endforeach()
add_custom_target(marsline_compressed_docs ALL DEPENDS ${MARSLINE_COMPRESSED})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME marsline)
set(CPACK_PACKAGE_VENDOR "Marsline developers")
set(CPACK_PACKAGE_CONTACT "Marsline developers <dev@marsline.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vedic birth chart and Mangal Dosha reading")
set(CPACK_PACKAGE_DESCRIPTION
    "Marsline computes a sidereal (Vedic) birth chart from one person's birth data:\n\
the ascendant (Lagna), the Moon and the planets with their nakshatras and\n\
retrograde motion, drawn as a traditional square chart. It then says whether\n\
the person is Manglik (Mangal Dosha), counted from the Lagna and from the Moon,\n\
and whether the affliction is cancelled by other placements.\n\
\n\
An atlas of more than 24,000 places fills the coordinates and picks the time\n\
zone in force at the place on the date of birth. The package holds the desktop\n\
program marsline and the command-line tool marsline-cli.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.marsline.example")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_NAME marsline)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Marsline developers <dev@marsline.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.marsline.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
