#pragma once
// The main window: the program's one top-level window and the parent of every
// dialog. So far it only builds its form (the product's WndMain.ui) with the
// window style sheet.
#include <QMainWindow>

namespace Ui {
class WndMain;
}

class WndMain : public QMainWindow
{
    Q_OBJECT

public:
    WndMain(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WndMain() override;

private:
    Ui::WndMain* ui;
};
