#pragma once

// Makes the opening of one file for reading fail, as a damaged disk does, while every other
// open goes through: the executable defines open64, which Qt's file engine calls, and is
// linked with ENABLE_EXPORTS so that Qt finds it before the C library's. Include it in one
// source file of a test program only.
#include <atomic>

#ifndef _WIN32
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#endif

namespace zolbrena::prova {

// The bare name of the file that cannot be read; null for none.
inline std::atomic<const char*> letturaNegata{nullptr};

} // namespace zolbrena::prova

#ifndef _WIN32
extern "C" int open64(const char* percorso, int modo, ...) {
    mode_t permessi = 0;
    if ((modo & O_CREAT) != 0 || (modo & O_TMPFILE) == O_TMPFILE) {
        va_list argomenti;
        va_start(argomenti, modo);
        permessi = va_arg(argomenti, mode_t);
        va_end(argomenti);
    }
    static const auto originale =
        reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open64"));
    const char* negato = zolbrena::prova::letturaNegata.load();
    if (negato && (modo & O_ACCMODE) == O_RDONLY) {
        const char* barra = std::strrchr(percorso, '/');
        if (std::strcmp(barra ? barra + 1 : percorso, negato) == 0) {
            errno = EIO;
            return -1;
        }
    }
    return originale(percorso, modo, permessi);
}
#endif
