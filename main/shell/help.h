#pragma once
// The help window: the user guide by topic, and the page about the program.

#include "window.h"

#include <QMenuBar>

class Форма26 : public tarvel::ToolWindow {
public:
    Форма26();

    // Shows the text of the topic selected in the list.
    void Подсказки();
    // The menu commands.
    void Помощь();
    void ОПрограмме();

    // The topic titles in list order, and the text of a title (the general
    // hint for a text that is no title).
    static const QStringList &topicTitles();
    static QString topicText(const QString &title);
    static QString generalHint();

    QMenuBar *menuBar() const { return m_menu; }

private:
    QMenuBar *m_menu = nullptr;
    QWidget *m_page = nullptr;
    QListWidget *m_list = nullptr;
    QGroupBox *m_help = nullptr;
    QGroupBox *m_about = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QAction *m_helpItem = nullptr;
    QAction *m_aboutItem = nullptr;
};
