#pragma once

#include <cstddef>
#include <vector>

#include <QWidget>

#include "platform/windows/desktop/help_file.h"
#include "platform/windows/help.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace windows {

/// One topic of a help file, beside the list of them all.
class HelpViewer : public QWidget {
public:
    HelpViewer();

    void Open(HelpFile newFile);
    /// Shows the contents when the file lacks the context, and answers false.
    bool Show(std::optional<int> context);
    void SetContents(int context);
    HelpLocation Location() const { return {file.path, shownContext}; }

private:
    void Visit(int topic);
    void GoBack();
    void GoForward();
    void Display(int topic);
    void ListTopics();
    /// In the list, where the search has left it there.
    void MarkShown();
    /// Wide enough for the file's longest title, unless that would crowd out the topic.
    void FitList();

    QPushButton* back;
    QPushButton* forward;
    QLineEdit* search;
    QListWidget* list;
    QTextBrowser* text;
    QSplitter* panes;

    HelpFile file;
    int contents = 0;
    int shownContext = 0;
    /// The topics visited, in order; Back and Forward move within it.
    std::vector<int> history;
    /// Where in the history the topic on show is.
    std::size_t place = 0;
};

}  // namespace windows
