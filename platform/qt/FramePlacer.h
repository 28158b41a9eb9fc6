#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QPoint;
class QScreen;

namespace platform {

class DialogFrame;
class QtHost;
class Window;

// Places and sizes the dialogs' frames so that each fits the work area of
// its screen, refits them when a screen changes, and reports where the
// window manager put them back to the model.
class FramePlacer : public QObject {
public:
    explicit FramePlacer(QtHost& host);
    FramePlacer(const FramePlacer&) = delete;
    FramePlacer& operator=(const FramePlacer&) = delete;

    void SizeFrame(DialogFrame& frame, const Window& dialog);
    void PlaceFrame(DialogFrame& frame, Window& dialog);
    // Puts the frame's top-left (without decorations) at `topLeft`, or as
    // near as keeps the whole window inside the work area.
    void MoveFrameInside(DialogFrame& frame, const QPoint& topLeft);
    // Makes a shown frame as large as the work area allows and moves it
    // inside, now or once the events under way are done.
    void FitOnScreen(DialogFrame& frame);
    void FitOnScreenLater(DialogFrame& frame);
    // Tells the model where the frame's client area is now.
    void ReportGeometry(DialogFrame& frame);
    // True while ReportGeometry changes the model, whose change must not
    // move the frame back.
    bool IsReportingGeometry() const { return m_reportingGeometry; }

private:
    // Refits every window when a screen changes its size or scale, or
    // comes or goes.
    void FollowScreen(QScreen& screen);
    void RefitAllLater();
    static QRect AreaFor(const DialogFrame& frame);
    static QMargins DecorationsOf(const DialogFrame& frame);

    QtHost& m_host;
    bool m_reportingGeometry = false;
};

}  // namespace platform
