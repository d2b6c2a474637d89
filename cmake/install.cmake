# `cmake --install build/release --prefix DIR`: the program finds its assets relative to itself.
install(TARGETS quorvath)
install(DIRECTORY "${QUORVATH_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/quorvath" PATTERN ".*" EXCLUDE)
install(FILES "${QUORVATH_ASSETS_DIR}/Icon.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps" RENAME quorvath.png)
install(FILES README.md docs/third-party.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvath")

# The desktop entry names the program and its icon by their full paths, which are known only when the prefix is:
# a prefix off the PATH and off the icon theme's folders still gives an entry that starts the game.
set(desktop_entry "${PROJECT_SOURCE_DIR}/content/quorvath.desktop")
install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    file(READ \"${desktop_entry}\" entry)
    string(REGEX REPLACE \"\\nExec=[^\\n]*\" \"\\nExec=\${prefix}/${CMAKE_INSTALL_BINDIR}/quorvath\" entry \"\${entry}\")
    string(REGEX REPLACE \"\\nIcon=[^\\n]*\"
        \"\\nIcon=\${prefix}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/quorvath.png\" entry \"\${entry}\")
    set(destination \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications\")
    message(STATUS \"Installing: \${destination}/quorvath.desktop\")
    file(MAKE_DIRECTORY \"\${destination}\")
    file(WRITE \"\${destination}/quorvath.desktop\" \"\${entry}\")
")
