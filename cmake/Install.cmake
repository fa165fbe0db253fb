# `cmake --install` gives a game that runs from its prefix: the program looks for its content in ../share/fizz.

install(TARGETS fizz DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/fizz)
install(FILES packaging/fizz.desktop DESTINATION share/applications)
install(FILES packaging/fizz.svg DESTINATION share/icons/hicolor/scalable/apps)
