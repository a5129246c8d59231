# The main window takes the keyboard at start, with no click: under a Linux window manager
# here; under Wine, in the installer's test (windows.cmake).
if(WIN32)
    zolbrena_solo_linux(test_avvio_tastiera "a Linux window manager; under Wine windows-packaging checks it")
else()
    add_test(NAME test_avvio_tastiera COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/test_avvio_tastiera.sh
                                              $<TARGET_FILE:zolbrena>)
    set_tests_properties(test_avvio_tastiera PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8"
                         SKIP_RETURN_CODE 77 TIMEOUT 60)
endif()
