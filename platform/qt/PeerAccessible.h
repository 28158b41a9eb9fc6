#pragma once

// What assistive technology (AT-SPI on Linux) sees of the host's peers.
// Qt's own interfaces would let a screen reader tick a radio button behind
// the model's back and would announce the dialogs as plain panels. Ours
// give the model's roles and states, and every action they offer is the
// click the learner would make, so it goes through the model's input path.

#include <QAccessibleWidget>

class QAbstractButton;

namespace platform {

class QtHost;

class PeerAccessible : public QAccessibleWidget {
public:
    explicit PeerAccessible(QAbstractButton& button);

    // Makes Qt ask `host` for the interfaces of its peers, until Uninstall.
    static void Install(const QtHost& host);
    static void Uninstall();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QAbstractButton& Button() const;
};

}  // namespace platform
