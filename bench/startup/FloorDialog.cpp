// The floor for the start-up benchmark: the least a Qt 6 program can do to
// show a dialog, a QDialog with a QLabel, built the same way as the program.
// At its first paint it prints the wall-clock time and ends, as the probe
// does for the program.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <ctime>

namespace {

class FloorDialog : public QDialog {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("painted at: %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FloorDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Please open a vocab list or database from the File Menu.")));
    dialog.setWindowTitle(QStringLiteral("Floor"));
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
