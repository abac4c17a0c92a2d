# `cmake --install` puts the game below a prefix: the program in bin, beside the share folder in which it looks for
# its content, with a desktop entry and its icon.
set(content ${PROJECT_BINARY_DIR}/share/glimmora)
install(TARGETS glimmora RUNTIME DESTINATION bin)
install(DIRECTORY ${content} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/glimmora.desktop DESTINATION share/applications)
install(FILES ${content}/boot/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME glimmora.png)
