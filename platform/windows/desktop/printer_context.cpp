// The toolkit cannot take back a job that it has begun, so pages are recorded, and played to the
// printer only when the document ends.

#include <algorithm>

#include <QFileInfo>
#include <QPicture>
#include <QSaveFile>
#include <QTemporaryFile>

#include "platform/windows/core/convert.h"
#include "platform/windows/desktop/printer_settings.h"
#include "platform/windows/drawing/context_state.h"

namespace {

// A QSaveFile that is never committed discards what it wrote, so the test leaves an existing file
// untouched.
bool CanWrite(const QString& file) {
    return QSaveFile(file).open(QIODevice::WriteOnly);
}

// Holds one document from start to end. Start moves it from idle to printing, each StartPage and
// EndPage pair records a page, and End plays them all. A call out of turn gets an error and
// changes nothing. A job that was aborted or ended cannot start again, so each document needs a
// new PrinterContext.
class PrintJob : public DeviceContext::State {
public:
    explicit PrintJob(const PrinterSettings::Data& settings)
        : printer(settings.MakePrinter()), order(settings.order) {
        UseFont(Font::kNormal);
        textColor = {};
    }

    bool IsPrinter() const override { return true; }
    Size Extent() const override {
        // The area within the margins, in the recording's own pixels: 8 by 10 inches at 96 per
        // inch gives 768 by 960.
        const QRect page = printer->pageLayout().paintRectPixels(pixelsPerInch);
        return {page.width(), page.height()};
    }
    void WithPainter(const Rect&, const Operation& operation) override {
        // Drawing between pages has nowhere to go and is dropped.
        if (!recorder.isActive()) return;
        // Keeps one operation's pen, clip or transform from reaching the next.
        recorder.save();
        operation(recorder);
        recorder.restore();
    }

    SpoolResult Start(std::string_view name) {
        const QString file = printer->outputFileName();
        if (phase != Phase::kIdle || !printer->isValid()) return SP_ERROR;
        // Refuses an unwritable file now, before any page has been drawn.
        if (!file.isEmpty() && !CanWrite(file)) return SP_ERROR;
        printer->setDocName(windows::ToQt(name));
        phase = Phase::kPrinting;
        return SP_OK;
    }

    SpoolResult StartPage() {
        // An active recorder means that a page is still open.
        if (phase != Phase::kPrinting || recorder.isActive()) return Refusal();
        return recorder.begin(&page) ? SP_OK : SP_ERROR;
    }

    SpoolResult EndPage() {
        if (!recorder.isActive()) return Refusal();
        // The recording has to be finished before the picture is stored; the exchange then leaves
        // an empty one for the next page.
        recorder.end();
        pages.push_back(std::exchange(page, QPicture()));
        // Without an abort procedure the job goes on. Once it answers false, End refuses too, so
        // none of the recorded pages is played.
        if (!goOn || goOn()) return SP_OK;
        phase = Phase::kAborted;
        return SP_APPABORT;
    }

    SpoolResult End() {
        if (phase != Phase::kPrinting || recorder.isActive()) return Refusal();
        // Set before the work, so that a second End is refused even when this one fails.
        phase = Phase::kEnded;
        if (pages.empty()) return SP_OK;
        // Pages recorded as 1, 2, 3 are played as 3, 2, 1.
        if (order == QPrinter::LastPageFirst) std::ranges::reverse(pages);
        if (!printer->outputFileName().isEmpty()) return WriteFile();
        return Play() ? SP_OK : SP_ERROR;
    }

    /// A recording is made at the screen's resolution, and scales itself when it is played.
    const int pixelsPerInch = QPicture().logicalDpiY();
    std::function<bool()> goOn;

private:
    enum class Phase { kIdle, kPrinting, kAborted, kEnded };

    // After an abort, later calls keep reporting the abort rather than a plain error.
    SpoolResult Refusal() const { return phase == Phase::kAborted ? SP_APPABORT : SP_ERROR; }

    bool Play() {
        QPainter painter;
        if (!painter.begin(printer.get())) return false;
        for (const QPicture& recorded : pages) {
            // A new page comes before every picture but the first, so three pictures take two
            // calls and no blank page is added.
            if (&recorded != &pages.front() && !printer->newPage()) return false;
            painter.drawPicture(0, 0, recorded);
        }
        return painter.end() && printer->printerState() != QPrinter::Error;
    }

    /// By way of a draft, since the toolkit reports no failed write and spares no earlier file.
    SpoolResult WriteFile() {
        // Takes the final name now, since the printer is pointed at the draft below.
        QSaveFile file(printer->outputFileName());
        QTemporaryFile draft;
        if (!draft.open() || !file.open(QIODevice::WriteOnly)) return SP_ERROR;
        printer->setOutputFileName(draft.fileName());
        if (!Play()) return SP_ERROR;
        const QByteArray document = draft.readAll();
        // A PDF ends with this marker, so a draft that was cut short lacks it. Trimming allows for
        // a line break after it.
        const bool isWhole = document.trimmed().endsWith("%%EOF");
        // The commit comes last and only when every byte was written; otherwise the earlier file
        // stays as it was.
        return isWhole && file.write(document) == document.size() && file.commit() ? SP_OK
                                                                                   : SP_OUTOFDISK;
    }

    std::unique_ptr<QPrinter> printer;
    QPrinter::PageOrder order;
    Phase phase = Phase::kIdle;
    std::vector<QPicture> pages;
    QPicture page;
    // Declared after the page it paints on, so it is destroyed before it.
    QPainter recorder;
};

// The cast holds because PrinterContext's constructor makes its state a PrintJob.
PrintJob& JobOf(DeviceContext::State& state) {
    return static_cast<PrintJob&>(state);
}

}  // namespace

PrinterContext::PrinterContext(const PrinterSettings& settings)
    : DeviceContext(std::make_unique<PrintJob>(settings.Get())) {}

int PrinterContext::PixelsPerInch() const {
    return JobOf(*state).pixelsPerInch;
}

// The procedure is asked once after each page, by EndPage.
void PrinterContext::SetAbortProc(std::function<bool()> goOn) {
    JobOf(*state).goOn = std::move(goOn);
}

SpoolResult PrinterContext::StartDoc(std::string_view name) {
    return JobOf(*state).Start(name);
}

SpoolResult PrinterContext::StartPage() {
    return JobOf(*state).StartPage();
}

SpoolResult PrinterContext::EndPage() {
    return JobOf(*state).EndPage();
}

// The pages reach the printer or the file only here, so this is where a failure to print them
// shows.
SpoolResult PrinterContext::EndDoc() {
    return JobOf(*state).End();
}
