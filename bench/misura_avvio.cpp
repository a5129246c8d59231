// Loaded into both programs of the start-up benchmark through QT_QPA_GENERIC_PLUGINS, so
// neither program carries code for it: once the first window has been exposed and
// painted, writes the monotonic clock in nanoseconds to standard output and ends the
// process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class Misura : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (!visto_ && evento->type() == QEvent::Expose) {
            const auto* finestra = qobject_cast<QWindow*>(oggetto);
            if (finestra && finestra->isExposed()) {
                visto_ = true;
                // Queued: runs after the expose has been handled, i.e. after the paint.
                QMetaObject::invokeMethod(this, &Misura::riporta, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void riporta() {
        // steady_clock is the monotonic clock, shared with the benchmark's process.
        const auto adesso = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        std::printf("%lld\n", static_cast<long long>(adesso.count()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool visto_ = false;
};

} // namespace

class PluginMisura : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "misura_avvio.json")

public:
    QObject* create(const QString&, const QString&) override {
        auto* misura = new Misura;
        QCoreApplication::instance()->installEventFilter(misura);
        return misura;
    }
};

#include "misura_avvio.moc"
