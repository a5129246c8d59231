# The windows' colours under a dark and a high-contrast theme, on the offscreen platform.
# Screenshots under real GTK themes, for looking at: tests/temi/istantanee.sh.
zolbrena_test(test_temi SOURCES test_temi.cpp test_ui_comune.h LIBS zolbrena_ui)
