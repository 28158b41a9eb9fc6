#pragma once

// The Qt peer of a group box, drawn as the desktop the model stands for
// draws one: a frame whose top line runs at half the title's height, with
// the title set into that line. The controls the template puts inside are
// its siblings, drawn over it; the box itself takes no input and paints no
// background of its own.

#include <QString>
#include <QWidget>

namespace platform {

class GroupBox : public QWidget {
public:
    explicit GroupBox(QWidget* parent);

    // The title as the template gives it: '&' marks a mnemonic, "&&" is one '&'.
    void SetTitle(const QString& title);
    const QString& Title() const { return m_title; }

    // Where the frame's lines run, in the box's own coordinates.
    QRect FrameRect() const;
    // The room the title takes out of the top line.
    QRect TitleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

}  // namespace platform
