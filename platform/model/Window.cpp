/*
 * Holds one window's state and its place among parent, children and owner. Each setter compares
 * the new value with the stored one, returns early when they match, and otherwise stores it and
 * calls Notify. Notify passes the Change to the host only while the window has a peer and is not
 * destroyed. SetVisible and SetEnabled keep the flags and the WS_VISIBLE/WS_DISABLED style bits in
 * step, and also move the focus held in the top-level window's m_focusedChild. DestroyWindow uses
 * MarkTreeDestroyed to detach wrappers across the whole tree.
 */
#include "platform/model/Window.h"

#include <algorithm>
#include <cctype>

#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Host.h"
#include "platform/model/ModalRun.h"
#include "platform/model/Menu.h"
#include "platform/model/TopLevelWindows.h"

namespace platform {

Window::Window(WindowClass windowClass, int id, DWORD style, DWORD exStyle, std::string text)
    : m_class(windowClass), m_id(id), m_style(style), m_exStyle(exStyle), m_text(std::move(text)),
      m_visible(style & WS_VISIBLE), m_enabled(!(style & WS_DISABLED))
{
}

Window::~Window() = default;

void Window::SetStyle(DWORD style)
{
    // An equal value triggers no host notification.
    if (style == m_style)
        return;
    m_style = style;
    Notify(Change::Style);
}

void Window::SetExStyle(DWORD exStyle)
{
    if (exStyle == m_exStyle)
        return;
    m_exStyle = exStyle;
    Notify(Change::Style);
}

void Window::SetShowsWholeText(bool shows)
{
    if (shows == m_showsWholeText)
        return;
    m_showsWholeText = shows;
    Notify(Change::Style);
}

bool Window::IsPushButton() const
{
    const DWORD kind = m_style & BS_TYPEMASK;
    return m_class == WindowClass::Button && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
}

bool Window::IsDefaultPushButton() const
{
    return m_class == WindowClass::Button && (m_style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool Window::IsRadioButton() const
{
    const DWORD kind = m_style & BS_TYPEMASK;
    return m_class == WindowClass::Button && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

bool Window::IsAutoRadioButton() const
{
    return m_class == WindowClass::Button && (m_style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool Window::IsCheckable() const
{
    const DWORD kind = m_style & BS_TYPEMASK;
    return IsRadioButton() || (m_class == WindowClass::Button && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX));
}

bool Window::IsGroupBox() const
{
    return m_class == WindowClass::Button && (m_style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Window::IsStaticLike() const
{
    return m_class == WindowClass::Static || IsGroupBox();
}

bool Window::TakesCharacters() const
{
    return m_class == WindowClass::Edit;
}

char Window::Mnemonic() const
{
    if (m_class == WindowClass::Edit || m_class == WindowClass::Dialog)
        return 0;
    if (m_class == WindowClass::Static && (m_style & SS_NOPREFIX))
        return 0;
    // Statics whose type bits differ from SS_LEFT show no mnemonic.
    if (m_class == WindowClass::Static && (m_style & SS_TYPEMASK) != SS_LEFT)
        return 0;
    if (m_class == WindowClass::Button && (m_style & BS_NOPREFIX))
        return 0;
    // The loop stops one short of the end, so a trailing '&' is ignored. For example, "R&&D &Go"
    // skips the doubled ampersand and yields 'g'.
    for (std::size_t i = 0; i + 1 < m_text.size(); ++i) {
        if (m_text[i] != '&')
            continue;
        if (m_text[i + 1] == '&') {
            ++i;  // "&&" is a literal ampersand.
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[i + 1])));
    }
    return 0;
}

void Window::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Notify(Change::Text);
}

bool Window::IsShown() const
{
    // Walks up the parent chain; one hidden ancestor hides the whole subtree.
    for (const Window* w = this; w; w = w->m_parent)
        if (!w->m_visible)
            return false;
    return true;
}

void Window::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Activation is handed on before the style changes, based on ownership and the activation
    // stamps.
    if (!visible && GetActiveWindow() == this)
        SetActiveWindow(NextActiveWindow(*this));
    if (visible)
        m_style |= WS_VISIBLE;
    else
        m_style &= ~WS_VISIBLE;
    // As on Windows, a control hidden while it holds its dialog's focus
    // gives it to the dialog's first tab stop.
    Window& top = TopLevel();
    // The top-level window itself never counts as its own focused child. FirstTabStop may give
    // null, which leaves no control focused.
    const bool losesFocus = !visible && &top != this && top.FocusedChild() == this;
    if (losesFocus)
        top.SetFocusedChild(FirstTabStop(top));
    // The host hears of the hiding before the focus change.
    Notify(Change::Visible);
    if (losesFocus)
        Notify(Change::Focus);
}

void Window::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_style &= ~WS_DISABLED;
    else
        m_style |= WS_DISABLED;
    // As on Windows, a control that is disabled while it holds the focus
    // loses it, and no control of its window has the focus until one takes it.
    Window& top = TopLevel();
    const bool losesFocus = !enabled && &top != this && top.FocusedChild() == this;
    if (losesFocus)
        top.SetFocusedChild(nullptr);
    Notify(Change::Enabled);
    if (losesFocus)
        Notify(Change::Focus);
}

void Window::SetCheck(UINT check)
{
    // An automatic radio button is a tab stop exactly while it is checked,
    // so that Tab reaches a group of them at its selected button.
    if (IsAutoRadioButton())
        SetStyle(check == BST_CHECKED ? (m_style | WS_TABSTOP) : (m_style & ~WS_TABSTOP));
    if (check == m_check)
        return;
    m_check = check;
    Notify(Change::Check);
}

void Window::SetMinimized(bool minimized)
{
    if (minimized == m_minimized)
        return;
    m_minimized = minimized;
    // As on Windows, the windows it owns hide while it is minimized and come
    // back as it is restored.
    for (Window* owned : m_owned) {
        // Only windows visible at minimizing are flagged, so an owned window that was already
        // hidden stays hidden after restoring.
        if (minimized && owned->IsVisibleFlag()) {
            owned->m_hiddenWithOwner = true;
            owned->SetVisible(false);
        } else if (!minimized && owned->m_hiddenWithOwner) {
            owned->m_hiddenWithOwner = false;
            owned->SetVisible(true);
        }
    }
    // Restored, a dialog starts again from its first tab stop, as under Wine.
    if (!minimized)
        if (Window* first = FirstTabStop(*this))
            m_focusedChild = first;
    if (m_systemMenu) {
        // While minimized, Restore is enabled and Minimize grayed; restoring reverses both.
        m_systemMenu->EnableItem(SC_RESTORE, MF_BYCOMMAND | (minimized ? MF_ENABLED : MF_GRAYED));
        m_systemMenu->EnableItem(SC_MINIMIZE, MF_BYCOMMAND | (minimized ? MF_GRAYED : MF_ENABLED));
    }
    Notify(Change::Minimized);
}

void Window::SetRect(const RECT& rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    Notify(Change::Geometry);
}

Window& Window::TopLevel()
{
    Window* w = this;
    while (w->m_parent)
        w = w->m_parent;
    return *w;
}

Window& Window::AddChild(std::unique_ptr<Window> child)
{
    // The child's previous parent, if any, is not updated.
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

Window* Window::ChildById(int id) const
{
    for (const auto& child : m_children)
        if (child->m_id == id)
            return child.get();
    return nullptr;
}

void Window::SetOwner(Window* owner)
{
    // Leaving the old owner's list first keeps a window in at most one owner's list; a null owner
    // just detaches it.
    if (m_owner)
        m_owner->m_owned.erase(std::remove(m_owner->m_owned.begin(), m_owner->m_owned.end(), this),
                               m_owner->m_owned.end());
    m_owner = owner;
    if (owner)
        owner->m_owned.push_back(this);
}

void Window::SetMenuBar(std::unique_ptr<Menu> menu)
{
    m_menuBar = std::move(menu);
    if (m_menuBar)
        m_menuBar->SetShownBy(this);
    Notify(Change::MenuBar);
}

void Window::SetSystemMenu(std::unique_ptr<Menu> menu)
{
    m_systemMenu = std::move(menu);
    if (m_systemMenu)
        m_systemMenu->SetShownBy(this);
    Notify(Change::SystemMenu);
}

void Window::MenuChanged(const Menu& menu)
{
    // Any menu other than the system menu is reported as the menu bar.
    Notify(&menu == m_systemMenu.get() ? Change::SystemMenu : Change::MenuBar);
}

HICON Window::SetIcon(WPARAM size, HICON icon)
{
    // ICON_SMALL selects the small slot and any other size the big one. The previous icon is
    // returned, or null if none was set, and the host is notified even when the icon is the same.
    HICON& slot = size == ICON_SMALL ? m_smallIcon : m_bigIcon;
    HICON previous = slot;
    slot = icon;
    Notify(Change::Icon);
    return previous;
}

void Window::Attach(CWnd& wrapper)
{
    // The link goes both ways, so the wrapper reaches the window through m_hWnd.
    m_wrapper = &wrapper;
    wrapper.m_hWnd = this;
}

void Window::Detach()
{
    // Clearing the wrapper's handle leaves it no pointer to a window that may be freed.
    if (m_wrapper)
        m_wrapper->m_hWnd = nullptr;
    m_wrapper = nullptr;
}

CWnd& Window::WrapperForCaller()
{
    if (m_wrapper)
        return *m_wrapper;
    // Made once and reused, so repeated calls give the same object; it is unused while a wrapper
    // is attached.
    if (!m_callerWrapper) {
        m_callerWrapper = std::make_unique<CWnd>();
        m_callerWrapper->m_hWnd = this;
    }
    return *m_callerWrapper;
}

void Window::Notify(Change change)
{
    // Once the window is destroyed, changes reach no host.
    if (!m_destroyed && m_peer)
        CurrentHost().WindowChanged(*this, change);
}

void Window::MarkTreeDestroyed()
{
    // Children are marked recursively. Owned windows are separate trees and are handled by
    // DestroyWindow.
    m_destroyed = true;
    Detach();
    for (const auto& child : m_children)
        child->MarkTreeDestroyed();
}

}  // namespace platform
