/*
 * Builds a dialog's top-level frame: a zero-margin vertical layout holding an optional menu bar
 * above a scroll area that wraps the client area. SetClientSize pins the client's minimum size,
 * and WholeSize adds the menu bar's height to it. ShowScrollBarsWhereShort compares that whole
 * size with the frame's actual size whenever either changes. Window-manager events (closing,
 * state, activation, moves, resizes, file drops) are handed to QtHost, which decides through the
 * model.
 */
#include "platform/qt/DialogFrame.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/qt/ClientArea.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/ScreenFit.h"

namespace platform {

DialogFrame::DialogFrame(QtHost& host, DialogFrame* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags),
      m_host(host),
      m_layout(new QVBoxLayout(this)),
      m_scroll(new QScrollArea(this)),
      m_client(new ClientArea(host, m_scroll))
{
    // With no margins or spacing, the frame's size is exactly the client plus the menu bar, which
    // is what WholeSize assumes.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area never takes the keyboard focus away from the controls.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The client area fills the frame when the frame is larger (a resizable
    // window) and scrolls when it is smaller.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(m_client);
    m_layout->addWidget(m_scroll);
}

void DialogFrame::SetClientSize(const QSize& size)
{
    // The minimum size stops the resizable scroll area from squeezing the client when the frame is
    // smaller; it scrolls instead.
    m_client->setMinimumSize(size);
    m_client->resize(size);
    ShowScrollBarsWhereShort();
}

QSize DialogFrame::WholeSize() const
{
    // The minimum size is read rather than the current size, because a resizable frame may have
    // stretched the client larger.
    const QSize client = m_client->minimumSize();
    return QSize(client.width(), client.height() + MenuBarHeight(client.width()));
}

QMargins DialogFrame::Decorations() const
{
    // frameGeometry includes the window manager's decorations and geometry does not. For example,
    // an outer left of 100 and an inner left of 104 give a left margin of 4.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QMenuBar& DialogFrame::AddMenuBar()
{
    // The bar is made once; later calls return the same bar. setMenuBar puts it above the scroll
    // area, outside the layout's items.
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_layout->setMenuBar(m_menuBar);
    }
    return *m_menuBar;
}

int DialogFrame::ScrollBarExtent() const
{
    // Passing the vertical bar lets the style answer for that very widget.
    return m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll->verticalScrollBar());
}

void DialogFrame::ShowScrollBarsWhereShort()
{
    // ScrollBarsFor is given the size needed, the size present and a bar's width.
    const ScrollBars bars = ScrollBarsFor(WholeSize(), size(), ScrollBarExtent());
    m_scroll->setHorizontalScrollBarPolicy(bars.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(bars.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

int DialogFrame::MenuBarHeight(int width) const
{
    if (!m_menuBar)
        return 0;
    // A non-positive answer means the bar gives no height for that width, so its size hint is
    // used.
    const int height = m_menuBar->heightForWidth(width);
    return height > 0 ? height : m_menuBar->sizeHint().height();
}

namespace {

// Only files of this machine can be opened.
bool AllLocalFiles(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    // An empty URL list is refused, because all_of alone would accept it.
    return !urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

}  // namespace

void DialogFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Without acceptance, the drag is refused over this frame.
    if (AllLocalFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void DialogFrame::dragMoveEvent(QDragMoveEvent* event)
{
    // Checked again on each move, so the cursor keeps showing whether a drop would be taken.
    if (AllLocalFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void DialogFrame::dropEvent(QDropEvent* event)
{
    if (!AllLocalFiles(*event->mimeData()))
        return;
    event->acceptProposedAction();
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths.append(url.toLocalFile());
    // The paths go to the host in the order the drag listed them.
    m_host.FilesDropped(*this, paths);
}

void DialogFrame::closeEvent(QCloseEvent* event)
{
    // The model ends the dialog (or not); Qt never closes it on its own.
    event->ignore();
    // With the event ignored, the frame stays open unless the host ends it through the model.
    m_host.CloseBoxPressed(*this);
}

void DialogFrame::changeEvent(QEvent* event)
{
    // The base handler runs first, and only then is the change reported.
    QWidget::changeEvent(event);
    // An activation change comes both on gaining and on losing activation; only gaining is
    // reported.
    if (event->type() == QEvent::WindowStateChange)
        m_host.FrameStateChanged(*this);
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_host.FrameActivated(*this);
}

void DialogFrame::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Every move is reported, so the host can update the dialog's rectangle in the model.
    m_host.FrameGeometryChanged(*this);
}

void DialogFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scroll bars are set for the new size before the geometry is reported.
    ShowScrollBarsWhereShort();
    m_host.FrameGeometryChanged(*this);
}

}  // namespace platform
