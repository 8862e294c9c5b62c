# The game looks for its assets in ../share/quilldale/assets from where it stands, so these two
# places are fixed, and an installed game may be moved.
set(assets ${CMAKE_BINARY_DIR}/assets)
install(TARGETS quilldale DESTINATION bin)
install(DIRECTORY ${assets}/ DESTINATION share/quilldale/assets MESSAGE_NEVER)

install(FILES ${assets}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME quilldale.png)
install(FILES ${assets}/icon@2x.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME quilldale.png)

# The entry names the program by its whole path, which is not known before `--prefix` is.
set(entry ${CMAKE_CURRENT_BINARY_DIR}/quilldale.desktop)
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/quilldale\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/quilldale.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
