#pragma once
// The pictures of the programs, one list per kind. Each kind becomes one
// resource list (resources/<Kind>.qrc) whose files lie under its folder; the
// resource path of a picture is ":" + prefix + "/" + folder + "/" + name.
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

struct Image
{
    QString name; // file name, e.g. "ValveH0_A.png"
    QSize size;
    // Draws into a transparent picture of the given size.
    std::function<void(QPainter& p, const QSize& size)> draw;
};

struct ImageKind
{
    QString qrcName; // resources/<qrcName>.qrc
    QString prefix;  // resource prefix, e.g. "/TImg"
    QString folder;  // folder below resources/, e.g. "Images"
    std::vector<Image> images;

    void Add(const QString& name, QSize size, std::function<void(QPainter& p, const QSize& size)> draw)
    {
        images.push_back({name, size, std::move(draw)});
    }
};

// Tab icons, the maker's mark, the pictures of the window style sheet (arrows,
// check boxes), the settings tiles and the measurements tab.
ImageKind WindowImages();
// The two gas-path charts, valve, fan and compressor buttons, view switches.
ImageKind DeviceChartImages();
// Symbols of the status line: supply pages, busy lamp, temperature, timer,
// device state, inspection mode, job pages and the shutdown button.
ImageKind StatusLineImages();
// Headers and buttons of the dialogs, battery, shutdown background, keyboard keys.
ImageKind DialogImages();
// National flags of the language choice.
ImageKind FlagImages();
