/*
 * Sizes and positions dialog frames inside the available area of their screen. SizeFrame gives the
 * client the model's size and fits the frame around it; PlaceFrame picks a position from the style
 * flags; MoveFrameInside keeps the decorated rectangle on the screen. Screen changes and first
 * showing queue a refit for later. ReportGeometry writes the client's on-screen rectangle back
 * into the model and guards itself against re-entry.
 */
#include "platform/qt/FramePlacer.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>

#include "platform/framework/Constants.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/ScreenFit.h"

namespace platform {

FramePlacer::FramePlacer(QtHost& host) : m_host(host)
{
    // Screens present at start are followed at once; added ones are followed too and refit every
    // frame.
    for (QScreen* screen : QGuiApplication::screens())
        FollowScreen(*screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        FollowScreen(*screen);
        RefitAllLater();
    });
    // When a screen goes, every frame is refit, since some may have been on it.
    connect(qApp, &QGuiApplication::screenRemoved, this, &FramePlacer::RefitAllLater);
}

void FramePlacer::SizeFrame(DialogFrame& frame, const Window& dialog)
{
    frame.SetClientSize(QSize(dialog.Rect().Width(), dialog.Rect().Height()));
    const QSize size = FittedSize(frame.WholeSize(), AreaFor(frame), DecorationsOf(frame), frame.ScrollBarExtent());
    // A resizable frame can still be resized by the user; any other gets a fixed size.
    if (dialog.Style() & WS_THICKFRAME)
        frame.resize(size);  // Resizable, but the controls stay where they are.
    else
        frame.setFixedSize(size);
}

void FramePlacer::PlaceFrame(DialogFrame& frame, Window& dialog)
{
    const DWORD style = dialog.Style();
    DialogFrame* owner = dialog.Owner() ? QtHost::FrameOf(*dialog.Owner()) : nullptr;
    const QMargins decorations = DecorationsOf(frame);
    if (style & DS_CENTER) {
        // The rectangle centred includes the decorations. For an area of 1920×1080, a 400×300
        // frame with decorations 4, 30, 4, 4 makes 408×334 at (756, 373), which puts the frame at
        // (760, 403).
        QRect outer(QPoint(), frame.size().grownBy(decorations));
        outer.moveCenter(AreaFor(frame).center());
        MoveFrameInside(frame, outer.topLeft() + QPoint(decorations.left(), decorations.top()));
    } else if (owner && !dialog.Run().modal && !(style & DS_ABSALIGN)) {
        // A modeless owned window opens with its frame at the owner's client
        // origin, moved by the template's offset.
        const BaseUnits units = m_host.FontFor(dialog.Font()).units;
        const RECT offset = dialog.DialogUnitRect();
        const QPoint origin = owner->Client().mapToGlobal(QPoint(0, 0));
        // Dialog units become pixels as x·units.x/4 and y·units.y/8. An offset of (10, 16) with
        // units of (8, 16) moves the frame by (20, 32).
        const QPoint outer = origin + QPoint(MulDiv(offset.left, units.x, 4), MulDiv(offset.top, units.y, 8));
        MoveFrameInside(frame, outer + QPoint(decorations.left(), decorations.top()));
    } else {
        // The model's rectangle gives the client's origin. The menu bar sits above the client, so
        // a top of 200 with a 24-pixel bar puts the frame at 176.
        const int menu = frame.MenuBarHeight(dialog.Rect().Width());
        MoveFrameInside(frame, QPoint(dialog.Rect().left, dialog.Rect().top - menu));
    }
}

void FramePlacer::MoveFrameInside(DialogFrame& frame, const QPoint& topLeft)
{
    const QMargins decorations = DecorationsOf(frame);
    const QPoint corner(decorations.left(), decorations.top());
    // The rectangle is fitted with its decorations, so the title bar also stays on the screen.
    const QRect outer(topLeft - corner, frame.size().grownBy(decorations));
    frame.setGeometry(QRect(FittedPosition(outer, AreaFor(frame)) + corner, frame.size()));
}

void FramePlacer::FitOnScreen(DialogFrame& frame)
{
    Window* dialog = m_host.ModelOf(&frame);
    // Hidden and minimised frames are skipped.
    if (!dialog || !frame.isVisible() || frame.isMinimized())
        return;
    const QSize size = FittedSize(frame.WholeSize(), AreaFor(frame), DecorationsOf(frame), frame.ScrollBarExtent());
    // The size is set only when it changes; the position is fitted in either case.
    if (size != frame.size()) {
        if (dialog->Style() & WS_THICKFRAME)
            frame.resize(size);
        else
            frame.setFixedSize(size);
    }
    MoveFrameInside(frame, frame.geometry().topLeft());
}

void FramePlacer::FitOnScreenLater(DialogFrame& frame)
{
    // The window manager tells the size of its decorations once the window
    // is shown; only then is the fit exact.
    QMetaObject::invokeMethod(
        this,
        [this, frame = QPointer<DialogFrame>(&frame)] {
            if (frame)
                FitOnScreen(*frame);
        },
        Qt::QueuedConnection);
}

void FramePlacer::FollowScreen(QScreen& screen)
{
    // A change of the output's scale shows as a change of its size in
    // logical pixels.
    for (auto changed : {&QScreen::geometryChanged, &QScreen::availableGeometryChanged})
        connect(&screen, changed, this, &FramePlacer::RefitAllLater);
    connect(&screen, &QScreen::logicalDotsPerInchChanged, this, &FramePlacer::RefitAllLater);
}

void FramePlacer::RefitAllLater()
{
    for (Window* window : QtHost::LiveTopLevelWindows())
        if (DialogFrame* frame = QtHost::FrameOf(*window))
            FitOnScreenLater(*frame);
}

QRect FramePlacer::AreaFor(const DialogFrame& frame)
{
    const auto* owner = dynamic_cast<const DialogFrame*>(frame.parentWidget());
    // A shown frame uses its own screen. A hidden owned frame uses its owner's screen, where it is
    // expected to appear.
    const QScreen* screen = frame.isVisible() ? frame.screen() : owner ? owner->screen() : frame.screen();
    // Without any screen, a 1024×768 area is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins FramePlacer::DecorationsOf(const DialogFrame& frame)
{
    const WindowFrame kind =
        (frame.windowFlags() & Qt::FramelessWindowHint) ? WindowFrame::Frameless : WindowFrame::Decorated;
    // Before a window is shown, its owner's decorations are the best guess.
    if (!frame.isVisible())
        if (const auto* owner = dynamic_cast<const DialogFrame*>(frame.parentWidget()); owner && owner->isVisible())
            return DecorationsToAllow(owner->Decorations(), kind);
    return DecorationsToAllow(frame.Decorations(), kind);
}

void FramePlacer::ReportGeometry(DialogFrame& frame)
{
    Window* dialog = m_host.ModelOf(&frame);
    // The flag stops a report from starting another one while SetRect runs.
    if (!dialog || !frame.isVisible() || m_reportingGeometry)
        return;
    const QPoint origin = frame.Client().mapToGlobal(QPoint(0, 0));
    const QSize size = frame.Client().size();
    QScopedValueRollback<bool> reporting(m_reportingGeometry, true);
    // The right and bottom edges lie just past the client: an origin of (100, 50) and a size of
    // 300×200 give {100, 50, 400, 250}.
    dialog->SetRect(RECT{origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height()});
}

}  // namespace platform
