# Installing and packaging: run on its own, `ctest --preset packaging` (the other test
# presets leave it out). It needs the program built (the `zolbrena` target and the compressed
# manual pages and changelog) and dpkg-dev, desktop-file-utils, appstream, lintian, man-db
# and groff-base installed.
if(WIN32)
    zolbrena_solo_linux(packaging "the Debian package and the desktop entry are Linux's")
    return()
endif()
add_test(NAME packaging COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/test_packaging.sh
                                ${CMAKE_BINARY_DIR})
set_tests_properties(packaging PROPERTIES LABELS packaging ENVIRONMENT "LC_ALL=C.UTF-8")
