#pragma once
// Follows language changes in tests: a window that counts the changes that
// reach it, and the event rounds that bring a change to every window.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Counts the language changes that reach a window.
class LanguageChangeCounter : public QWidget
{
public:
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

// The application passes a language change on to its windows by posting it
// again, so two rounds are needed.
inline void DeliverPostedEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
