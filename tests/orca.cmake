# The typical road by keys alone, with the real screen reader (Orca) listening under Xvfb.
if(WIN32)
    zolbrena_solo_linux(test_orca "Orca and the AT-SPI accessibility bus are Linux's")
    return()
endif()
add_test(NAME test_orca COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/orca/test_orca.sh $<TARGET_FILE:zolbrena>)
set_tests_properties(test_orca PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
