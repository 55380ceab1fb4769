#pragma once
// A picture on a widget's background, under its children, centred in its
// contents rectangle: what a style sheet's "image" rule draws, decoded once.
// A style sheet decodes its image anew each time it styles the widget again,
// which it does whenever a style sheet above the widget changes.
#include <QString>

class QWidget;

// Shows the picture file (a resource path) on widget from its next paint on;
// the file is decoded at that paint, not before. Showing the file already
// shown does nothing; a file shown before is taken from Qt's pixmap cache,
// not decoded again.
void ShowBackgroundPicture(QWidget* widget, const QString& file);

// The file shown on widget; empty when it shows none.
QString BackgroundPicture(const QWidget* widget);
