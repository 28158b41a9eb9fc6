#include "platform/qt/PaletteKeeper.h"

#include <QApplication>
#include <QEvent>

#include "platform/qt/Contrast.h"

namespace platform {

PaletteKeeper::PaletteKeeper()
{
    Adjust();
    qApp->installEventFilter(this);
}

bool PaletteKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        Adjust();
    return QObject::eventFilter(watched, event);
}

void PaletteKeeper::Adjust()
{
    const QPalette current = QApplication::palette();
    const QPalette adjusted = WithLegibleGrayedText(current);
    // Setting the palette reports a change again; an unchanged one is left be.
    if (adjusted != current)
        QApplication::setPalette(adjusted);
}

}  // namespace platform
