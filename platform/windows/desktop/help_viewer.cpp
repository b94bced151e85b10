#include "platform/windows/desktop/help_viewer.h"

#include <algorithm>

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace windows {
namespace {

constexpr QSize kSizeInLines(60, 34);
constexpr int kListWidthInLines = 15;
/// However small the window is made, or the panes are dragged: room for a word in the search, a
/// few titles and a few lines of the topic.
constexpr int kLeastSearchInLines = 8;
constexpr QSize kLeastListInLines(8, 4);
/// Within the topic's own margin of a line on each side.
constexpr QSize kLeastTopicInLines(18, 6);
/// Of the window, at most, for a list of long titles.
constexpr qreal kWidestList = 0.45;
constexpr qreal kMostOfTheScreen = 0.9;
constexpr int kTopicRole = Qt::UserRole;
constexpr int kTableLine = 1;

/// Markdown comes out with its headings and paragraphs pressed together.
void SpaceParagraphs(QTextDocument& document, int gap) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (cursor.currentTable() || block.blockFormat().nonBreakableLines()) continue;
        QTextBlockFormat format = block.blockFormat();
        const bool isSubheading = format.headingLevel() > 0 && block != document.begin();
        format.setTopMargin(isSubheading ? 2 * gap : 0);
        format.setBottomMargin(block.textList() ? gap / 2 : gap);
        cursor.setBlockFormat(format);
    }
}

bool IsEmpty(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed().isEmpty();
}

/// A table without titles is written with an empty first row, which is left out. The toolkit
/// draws each cell in a box of its own; this draws single lines between them.
void TidyTables(QTextDocument& document, const QPalette& palette, int gap) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        bool untitled = table->rows() > 1;
        for (int column = 0; column < table->columns(); ++column) {
            untitled = untitled && IsEmpty(table->cellAt(0, column));
        }
        if (untitled) {
            table->removeRows(0, 1);
            format.setHeaderRowCount(0);
        }
        format.setBorderCollapse(true);
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(gap / 2);
        // The collapsed lines' outer edge is laid beyond the table's width: a table that wraps its
        // cells to the page's width would otherwise want a horizontal scroll bar for that line.
        format.setRightMargin(-kTableLine);
        table->setFormat(format);
        QTextTableCellFormat line;
        line.setBorder(kTableLine);
        line.setBorderBrush(palette.mid());
        line.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                table->cellAt(row, column).setFormat(line);
            }
        }
    }
}

}  // namespace

HelpViewer::HelpViewer()
    : back(new QPushButton("&Back")),
      forward(new QPushButton("&Forward")),
      search(new QLineEdit),
      list(new QListWidget),
      text(new QTextBrowser),
      panes(new QSplitter) {
    const int line = fontMetrics().height();
    auto* home = new QPushButton("&Contents");
    search->setPlaceholderText("Search");
    search->setClearButtonEnabled(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setOpenLinks(false);
    text->document()->setDocumentMargin(line);

    auto* tools = new QHBoxLayout;
    tools->addWidget(search, 1);
    tools->addWidget(home);
    tools->addWidget(back);
    tools->addWidget(forward);
    panes->addWidget(list);
    panes->addWidget(text);
    panes->setStretchFactor(1, 1);
    panes->setChildrenCollapsible(false);
    search->setMinimumWidth(kLeastSearchInLines * line);
    list->setMinimumSize(kLeastListInLines * line);
    text->setMinimumSize(kLeastTopicInLines * line);
    panes->setSizes({kListWidthInLines * line, (kSizeInLines.width() - kListWidthInLines) * line});
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(tools);
    whole->addWidget(panes, 1);
    resize(
        (kSizeInLines * line).boundedTo(screen()->availableGeometry().size() * kMostOfTheScreen));
    text->setFocus();

    new QShortcut(QKeySequence::Cancel, this, [this] { close(); });
    new QShortcut(QKeySequence::Back, this, [this] { GoBack(); });
    new QShortcut(QKeySequence::Forward, this, [this] { GoForward(); });
    new QShortcut(QKeySequence::Find, this, [this] { search->setFocus(); });
    // Shift+F10 opens the menu of the search or the topic at its caret, as the menu key does.
    new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this, [this] {
        QWidget* focused = focusWidget();
        if (!focused) return;
        const QPoint caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent asked(QContextMenuEvent::Keyboard, caret, focused->mapToGlobal(caret));
        QCoreApplication::sendEvent(focused, &asked);
    });
    connect(home, &QPushButton::clicked, this, [this] { Visit(contents); });
    connect(back, &QPushButton::clicked, this, &HelpViewer::GoBack);
    connect(forward, &QPushButton::clicked, this, &HelpViewer::GoForward);
    connect(search, &QLineEdit::textChanged, this, &HelpViewer::ListTopics);
    connect(search, &QLineEdit::returnPressed, this, [this] { list->setCurrentRow(0); });
    connect(list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        if (item) Visit(item->data(kTopicRole).toInt());
    });
    connect(text, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (const auto topic = file.Find(link.fragment().toInt())) Visit(*topic);
    });
}

