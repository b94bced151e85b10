#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

#include "platform/windows/core/convert.h"
#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"
#include "platform/windows/window.h"

using namespace windows;

namespace {

constexpr unsigned kButtonsMask = 0x00F;
constexpr unsigned kIconMask = 0x0F0;
constexpr unsigned kDefaultMask = 0xF00;
constexpr int kSignSize = 40;
constexpr int kGlyphSize = 26;
/// The window's picture and the buttons that a title bar may hold.
constexpr int kCaptionButtons = 4;

struct Choice {
    int id;
    QMessageBox::StandardButton button;
};

constexpr Choice kOk{IDOK, QMessageBox::Ok};
constexpr Choice kCancel{IDCANCEL, QMessageBox::Cancel};
constexpr Choice kAbort{IDABORT, QMessageBox::Abort};
constexpr Choice kRetry{IDRETRY, QMessageBox::Retry};
constexpr Choice kIgnore{IDIGNORE, QMessageBox::Ignore};
constexpr Choice kYes{IDYES, QMessageBox::Yes};
constexpr Choice kNo{IDNO, QMessageBox::No};

struct Choices {
    std::vector<Choice> offered;
    /// The answer of Esc, and of a box that the program's end cuts short.
    Choice wayOut;
};

Choices ChoicesOf(unsigned flags) {
    switch (flags & kButtonsMask) {
    case MB_OKCANCEL: return {{kOk, kCancel}, kCancel};
    case MB_ABORTRETRYIGNORE: return {{kAbort, kRetry, kIgnore}, kAbort};
    case MB_YESNOCANCEL: return {{kYes, kNo, kCancel}, kCancel};
    case MB_YESNO: return {{kYes, kNo}, kNo};
    case MB_RETRYCANCEL: return {{kRetry, kCancel}, kCancel};
    default: return {{kOk}, kOk};
    }
}

struct Sign {
    unsigned flag;
    QMessageBox::Icon icon;
    QRgb color;
    const char* glyph;
};

constexpr Sign kSigns[] = {
    {MB_ICONSTOP, QMessageBox::Critical, 0xD03A34, "×"},
    {MB_ICONQUESTION, QMessageBox::Question, 0x2F7BC8, "?"},
    {MB_ICONEXCLAMATION, QMessageBox::Warning, 0xE08A12, "!"},
    {MB_ICONINFORMATION, QMessageBox::Information, 0x2F7BC8, "i"},
};

QPixmap Draw(const Sign& sign, qreal scale) {
    const QRect bounds(0, 0, kSignSize, kSignSize);
    QPixmap picture(bounds.size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(sign.color));
    painter.drawEllipse(bounds);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kGlyphSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(bounds, Qt::AlignCenter, sign.glyph);
    return picture;
}

/// Where the desktop has no pictures of its own, Qt falls back on ones that blur when scaled.
void SetPictures(QMessageBox& box, unsigned flags) {
    const bool themed = QIcon::hasThemeIcon("dialog-information");
    if (!themed) {
        for (QAbstractButton* button : box.buttons()) button->setIcon({});
    }
    const Sign* sign = std::ranges::find(kSigns, flags & kIconMask, &Sign::flag);
    if (sign == std::end(kSigns)) return;
    box.setProperty("sign", sign->flag);
    if (themed) {
        box.setIcon(sign->icon);
    } else {
        box.setIconPixmap(Draw(*sign, box.devicePixelRatio()));
    }
}

/// A hyphen between letters joins one word, such as "Rename-Inhibit", which a line is not to
/// break in two. The box says it with a hyphen that does not break.
QString WithWordsKeptWhole(QString text) {
    for (qsizetype at = 1; at + 1 < text.size(); ++at) {
        if (text[at] == '-' && text[at - 1].isLetter() && text[at + 1].isLetter()) {
            text[at] = kNonBreakingHyphen;
        }
    }
    return text;
}

/// What the user copies of the box's text comes out as the text that it was given.
void KeepHyphensPlain(const QMessageBox& box, QClipboard::Mode mode) {
    QClipboard* const clipboard = QApplication::clipboard();
    const QString copied = clipboard->text(mode);
    const QString given = MessageText(copied);
    if (given == copied || !box.text().contains(copied)) return;
    clipboard->setText(given, mode);
}

void CopyPlainHyphens(const QMessageBox& box) {
    const QClipboard* const clipboard = QApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, &box,
                     [&box] { KeepHyphensPlain(box, QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, &box,
                     [&box] { KeepHyphensPlain(box, QClipboard::Selection); });
}

/// The title bar holds the caption beside the window's picture and its close button; a box only
/// as wide as a short text would cut the caption.
void MakeRoomForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(CaptionRoom(box.windowTitle(), box.font()), 0), grid->rowCount(),
                  0, 1, grid->columnCount());
}

