# What `cmake --install` puts under its prefix. The programs find share/jiaye from their own place in bin.

install(TARGETS jiaye jiaye-sandbox DESTINATION bin)
install(DIRECTORY ${JIAYE_SHARE_DIR}/ DESTINATION share/jiaye REGEX "/(ui|text)$" EXCLUDE)
# In the build tree these two are only links to the sources.
install(DIRECTORY ui content/text DESTINATION share/jiaye)

install(FILES content/jiaye.desktop DESTINATION share/applications)
install(FILES content/pictures/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME jiaye.svg)
