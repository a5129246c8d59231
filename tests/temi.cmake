# The windows' colours under a dark and a high-contrast theme, on the offscreen platform.
# Screenshots under real GTK themes, for looking at: tests/temi/istantanee.sh.
zolbrena_test(test_temi SOURCES test_temi.cpp test_ui_comune.h LIBS zolbrena_ui)

# The same under GTK's own themes, read by Qt's GTK platform theme (qt6-gtk-platformtheme),
# which needs an X display for GTK even though the windows stay offscreen.
foreach(tema IN ITEMS scuro:Adwaita:dark contrasto:HighContrast)
    string(REPLACE ":" ";" parti ${tema})
    list(POP_FRONT parti nome)
    list(JOIN parti ":" tema_gtk)
    if(WIN32)
        zolbrena_solo_linux(test_temi_gtk_${nome} "GTK's themes are Linux's")
        zolbrena_solo_linux(test_schermo_verifica_gtk_${nome} "GTK's themes are Linux's")
        continue()
    endif()
    add_test(NAME test_temi_gtk_${nome}
             COMMAND xvfb-run -a $<TARGET_FILE:test_temi> temaDelSistema)
    set_tests_properties(test_temi_gtk_${nome} PROPERTIES
        ENVIRONMENT "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=gtk3;GTK_THEME=${tema_gtk};LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/temi/lsan-gtk.supp"
        SKIP_REGULAR_EXPRESSION "SKIP   : ")
    # The verification window on a 1280 x 720 screen in GTK's fonts, after a long refusal too.
    add_test(NAME test_schermo_verifica_gtk_${nome}
             COMMAND xvfb-run -a $<TARGET_FILE:test_schermo_verifica>)
    set_tests_properties(test_schermo_verifica_gtk_${nome} PROPERTIES
        ENVIRONMENT "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/ui/schermo-1280x720.json;QT_QPA_PLATFORMTHEME=gtk3;GTK_THEME=${tema_gtk};LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/temi/lsan-gtk.supp")
endforeach()