/// Qt breaks any line wider than 500 pixels, which leaves a sentence's last word on a line of its
/// own. A line that fits half the screen stays whole, as a line break that the text makes is meant.
void KeepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label) return;
    // The label lays its text out with its own margins and measures, which a line needs whole.
    label->setWordWrap(false);
    const int widest = label->sizeHint().width();
    label->setMinimumWidth(std::min(widest, box.screen()->availableGeometry().width() / 2));
}

/// The word with a chance to break between each two of its letters, as the reader sees letters:
/// never inside one, be it a letter with its marks, a joined emoji or a flag, nor beside a hyphen
/// that joins the word.
QString WithBreakChances(const QString& word) {
    QString broken;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
        if (from > 0 && word[from] != kNonBreakingHyphen && word[from - 1] != kNonBreakingHyphen) {
            broken += kLineBreakChance;
        }
        broken += QStringView(word).sliced(from, to - from);
        from = to;
    }
    return broken;
}

/// Qt breaks lines between words only, so a long name, wider than the box may grow, would lose
/// its end at the box's edge. Such a word may break anywhere instead.
void BreakWordsWiderThanALine(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label) return;
    const QFontMetrics metrics(label->font());
    const int room = box.screen()->availableGeometry().width() / 2;
    const QString text = label->text();
    QString shown;
    qsizetype start = 0;
    const auto takeWord = [&](qsizetype end) {
        const QString word = text.mid(start, end - start);
        shown += metrics.horizontalAdvance(word) <= room ? word : WithBreakChances(word);
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!text[at].isSpace()) continue;
        takeWord(at);
        shown += text[at];
        start = at + 1;
    }
    takeWord(text.size());
    if (shown != text) label->setText(shown);
}

}  // namespace

QString windows::MessageText(QString shown) {
    return shown.replace(kNonBreakingHyphen, u'-').remove(kLineBreakChance);
}

int windows::CaptionRoom(const QString& caption, const QFont& font) {
    QFont title = font;
    title.setBold(true);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(caption) + kCaptionButtons * 2 * metrics.height();
}

int MessageBox(HWND, std::string_view text, std::string_view caption, unsigned flags) {
    const auto [offered, wayOut] = ChoicesOf(flags);
    const std::size_t preferred = (flags & kDefaultMask) / MB_DEFBUTTON2;
    // A box may be the start's first window: its text brings the accessibility bridge, which must
    // find the session bus asked.
    WindowSystem::DesktopRead();
    QMessageBox box(DialogParent());
    box.setWindowTitle(ToQt(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(WithWordsKeptWhole(ToQt(text)));
    CopyPlainHyphens(box);
    for (const Choice& choice : offered) box.addButton(choice.button);
    box.setDefaultButton(offered[preferred < offered.size() ? preferred : 0].button);
    box.setEscapeButton(wayOut.button);
    SetPictures(box, flags);
    MakeRoomForCaption(box);
    KeepLinesWhole(box);
    BreakWordsWiderThanALine(box);
    // A hurried Delete, Enter, Delete, Enter would else answer a second question unseen.
    ForgetKeyPresses();
    RunModal(box);

    for (const Choice& choice : offered) {
        if (box.clickedButton() == box.button(choice.button)) return choice.id;
    }
    return wayOut.id;
}
