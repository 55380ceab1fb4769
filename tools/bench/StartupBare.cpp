// The bare Qt program that StartupBench compares the main window with: no
// project code, a frameless 800 x 480 main window holding WIDGETS widgets
// (plain visible labels, the window and its central widget included) in the
// same font: as many as the main window shows at its first frame, or as many
// as it builds. Prints "painted" once its first paint is done, then ends.
//
//   StartupBare WIDGETS FONT-FAMILY PIXELS
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Queued: runs once the whole tree of this paint has been drawn.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const int widgets = std::atoi(argv[1]);
    QApplication app(argc, argv);
    QFont font(QString::fromLocal8Bit(argv[2]));
    font.setPixelSize(std::atoi(argv[3]));
    QApplication::setFont(font);
    FirstPaint watch;
    QMainWindow window(nullptr, Qt::FramelessWindowHint);
    window.installEventFilter(&watch);
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    // The window and its central widget count as two.
    for (int i = 0; i < widgets - 2; ++i)
        grid->addWidget(new QLabel(QString::number(i)), i / 20, i % 20);
    window.setCentralWidget(central);
    window.resize(800, 480);
    window.show();
    return app.exec();
}
