# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The icon: the SVG, and PNGs rendered from it at the usual hicolor sizes,
# which stay sharp where a desktop would scale the SVG down to 16 pixels.
# librsvg renders them (rsvg-convert): it is the renderer the freedesktop
# desktops themselves use for SVG icons and handles all of SVG 1.1, where
# Qt SVG knows only SVG Tiny, and nothing of ours runs at build time.
find_program(TERNOLAX_RSVG_CONVERT rsvg-convert REQUIRED)

set(appId ${TERNOLAX_APPLICATION_ID})
set(svg ${CMAKE_CURRENT_SOURCE_DIR}/ternolax.svg)
set(TERNOLAX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(pngs)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons)
foreach(size IN LISTS TERNOLAX_ICON_SIZES)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}.png)
  add_custom_command(OUTPUT ${png}
      COMMAND ${TERNOLAX_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size}x${size} icon")
  list(APPEND pngs ${png})
  install(FILES ${png} RENAME ${appId}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${svg} RENAME ${appId}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Every size is rendered before the game is built, since installing the game
# installs them all; ternolax_icon below then finds its sizes made.
add_custom_target(ternolax_icons DEPENDS ${pngs})

# The window icon, from the same PNGs built into the game as resources
# (":/icon/<size>.png"): Qt's own PNG reader loads them, so the game needs no
# SVG library at run time. Only the sizes up to 64 pixels: window managers
# draw window icons small, and the 128 and 256 pixel ones took 10 % of the
# instructions of start-up to decode.
set(windowIconPngs ${pngs})
list(FILTER windowIconPngs INCLUDE REGEX "/(16|22|24|32|48|64)\\.png$")
add_library(ternolax_icon OBJECT)
add_dependencies(ternolax_icon ternolax_icons)
qt_add_resources(ternolax_icon window_icon
    PREFIX /icon
    BASE ${CMAKE_CURRENT_BINARY_DIR}/icons
    FILES ${windowIconPngs})