void HelpViewer::Open(HelpFile newFile) {
    file = std::move(newFile);
    contents = 0;
    history.clear();
    place = 0;
    const QString& title = file.topics.front().title;
    setWindowTitle(title.endsWith("Help") ? title : title + " - Help");
    search->clear();
    ListTopics();
    FitList();
}

void HelpViewer::FitList() {
    const int whole = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                      list->verticalScrollBar()->sizeHint().width();
    // The window's own width, which a small screen may have cut, and not what the panes were given.
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right() - panes->handleWidth();
    const int listWidth = std::min(std::max(whole, kListWidthInLines * fontMetrics().height()),
                                   static_cast<int>(room * kWidestList));
    panes->setSizes({listWidth, room - listWidth});
}

bool HelpViewer::Show(std::optional<int> context) {
    const std::optional<int> topic = context ? file.Find(*context) : contents;
    Visit(topic.value_or(contents));
    // A window that asks for its topic finds it in the list, whatever an earlier search left.
    if (!list->currentItem()) search->clear();
    if (context) shownContext = *context;
    return topic.has_value();
}

void HelpViewer::SetContents(int context) {
    contents = file.Find(context).value_or(contents);
}

void HelpViewer::Visit(int topic) {
    // A new way leaves behind the topics that Back had passed.
    if (history.empty() || history[place] != topic) {
        history.resize(history.empty() ? 0 : place + 1);
        history.push_back(topic);
        place = history.size() - 1;
    }
    Display(topic);
}

void HelpViewer::GoBack() {
    if (place == 0) return;
    Display(history[--place]);
}

void HelpViewer::GoForward() {
    if (place + 1 >= history.size()) return;
    Display(history[++place]);
}

void HelpViewer::Display(int topic) {
    const HelpTopic& shown = file.topics[topic];
    shownContext = shown.contexts.front();
    text->document()->setMarkdown(
        "# " + shown.title + "\n" + shown.markdown,
        {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    SpaceParagraphs(*text->document(), fontMetrics().height() / 2);
    TidyTables(*text->document(), palette(), fontMetrics().height() / 2);
    text->moveCursor(QTextCursor::Start);
    back->setEnabled(place > 0);
    forward->setEnabled(place + 1 < history.size());
    MarkShown();
}

void HelpViewer::MarkShown() {
    const QSignalBlocker quiet(list);
    const QAbstractItemModel& rows = *list->model();
    const QVariant topic = history.empty() ? QVariant() : history[place];
    list->setCurrentIndex(
        rows.match(rows.index(0, 0), kTopicRole, topic, 1, Qt::MatchExactly).value(0));
}

void HelpViewer::ListTopics() {
    const QSignalBlocker quiet(list);
    const QString word = search->text().trimmed();
    list->clear();
    for (int index = 0; const HelpTopic& topic : file.topics) {
        if (topic.title.contains(word, Qt::CaseInsensitive) ||
            topic.markdown.contains(word, Qt::CaseInsensitive)) {
            auto* item = new QListWidgetItem(topic.title, list);
            item->setData(kTopicRole, index);
            item->setToolTip(topic.title);
        }
        ++index;
    }
    list->sortItems();
    MarkShown();
}

}  // namespace windows
