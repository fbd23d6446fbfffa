# Installed layout: the executable in a folder of its own with the sample library
# beside it as `words` (a link into the architecture-independent data), and a
# link in bin/. The program resolves its own links, so started through bin/ it
# still finds lib/lumble/words. The folder is plain lib/lumble rather than
# GNUInstallDirs' libdir, which on Debian is multiarch (lib/x86_64-linux-gnu), so
# that the manual page and the install notes can name one path on every machine.
install(TARGETS lumble lumble-check lumble-words RUNTIME DESTINATION lib/lumble)
# The plugins that the game, the checker and lumble-words load from their own folder.
install(TARGETS lumble-voices lumble-check-voices lumble-check-pictures lumble-heif
    lumble-words-microphone lumble-words-progress LIBRARY DESTINATION lib/lumble)
install(DIRECTORY words/ DESTINATION share/lumble/words)
install(CODE [[
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(MAKE_DIRECTORY "${root}/bin")
    file(CREATE_LINK ../lib/lumble/lumble "${root}/bin/lumble" SYMBOLIC)
    file(CREATE_LINK ../lib/lumble/lumble-check "${root}/bin/lumble-check" SYMBOLIC)
    file(CREATE_LINK ../lib/lumble/lumble-words "${root}/bin/lumble-words" SYMBOLIC)
    file(CREATE_LINK ../../share/lumble/words "${root}/lib/lumble/words" SYMBOLIC)
]])

install(FILES data/lumble.desktop data/lumble-words.desktop DESTINATION share/applications)
install(FILES data/org.example.Lumble.metainfo.xml DESTINATION share/metainfo)
install(FILES data/icons/lumble.svg DESTINATION share/icons/hicolor/scalable/apps)

# Playing the game needs neither rsvg-convert nor gzip, so only installing
# does: without them it stops with a message rather than leave the icons and
# the manual page out.
find_program(RSVG_CONVERT rsvg-convert)
find_program(GZIP gzip)
if(RSVG_CONVERT AND GZIP)
    foreach(size 48 64 128 256)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/lumble.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CMAKE_CURRENT_SOURCE_DIR}/data/icons/lumble.svg
            DEPENDS data/icons/lumble.svg)
        list(APPEND icon_pngs ${png})
        install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()

    foreach(page lumble.6 lumble-check.1 lumble-words.1)
        string(REGEX REPLACE ".*\\." "" section ${page})
        set(man_page ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
        add_custom_command(OUTPUT ${man_page}
            COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/docs/${page} > ${man_page}
            DEPENDS docs/${page})
        list(APPEND man_pages ${man_page})
        install(FILES ${man_page} DESTINATION share/man/man${section})
    endforeach()
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/changelog > ${changelog}
        DEPENDS data/debian/changelog)
    add_custom_target(install_data ALL DEPENDS ${icon_pngs} ${man_pages} ${changelog})
    install(FILES data/debian/copyright ${changelog} docs/sample-pictures.txt DESTINATION share/doc/lumble)
else()
    install(CODE [[message(FATAL_ERROR "Installing needs rsvg-convert (librsvg2-bin) and gzip; configure again once they are installed.")]])
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumble)
set(CPACK_PACKAGE_CONTACT "Lumble developers <lumble@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spelling game for young children")
set(CPACK_PACKAGE_DESCRIPTION "Lumble shows a picture and a phrase with one word hidden behind
asterisks; the child types the word letter by letter. Word lists are folders
of pictures whose file names carry the phrases. The lumble-check command
shows a whole word library as the child will meet it, with its problems.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": lintian then requires the command in /usr/games, and ours is in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries that shlibdeps finds, the game needs data and plugins at
# run time: those come from the one list the setup installs from, under this
# release's names.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/debian-packages.txt)
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-packages.sh package
    OUTPUT_VARIABLE runtime_packages OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_packages}")
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/debian-packages.sh recommends
    OUTPUT_VARIABLE recommended_packages OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommended_packages}")
# The package depends on the library versions of the release it is built on,
# so its version and file name say which release that is (1.0.0+deb13).
cmake_host_system_information(RESULT release_id QUERY DISTRIB_ID)
cmake_host_system_information(RESULT release_version QUERY DISTRIB_VERSION_ID)
string(REPLACE debian deb release_id "${release_id}")
if(release_version)
    set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}+${release_id}${release_version}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
