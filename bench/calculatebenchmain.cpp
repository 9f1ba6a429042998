// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// Time from a click on Calculate to the results window painted, in-process with the real
// windows on the display of this run (scripts/bench.sh runs it under Xvfb):
//   lumaro-bench-calculate [--runs N] --catalogue FILE
// Three cases: the first press of the run, which builds the results window; the window hidden
// before each press (as after Close), so the time includes showing it and the X server's
// expose; and the window left open, as when the user changes an input and presses Calculate
// again.
#include "platform/desktop/templatedialog.h"
#include "resources/dialogs/dialog102ids.h"
#include "ui/main/mainwindow.h"
#include "ui/main/programpictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Notes when the results window itself receives its first paint after a reset (watched on
// the window, or on the application before the window exists). Its
// children paint in the same pass, which also flushes the window to the screen; that pass
// ends before the processEvents() call that ran it returns.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    qint64 paintStartNs = 0;
    const QElapsedTimer* clock = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted && qobject_cast<ResultsWindow*>(watched)) {
            painted = true;
            paintStartNs = clock->nsecsElapsed();
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Press
{
    double handlerMs = 0; // the click delivered and OnCalculate returned
    double paintStartMs = 0;
    double paintedMs = 0;
};

struct Summary
{
    double median = 0;
    double best = 0;
    double p90 = 0;
};

Summary Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    Summary summary;
    summary.best = values.front();
    summary.median = values[values.size() / 2];
    summary.p90 = values[std::min(values.size() - 1, values.size() * 9 / 10)];
    return summary;
}

Press PressCalculate(QPushButton* calculate, PaintWatch& watch)
{
    QElapsedTimer clock;
    watch.clock = &clock;
    watch.painted = false;
    clock.start();
    QTest::mouseClick(calculate, Qt::LeftButton);
    Press press;
    press.handlerMs = clock.nsecsElapsed() / 1e6;
    while (!watch.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    press.paintedMs = clock.nsecsElapsed() / 1e6;
    press.paintStartMs = watch.paintStartNs / 1e6;
    if (!watch.painted) {
        std::fprintf(stderr, "lumaro-bench-calculate: the results window was not painted within 5 s\n");
        std::exit(1);
    }
    return press;
}

// Lets the window system catch up (unmapping, late exposes) between presses.
void Settle()
{
    QTest::qWait(30);
}

void PrintRow(const char* name, const std::vector<Press>& presses)
{
    std::vector<double> handler;
    std::vector<double> paintStart;
    std::vector<double> painted;
    for (const Press& press : presses) {
        handler.push_back(press.handlerMs);
        paintStart.push_back(press.paintStartMs);
        painted.push_back(press.paintedMs);
    }
    const Summary h = Summarise(handler);
    const Summary s = Summarise(paintStart);
    const Summary p = Summarise(painted);
    std::printf("%-24s %9.2f %11.2f %9.2f %7.2f %7.2f %11.2f\n", name, h.median, s.median, p.median, p.best, p.p90,
                p.median / 16.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The windows with the program's pictures, as lumaro runs them.
    ProgramPictures pictures;
    TemplateDialog::setPictureProvider(&pictures);
    int runs = 50;
    std::string catalogue;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--runs"))
            runs = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--catalogue"))
            catalogue = std::filesystem::absolute(arguments[i + 1].toStdString()).string();
    }
    if (catalogue.empty()) {
        std::fprintf(stderr, "usage: lumaro-bench-calculate [--runs N] --catalogue FILE\n");
        return 2;
    }

    // The main window reads data.txt from the working folder.
    char folder[] = "/tmp/lumaro-bench-calculate-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("lumaro-bench-calculate: mkdtemp");
        return 1;
    }
    std::filesystem::copy_file(catalogue, std::filesystem::path(folder) / "data.txt");
    std::filesystem::current_path(folder);

    Press first;
    std::vector<Press> hidden;
    std::vector<Press> shown;
    {
        MainWindow mainWindow;
        if (!mainWindow.OnInitDialog())
            return 1;
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow, 5000)) {
            std::fprintf(stderr, "lumaro-bench-calculate: the main window was not exposed\n");
            return 1;
        }
        auto* calculate = mainWindow.controlAs<QPushButton>(MainWindowControl::CalculateButton);
        PaintWatch watch;
        // The very first press builds the results window on its way: one press a run.
        qApp->installEventFilter(&watch);
        first = PressCalculate(calculate, watch);
        qApp->removeEventFilter(&watch);
        Settle();
        ResultsWindow& results = mainWindow.resultsWindow();
        results.installEventFilter(&watch);

        for (int i = 0; i < 3; ++i) {
            PressCalculate(calculate, watch);
            Settle();
        }
        for (int i = 0; i < runs; ++i) {
            results.hide();
            Settle();
            hidden.push_back(PressCalculate(calculate, watch));
            Settle();
            shown.push_back(PressCalculate(calculate, watch));
            Settle();
        }
        results.removeEventFilter(&watch);
    }
    std::filesystem::current_path("/");
    std::filesystem::remove_all(folder);

    std::printf("Calculate to results painted, platform %s, %d presses each (ms from the click)\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%-24s %9s %11s %9s %7s %7s %11s\n", "results window", "handler", "paint start", "painted", "best",
                "p90", "x 16 ms");
    PrintRow("first press of the run", {first});
    PrintRow("hidden before the press", hidden);
    PrintRow("already shown", shown);
    return 0;
}
