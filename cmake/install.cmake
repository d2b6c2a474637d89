# `cmake --install build/release --prefix DIR`: the program finds its assets relative to itself.
install(TARGETS quorvath)
install(DIRECTORY "${QUORVATH_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/quorvath" PATTERN ".*" EXCLUDE)
install(FILES "${QUORVATH_ASSETS_DIR}/Icon.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps" RENAME quorvath.png)
install(FILES content/quorvath.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES README.md docs/third-party.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quorvath")
