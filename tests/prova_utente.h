#pragma once

// An ordinary user for the tests that need permission bits to stop the program, which they
// do not for root. POSIX only: on Windows a test that needs it is skipped with its reason.
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <unistd.h>
#include <vector>

namespace zolbrena::prova {

// For its lifetime the process acts as an ordinary user and group (nobody, nogroup), whom
// permission bits stop as they stop anyone but root; root's saved ids bring root back after.
// Without root, the process is such a user already.
class UtenteComune {
public:
    UtenteComune() : root_(geteuid() == 0) {
        if (root_) {
            gruppi_.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
            valido_ = getgroups(static_cast<int>(gruppi_.size()), gruppi_.data()) >= 0 &&
                      setgroups(0, nullptr) == 0 && setresgid(65534, 65534, 0) == 0 &&
                      setresuid(65534, 65534, 0) == 0;
        }
    }
    ~UtenteComune() {
        if (root_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 ||
                      setgroups(gruppi_.size(), gruppi_.data()) != 0)) {
            qFatal("root could not be restored: %s", std::strerror(errno));
        }
    }
    UtenteComune(const UtenteComune&) = delete;
    UtenteComune& operator=(const UtenteComune&) = delete;

    bool valido() const { return valido_; }

private:
    bool root_;
    bool valido_ = true;
    std::vector<gid_t> gruppi_;
};

} // namespace zolbrena::prova
#endif
