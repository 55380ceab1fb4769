#pragma once
// Fixture of the dialog tests: the pictures and the application font as the
// program has them, a plain widget as the dialogs' parent in place of the
// main window, and dialog seconds of 1 ms so that time-outs run out at once.
// The settings a test changes are restored after it.
#include "DlgFrame.h"
#include "OpenDialog.h"
#include "Resources.h"
#include "Settings.h"
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

class DialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitResources();
        QApplication::setFont(ApplicationFont());
        SetDlgParent(&parent);
        SetDlgSecond(1);
        savedSettings = settings;
    }
    void TearDown() override
    {
        settings = savedSettings;
        SetDlgParent(nullptr);
        SetDlgSecond(0);
    }

    QWidget parent;
    Settings savedSettings;
};

// Whether a label shows the picture of the file at path.
inline bool SamePicture(const QLabel* label, const char* path)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    return !shown.isNull() && shown.toImage() == QPixmap(QString::fromLatin1(path)).toImage();
}
