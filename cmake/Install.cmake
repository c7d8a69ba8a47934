# What "cmake --install" puts under the prefix: the program with its data
# folder beside it, where it looks for it, and a link to it among the
# commands; the desktop's file type of the documents, known by their names
# and by their head string, and the program's desktop entry and icon, so that
# a file manager shows the documents as such and opens them with the program.
include(GNUInstallDirs)

set(ONDES_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/ondes")
install(TARGETS Ondes RUNTIME DESTINATION "${ONDES_INSTALL_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/Ondes Datas" DESTINATION "${ONDES_INSTALL_DIR}")
file(RELATIVE_PATH ONDES_LINK_TARGET "/${CMAKE_INSTALL_BINDIR}" "/${ONDES_INSTALL_DIR}/Ondes")
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"${ONDES_LINK_TARGET}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Ondes\"
    SYMBOLIC)")

install(FILES "${CMAKE_SOURCE_DIR}/data/desktop/ondes-document.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(FILES "${CMAKE_SOURCE_DIR}/data/desktop/ondes.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/data/pictures/application_icon.png"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps" RENAME ondes.png)
