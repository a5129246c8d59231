# The Windows build's start-up benchmark (scripts/bench-windows runs it under Wine): the
# same minimal Qt Widgets program and the same measuring plug-in as on Linux.
add_executable(avvio_minimo ${CMAKE_CURRENT_LIST_DIR}/avvio_minimo.cpp)
target_link_libraries(avvio_minimo PRIVATE Qt6::Widgets)
set_target_properties(avvio_minimo PROPERTIES WIN32_EXECUTABLE ON)

add_library(misura_avvio MODULE ${CMAKE_CURRENT_LIST_DIR}/misura_avvio.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/misura_avvio.json)
target_link_libraries(misura_avvio PRIVATE Qt6::Gui)
set_target_properties(misura_avvio PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/plugins/generic)
