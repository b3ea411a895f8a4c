# Installing and packaging. `cmake --install build --prefix P` puts the programs in place (their
# install rules stand beside them in apps/), and this file adds what a desktop needs of them: the
# desktop entry, the icons, the farm file types, the AppStream data, the manual pages and
# verdane-many-farms. CPack builds the .deb from the same rules (scripts/package), and the
# packaging tests check the installed tree, the file types, the manual pages, a double-click on a
# farm and the package.
include(GNUInstallDirs)

# The installed program finds its window module and its data relative to its own folder, so an
# installation can be put under any prefix. The module's folder is that of its install rule in
# apps/VerdaneDairy: a private module under libexec, where no linker cache is asked to find it (a
# shared object under lib would give the package ldconfig scripts).
set(VERDANE_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/verdanedairy)
file(RELATIVE_PATH verdane_module_folder ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/verdanedairy)
file(RELATIVE_PATH verdane_data_folder ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/verdanedairy)
target_compile_definitions(VerdaneDairy PRIVATE
    VERDANE_INSTALLED_MODULE_FOLDER="${verdane_module_folder}"
    VERDANE_INSTALLED_DATA_FOLDER="${verdane_data_folder}")

set(VERDANE_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(VERDANE_PACKAGING_BINARY ${CMAKE_BINARY_DIR}/packaging)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The icon at the sizes desktops ask for, drawn from the one picture.
find_program(VERDANE_RSVG_CONVERT rsvg-convert REQUIRED)
set(VERDANE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(verdane_icons)
foreach(size ${VERDANE_ICON_SIZES})
    set(icon ${VERDANE_PACKAGING_BINARY}/icons/${size}x${size}/VerdaneDairy.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${VERDANE_RSVG_CONVERT} -w ${size} -h ${size}
                -o ${icon} ${VERDANE_PACKAGING_SOURCE}/icons/VerdaneDairy.svg
        DEPENDS ${VERDANE_PACKAGING_SOURCE}/icons/VerdaneDairy.svg
        COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
    list(APPEND verdane_icons ${icon})
    install(FILES ${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VERDANE_PACKAGING_SOURCE}/icons/VerdaneDairy.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The program's manual page is made from its own help page, so the two cannot drift apart.
set(verdane_man ${VERDANE_PACKAGING_BINARY}/man)
add_custom_command(OUTPUT ${verdane_man}/VerdaneDairy.1 ${verdane_man}/VerdaneDairy.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${verdane_man}
    COMMAND ${Python3_EXECUTABLE} ${VERDANE_PACKAGING_SOURCE}/man/make-man-page
            $<TARGET_FILE:VerdaneDairy> ${VERDANE_PACKAGING_SOURCE}/man/VerdaneDairy.1.in
            ${PROJECT_VERSION} ${verdane_man}/VerdaneDairy.1
    DEPENDS VerdaneDairy ${VERDANE_PACKAGING_SOURCE}/man/make-man-page
            ${VERDANE_PACKAGING_SOURCE}/man/VerdaneDairy.1.in
    COMMENT "Writing the manual page of VerdaneDairy" VERBATIM)
add_custom_command(OUTPUT ${verdane_man}/Tarnwell.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${verdane_man}
    COMMAND ${Python3_EXECUTABLE} -c
            "import gzip,sys; open(sys.argv[2],'wb').write(gzip.compress(open(sys.argv[1],'rb').read(),9,mtime=0))"
            ${VERDANE_PACKAGING_SOURCE}/man/Tarnwell.1 ${verdane_man}/Tarnwell.1.gz
    DEPENDS ${VERDANE_PACKAGING_SOURCE}/man/Tarnwell.1
    COMMENT "Compressing the manual page of Tarnwell" VERBATIM)
add_custom_target(packaging_files ALL DEPENDS ${verdane_icons} ${verdane_man}/VerdaneDairy.1.gz
                                              ${verdane_man}/Tarnwell.1.gz)
install(FILES ${verdane_man}/VerdaneDairy.1.gz ${verdane_man}/Tarnwell.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${VERDANE_PACKAGING_SOURCE}/VerdaneDairy.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VERDANE_PACKAGING_SOURCE}/verdanedairy-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME verdanedairy.xml)
install(FILES ${VERDANE_PACKAGING_SOURCE}/example.verdane_dairy.VerdaneDairy.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/many-farms
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME verdane-many-farms)

# The Debian package. Its Depends are what dpkg-shlibdeps finds the programs link, and what they
# load without linking: the X platform plugin of Qt and the font the screens are laid out in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verdanedairy)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Verdane")
set(CPACK_PACKAGE_CONTACT "Verdane Dairy <support@verdane-dairy.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "farm-systems model for pastoral dairy farms")
set(CPACK_PACKAGE_DESCRIPTION
    "A consultant describes one farm (land, herd, feeds, prices, plans); the program simulates it \
by the day and shows pasture, feed, milk, stock, greenhouse gas, nitrogen and money, in a window \
or headless in batch mode. Tarnwell converts a feed reader's archives into cover files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${VERDANE_PACKAGING_BINARY}/deb)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.verdane-dairy.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# verdane-many-farms runs its farms on GNU Parallel and merges them with Python; the program keeps
# its secrets in the Secret Service through libsecret when that is there (loaded, not linked), and
# opens web addresses through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "parallel, python3, libsecret-1-0, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

# The packaging tests share one installed tree; the package is built once, by its own test.
set(verdane_packaging_test ${PROJECT_SOURCE_DIR}/tests/packaging/packaging-test.sh)
set(verdane_packaging_root ${VERDANE_PACKAGING_BINARY}/root)
set(verdane_packaging_arguments ${CMAKE_BINARY_DIR} ${verdane_packaging_root}
    ${CMAKE_INSTALL_BINDIR} ${VERDANE_INSTALL_MODULE_DIR} ${CMAKE_INSTALL_DATADIR}
    ${CMAKE_INSTALL_MANDIR})
add_test(NAME Packaging.Install
         COMMAND bash ${verdane_packaging_test} install ${verdane_packaging_arguments})
set_tests_properties(Packaging.Install PROPERTIES FIXTURES_SETUP packaging_root)
foreach(case Layout FileTypes ManPages Deb)
    string(TOLOWER ${case} command)
    add_test(NAME Packaging.${case}
             COMMAND bash ${verdane_packaging_test} ${command} ${verdane_packaging_arguments})
    set_tests_properties(Packaging.${case} PROPERTIES FIXTURES_REQUIRED packaging_root
                         SKIP_RETURN_CODE 77)
endforeach()
# A double-click on a farm file and on a group index, on an X screen of its own.
add_test(NAME Packaging.OpenFromTheDesktop
         COMMAND sh -c "command -v xvfb-run >/dev/null || exit 77; exec xvfb-run -a -s '-screen 0 1920x1080x24' bash \"$@\"" sh
                 ${verdane_packaging_test} open ${verdane_packaging_arguments})
set_tests_properties(Packaging.OpenFromTheDesktop PROPERTIES FIXTURES_REQUIRED packaging_root
                     SKIP_RETURN_CODE 77 RESOURCE_LOCK verdane_x_display TIMEOUT 300)
