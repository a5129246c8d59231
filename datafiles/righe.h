#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <vector>

namespace zolbrena {

// The first `quante` lines of `contenuto`, each without its CR LF or bare LF; a last line
// without its line end counts as a line.
std::vector<QByteArrayView> primeRighe(QByteArrayView contenuto, std::size_t quante);

} // namespace zolbrena
