# Benchmarks of the ui unit: start-up of zolbrena against a minimal Qt Widgets program.
add_executable(avvio_minimo avvio_minimo.cpp)
target_link_libraries(avvio_minimo PRIVATE Qt6::Widgets)

# The measuring plugin both programs load; it lives in a plugin folder of its own.
add_library(misura_avvio MODULE misura_avvio.cpp misura_avvio.json)
target_link_libraries(misura_avvio PRIVATE Qt6::Gui)
set_target_properties(misura_avvio PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/plugins/generic)

zolbrena_bench(bench_avvio SOURCES bench_avvio.cpp)
target_compile_definitions(bench_avvio PRIVATE
    ZOLBRENA_PROGRAMMA="$<TARGET_FILE:zolbrena>"
    ZOLBRENA_MINIMO="$<TARGET_FILE:avvio_minimo>"
    ZOLBRENA_PLUGIN_MISURA="${CMAKE_CURRENT_BINARY_DIR}/plugins")
add_dependencies(bench_avvio zolbrena avvio_minimo misura_avvio)
