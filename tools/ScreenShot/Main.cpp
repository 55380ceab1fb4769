// Saves the whole screen of the display named by $DISPLAY (or -display) as a
// PNG file. On the virtual display of tools/run the screen is the board's
// 800 x 480 pixels, so the picture is the program's window as the operator
// would see it.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: ScreenShot FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "ScreenShot: no screen\n");
        return 1;
    }
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull() || !shot.save(args.at(1), "PNG")) {
        std::fprintf(stderr, "ScreenShot: cannot save %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
