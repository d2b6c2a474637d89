# `cmake --install build/release --prefix DIR`: the program finds its assets relative to itself.
install(TARGETS quorvath)
install(DIRECTORY "${QUORVATH_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/quorvath" PATTERN ".*" EXCLUDE)
install(FILES "${QUORVATH_ASSETS_DIR}/Icon.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps" RENAME quorvath.png)
install(FILES README.md docs/third-party.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvath")

# The desktop entry names the program and its icon by their full paths, which are known only when the prefix is:
# a prefix off the PATH and off the icon theme's folders still gives an entry that starts the game.
install(CODE "
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake\")
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    desktop_entry_install(\"${PROJECT_SOURCE_DIR}/content/quorvath.desktop\"
        \"\${prefix}/${CMAKE_INSTALL_BINDIR}/quorvath\"
        \"\${prefix}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/quorvath.png\"
        \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications\")
")
