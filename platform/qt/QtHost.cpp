#include "platform/qt/QtHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "platform/qt/ClientArea.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ModelCheckedButton.h"
#include "platform/qt/PeerAccessible.h"
#include "platform/qt/PushLikeButton.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

Qt::WindowFlags FrameFlags(const Window& dialog, bool owned)
{
    const DWORD style = dialog.Style();
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// The program's pictures are its logo; they have no text to be read by.
const char kPictureName[] = "Wordloom logo";

bool Encloses(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The innermost group box that the template puts around the control, or nullptr.
const Window* GroupOf(const Window& control)
{
    const Window* group = nullptr;
    for (const auto& box : control.Parent()->Children())
        if (box.get() != &control && box->IsGroupBox() && Encloses(box->DialogUnitRect(), control.DialogUnitRect()) &&
            (!group || Encloses(group->DialogUnitRect(), box->DialogUnitRect())))
            group = box.get();
    return group;
}

}  // namespace

QtHost::QtHost()
{
    QApplication::setQuitOnLastWindowClosed(false);
    PeerAccessible::Install(*this);
    // Qt 6.4's Wayland client asks for the activation of the focus window
    // whenever the focus moves between its controls: three requests each
    // time a database opens. One that the compositor handles after another
    // window has mapped flags the main window as wanting attention (sway's
    // red title bar). The window manager activates the windows we map, and
    // ReturnToModalWindow asks where it must, so that listener goes. It is
    // the one listener that the Wayland client connects with the application
    // itself as its receiver (input methods do not listen to this signal); a
    // listener of any other receiver stays.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
}

QtHost::~QtHost()
{
    PeerAccessible::Uninstall();
    for (Window* window : TopLevelWindows()) {
        if (QWidget* frame = PeerOf(*window); frame && m_models.contains(frame)) {
            Forget(*window);
            window->SetPeer(nullptr);
            delete frame;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* QtHost::PeerOf(const Window& window)
{
    return static_cast<QWidget*>(window.Peer());
}

Window* QtHost::ModelOf(const QObject* peer) const
{
    return m_models.value(peer, nullptr);
}

void QtHost::DialogPainted(Window&) {}

// ---------------------------------------------------------------------------
// Peers

void QtHost::WindowCreated(Window& window)
{
    DialogFrame* owner = window.Owner() ? FrameOf(*window.Owner()) : nullptr;
    auto* frame = new DialogFrame(*this, owner, FrameFlags(window, owner != nullptr));
    ClientArea& client = frame->Client();
    client.setFont(FontFor(window.Font()).font);
    window.SetPeer(frame);
    Remember(*frame, window);
    Remember(client, window);
    // Keys reach the frame itself when no control holds Qt's focus.
    frame->installEventFilter(this);
    client.installEventFilter(this);

    std::vector<QWidget*> groupBoxes;
    for (const auto& child : window.Children()) {
        QWidget* widget = CreateControl(*child, client);
        if (child->IsGroupBox())
            groupBoxes.push_back(widget);
    }
    // A group box frames the controls drawn over it, so it lies beneath them.
    for (QWidget* box : groupBoxes)
        box->lower();
    for (const auto& child : window.Children())
        DescribeControl(*child);

    MirrorMenuBar(window);
    MirrorText(window);
    MirrorIcon(window);
    MirrorEnabled(window);
    m_framePlacer.SizeFrame(*frame, window);
}

QWidget* QtHost::CreateControl(Window& control, ClientArea& client)
{
    QWidget* widget = nullptr;
    const DWORD style = control.Style();
    switch (control.Class()) {
    case WindowClass::Button:
        widget = CreateButton(control, client);
        break;
    case WindowClass::Static: {
        auto* label = new QLabel(&client);
        label->setTextFormat(Qt::PlainText);
        // Left in absolute terms: a right-to-left text keeps the layout.
        label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
        if (IsImageStatic(control)) {
            const QPixmap image = (style & SS_TYPEMASK) == SS_ICON
                                      ? IconPixmap(FindIcon(control.ImageId()), IconSize)
                                      : (FindBitmap(control.ImageId()) ? PixmapFrom(FindBitmap(control.ImageId())->image)
                                                                       : QPixmap());
            label->setPixmap(image);
        } else {
            label->setWordWrap((style & SS_TYPEMASK) == SS_LEFT);
        }
        widget = label;
        break;
    }
    case WindowClass::Edit:
        if (style & ES_MULTILINE) {
            auto* edit = new QPlainTextEdit(&client);
            // Without horizontal scrolling a multi-line edit wraps its lines.
            const bool wraps = !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
            edit->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            widget = edit;
        } else {
            widget = new QLineEdit(&client);
        }
        break;
    case WindowClass::Dialog:
        widget = new QWidget(&client);
        break;
    }
    control.SetPeer(widget);
    Remember(*widget, control);
    widget->installEventFilter(this);
    MirrorStyle(control);
    MirrorText(control);
    MirrorCheck(control);
    MirrorEnabled(control);
    MirrorGeometry(control);
    widget->setVisible(control.IsVisibleFlag());
    return widget;
}

QWidget* QtHost::CreateButton(Window& control, ClientArea& client)
{
    const DWORD style = control.Style();
    const DWORD kind = style & BS_TYPEMASK;
    if (kind == BS_GROUPBOX)
        return new GroupBox(&client);

    QAbstractButton* button = nullptr;
    const bool pushLike = style & BS_PUSHLIKE;
    if (control.IsRadioButton() && !pushLike) {
        auto* radio = new ModelCheckedButton<QRadioButton>(&client);
        radio->setAutoExclusive(false);  // The model keeps the group exclusive.
        button = radio;
    } else if (control.IsCheckable() && !pushLike) {
        button = new ModelCheckedButton<QCheckBox>(&client);
    } else if (control.IsCheckable()) {
        button = new PushLikeButton(&client);
    } else {
        button = new QPushButton(&client);
    }
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        if (Window* model = ModelOf(button))
            Click(*model);
    });
    return button;
}

void QtHost::DescribeControl(const Window& control)
{
    QWidget* peer = PeerOf(control);
    if (IsImageStatic(control))
        peer->setAccessibleName(QString::fromLatin1(kPictureName));
    const Window* group = GroupOf(control);
    if (!group)
        return;
    // A screen reader cannot see the frame around a control, so the
    // group's title is read with it; an edit has no text of its own to be
    // named by, so it takes the title as its name.
    const QString title = WithoutMnemonic(FromBytes(group->Text()));
    if (control.Class() == WindowClass::Edit)
        peer->setAccessibleName(title);
    else
        peer->setAccessibleDescription(title);
}

void QtHost::Remember(const QObject& peer, Window& window)
{
    m_models.insert(&peer, &window);
}

void QtHost::Forget(Window& window)
{
    if (QWidget* peer = PeerOf(window)) {
        m_models.remove(peer);
        if (DialogFrame* frame = FrameOf(window))
            m_models.remove(&frame->Client());
    }
    for (const auto& child : window.Children()) {
        Forget(*child);
        child->SetPeer(nullptr);
    }
}

void QtHost::WindowDestroyed(Window& window)
{
    QWidget* peer = PeerOf(window);
    if (!peer || !m_models.contains(peer))
        return;
    m_modalRuns.WindowDestroyed(window);
    Forget(window);
    // The widget may be in the middle of reporting the input that destroyed
    // its window; it goes once control is back in the event loop.
    peer->hide();
    peer->deleteLater();
}

DialogFrame* QtHost::FrameOf(const Window& dialog)
{
    return dialog.Class() == WindowClass::Dialog ? static_cast<DialogFrame*>(PeerOf(dialog)) : nullptr;
}

bool QtHost::IsImageStatic(const Window& control)
{
    const DWORD kind = control.Style() & SS_TYPEMASK;
    return control.Class() == WindowClass::Static && (kind == SS_ICON || kind == SS_BITMAP);
}

std::vector<Window*> QtHost::LiveTopLevelWindows()
{
    std::vector<Window*> live;
    for (Window* window : TopLevelWindows())
        if (!window->IsDestroyed())
            live.push_back(window);
    return live;
}

const QtHost::DialogFontInfo& QtHost::FontFor(const FontSpec& spec)
{
    const FontKey key{spec.faceName ? spec.faceName : "", spec.pointSize, spec.weight, spec.italic};
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        const QFont font = DialogFont(spec);
        found = m_fonts.emplace(key, DialogFontInfo{font, MeasureBaseUnits(font)}).first;
    }
    return found->second;
}


// ---------------------------------------------------------------------------
// Runs and the desktop's own dialogs

void QtHost::RunModalLoop(Window& dialog)
{
    m_modalRuns.RunModalLoop(dialog);
}

void QtHost::EndModalLoop(Window& dialog)
{
    m_modalRuns.EndModalLoop(dialog);
}

void QtHost::RunMessageLoop()
{
    m_modalRuns.RunMessageLoop();
}

int QtHost::ShowMessageBox(const MessageBoxRequest& request)
{
    return m_desktopDialogs.ShowMessageBox(request);
}

std::optional<std::string> QtHost::ShowFileDialog(Window* owner, const FileDialogRequest& request)
{
    return m_desktopDialogs.ShowFileDialog(owner, request);
}

// ---------------------------------------------------------------------------
// Facts of the screen

BaseUnits QtHost::DialogBaseUnits(const FontSpec& font)
{
    return FontFor(font).units;
}

int QtHost::SystemMetric(int index)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 0;
    default:
        return 0;
    }
}

RECT QtHost::WorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void QtHost::DrawIcon(Window& window, int x, int y, HICON icon)
{
    // Icons are drawn only as part of painting the window they belong to.
    if (m_painter && m_paintedDialog == &window.TopLevel())
        m_painter->drawPixmap(x, y, IconPixmap(icon, IconSize));
}

void QtHost::Beep()
{
    QApplication::beep();
}


}  // namespace platform
