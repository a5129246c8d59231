# The Windows build's tests run under Wine (the toolchain's emulator), on the offscreen
# platform, each run in fresh Wine prefixes of its own. Wine takes the regional settings
# from the locale of a prefix's first process, so the Italian test has its own prefix.
set(ZOLBRENA_WINE ${CMAKE_BINARY_DIR}/wine)
get_filename_component(ZOLBRENA_QT_BIN ${Qt6_DIR}/../../../bin ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE ZOLBRENA_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(ZOLBRENA_GCC_BIN ${ZOLBRENA_LIBSTDCXX} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE ZOLBRENA_WINPTHREAD OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(ZOLBRENA_MINGW_BIN ${ZOLBRENA_WINPTHREAD} DIRECTORY)

function(zolbrena_prefisso_wine nome locale)
    add_test(NAME wine_${nome}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/prefisso-wine.sh
                     crea ${ZOLBRENA_WINE}/${nome} ${locale})
    add_test(NAME wine_${nome}_fine
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/prefisso-wine.sh
                     togli ${ZOLBRENA_WINE}/${nome})
    # The first start of a prefix sets up all of Wine's own.
    set_tests_properties(wine_${nome} PROPERTIES FIXTURES_SETUP wine_${nome} TIMEOUT 600)
    set_tests_properties(wine_${nome}_fine PROPERTIES FIXTURES_CLEANUP wine_${nome})
endfunction()
zolbrena_prefisso_wine(c C.UTF-8)
zolbrena_prefisso_wine(it it_IT.UTF-8)

# Printing through Wine's spooler to a private CUPS scheduler.
add_executable(stampa_esempio windows/stampa_esempio.cpp)
target_link_libraries(stampa_esempio PRIVATE zolbrena_ui)
add_test(NAME test_stampa_wine
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/test_stampa_wine.sh
                 $<TARGET_FILE:stampa_esempio>)
# Two Wine prefixes of its own, each started afresh.
set_tests_properties(test_stampa_wine PROPERTIES TIMEOUT 600)

# A report held open by another program, which only Windows forbids replacing.
zolbrena_test(test_report_aperto SOURCES windows/test_report_aperto.cpp LIBS zolbrena_ui)
target_include_directories(test_report_aperto PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# The windows under Windows's own style, from the Qt build's plugins.
zolbrena_test(test_stile_windows SOURCES windows/test_stile_windows.cpp LIBS zolbrena_ui)
get_filename_component(ZOLBRENA_QT_PLUGIN ${ZOLBRENA_QT_BIN}/../plugins ABSOLUTE)
set_property(TEST test_stile_windows APPEND PROPERTY ENVIRONMENT
             "WINEQT_PLUGIN_PATH=Z:${ZOLBRENA_QT_PLUGIN}")

# Each window within a 1280 x 720 screen at 100 % and 150 %, in Wine's desktop with
# Windows's own platform and frames; the pictures of the screens stay in the build folder,
# for looking at.
add_executable(test_schermo_wine windows/test_schermo_wine.cpp)
target_link_libraries(test_schermo_wine PRIVATE zolbrena_ui Qt6::Test)
target_include_directories(test_schermo_wine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(test_schermo_wine PRIVATE ZOLBRENA_TEST_DATA="${ZOLBRENA_DATI_PROVA}")
foreach(scala_punti IN ITEMS 100:96 150:144)
    string(REPLACE ":" ";" parti ${scala_punti})
    list(GET parti 0 scala)
    list(GET parti 1 punti)
    add_test(NAME test_schermo_wine_${scala}
             COMMAND xvfb-run -a -s "-screen 0 1280x720x24"
                     bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/test_schermo_wine.sh ${punti}
                     $<TARGET_FILE:test_schermo_wine> ${CMAKE_CURRENT_BINARY_DIR}/schermo_wine_${scala})
    # A Wine prefix of its own, started afresh.
    set_tests_properties(test_schermo_wine_${scala} PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8"
                         TIMEOUT 600)
endforeach()

get_property(prove DIRECTORY PROPERTY TESTS)
foreach(prova IN LISTS prove)
    if(prova MATCHES "^wine_")
        continue()
    endif()
    set(prefisso c)
    set(locale C.UTF-8)
    if(prova STREQUAL test_report_italiano)
        set(prefisso it)
        set(locale it_IT.UTF-8)
    endif()
    set_property(TEST ${prova} APPEND PROPERTY ENVIRONMENT
        "WINEPREFIX=${ZOLBRENA_WINE}/${prefisso}" "LC_ALL=${locale}"
        "WINEDLLOVERRIDES=mscoree,mshtml="
        "WINEDEBUG=-all"
        "WINEPATH=Z:${ZOLBRENA_QT_BIN}\\;Z:${ZOLBRENA_GCC_BIN}\\;Z:${ZOLBRENA_MINGW_BIN}"
        # Wine hands the program QT_* variables only under this prefix.
        "WINEQT_QPA_PLATFORM=offscreen"
        "WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2"
        "WINEQT_FORCE_STDERR_LOGGING=1")
    # The test's own Qt settings (platform, scale) win over the defaults above. A host path
    # in them stays without a drive (Qt splits platform options at colons): the test starts
    # in its build folder, on the host's drive.
    get_test_property(${prova} ENVIRONMENT ambiente)
    foreach(voce IN LISTS ambiente)
        if(voce MATCHES "^QT_")
            set_property(TEST ${prova} APPEND PROPERTY ENVIRONMENT "WINE${voce}")
        endif()
    endforeach()
    set_property(TEST ${prova} APPEND PROPERTY FIXTURES_REQUIRED wine_${prefisso})
endforeach()

# The installer end to end, under Xvfb; it needs the `pacchetti` target built.
add_test(NAME windows-packaging
         COMMAND xvfb-run -a -s "-screen 0 1280x1024x24"
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/test_pacchetto.sh
                 ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${CMAKE_SOURCE_DIR})
set_tests_properties(windows-packaging PROPERTIES LABELS packaging TIMEOUT 900)
