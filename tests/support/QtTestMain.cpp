// Test entry for units that need a Qt application object (timers, widgets,
// translators). Runs headless: the offscreen platform is forced when the
// environment does not name one.
#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

// Qt 5.15's offscreen platform never frees its screen. Holding the screen in a
// global keeps it reachable for the leak checker, so no suppression has to
// hide leaks of our own code that pass through the same Qt functions.
QScreen* volatile qtTestMainScreen = nullptr;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qtTestMainScreen = QGuiApplication::primaryScreen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
