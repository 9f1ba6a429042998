// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerdesktop.h"

#include "calculation/plannerview/plannercurvetable.h"
#include "calculation/plannerview/plannertexts.h"
#include "platform/desktop/programsettings.h"
#include "ui/planner/flowlayout.h"
#include "ui/planner/plannerdecoding.h"
#include "ui/planner/plannerwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace {

// Gives a planner window the parts around its tables: accessible names, a recent-tasks menu, the
// chart's values as a table, file drops and remembered settings. The constructor puts its widgets
// into the window's existing layouts and installs an event filter, and retitle() fills in the
// texts. Curves are only stored on arrival; the table is built from them when it is open or asked
// for. restore() reads the settings and sets restored_, without which neither a hide nor finish()
// writes them back. noteTaskFile() keeps the recent list that the menu and save() read.
constexpr int kChartRowsPerPair = 5;

const QString kGeometryKey = QStringLiteral("planner/geometry");
const QString kSplittersKey = QStringLiteral("planner/splitters");
const QString kPairsColumnsKey = QStringLiteral("planner/pairsColumns");
const QString kUnitsKey = QStringLiteral("planner/units");
const QString kLastTaskKey = QStringLiteral("planner/lastTask");
const QString kRecentKey = QStringLiteral("planner/recentTasks");

// The planner is a window of its own: a screen reader announces it as a frame.
QAccessibleInterface* plannerWindowFactory(const QString& className, QObject* object)
{
    // The type check comes before the static_cast, which would be undefined for an object that is
    // no widget.
    if (className == QLatin1String("PlannerWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null leaves the object to the other factories, so other widgets keep their usual interface.
    return nullptr;
}

bool isDark(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so 127 still counts as dark and 128 as light.
    return palette.color(QPalette::Base).lightness() < 128;
}

QColor blend(const QColor& base, const QColor& tint, double share)
{
    // Each channel is mixed alone: a share of 0 gives the base, 1 the tint. Red 30 with tint 208
    // at 0.35 gives 19.5 + 72.8, about 92. Alpha is not carried over, so the result is opaque.
    return QColor::fromRgbF(static_cast<float>(base.redF() * (1 - share) + tint.redF() * share),
                            static_cast<float>(base.greenF() * (1 - share) + tint.greenF() * share),
                            static_cast<float>(base.blueF() * (1 - share) + tint.blueF() * share));
}

QList<QSplitter*> splittersOf(const QWidget& window)
{
    // save() and restore() match splitters to states by their position in this list, so adding or
    // reordering splitters shifts which state goes to which.
    return window.findChildren<QSplitter*>();
}

} // namespace

PlannerDesktop::PlannerDesktop(PlannerWindow& window)
    : QObject(&window)
    , window_(window)
{
    // A function-local static runs its initialiser once per process, so further planner windows do
    // not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(plannerWindowFactory);
        return true;
    }();
    (void)factoryInstalled;

    // Open recent beside Open and Save.
    recentButton_ = new QPushButton(window_.openButton_->parentWidget());
    recentButton_->setObjectName(QStringLiteral("openRecent"));
    recentMenu_ = new QMenu(recentButton_);
    recentButton_->setMenu(recentMenu_);
    // The layout is found by what it holds: indexOf() is -1 wherever Save is not a direct item.
    // Inserting at the index plus one puts the button right after Save.
    for (QLayout* layout : window_.findChildren<QLayout*>())
        if (const int at = layout->indexOf(window_.saveButton_); at >= 0) {
            if (auto* flow = dynamic_cast<FlowLayout*>(layout))
                flow->insertWidget(at + 1, recentButton_);
            else if (auto* box = qobject_cast<QBoxLayout*>(layout))
                box->insertWidget(at + 1, recentButton_);
            break;
        }
    QWidget::setTabOrder(window_.saveButton_, recentButton_);
    QWidget::setTabOrder(recentButton_, window_.pairsView_);
    // Built afresh at each opening, so the menu needs no update when the recent list or the
    // language changes.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { rebuildRecentMenu(); });

    // The chart's values as a table beneath it, opened like the cameras without a fit.
    QWidget* chartPanel = window_.chart_->parentWidget();
    chartTableToggle_ = new QToolButton(chartPanel);
    chartTableToggle_->setObjectName(QStringLiteral("chartTableToggle"));
    chartTableToggle_->setCheckable(true);
    chartTableToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    chartTableToggle_->setAutoRaise(true);
    chartTableToggle_->setArrowType(Qt::RightArrow);
    chartTableToggle_->setFocusPolicy(Qt::StrongFocus);
    chartTable_ = new QTableWidget(chartPanel);
    chartTable_->setObjectName(QStringLiteral("chartValues"));
    chartTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chartTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    chartTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    chartTable_->verticalHeader()->hide();
    chartTable_->horizontalHeader()->setStretchLastSection(true);
    chartTable_->setWordWrap(false);
    // As every table of the planner: Tab enters it and leaves it, the arrows move within.
    chartTable_->setTabKeyNavigation(false);
    chartTable_->setVisible(false);
    // Nine default row heights, the header's share included; a longer table scrolls rather than
    // squeezing the chart.
    chartTable_->setMaximumHeight(chartTable_->verticalHeader()->defaultSectionSize() * 9);
    if (auto* layout = qobject_cast<QBoxLayout*>(chartPanel->layout())) {
        layout->addWidget(chartTableToggle_);
        layout->addWidget(chartTable_);
    }
    // Filled before it is shown, and only if the curves or texts changed since the last fill;
    // closing keeps the rows for the next opening.
    connect(chartTableToggle_, &QToolButton::toggled, this, [this](bool open) {
        if (open)
            fillChartTable();
        chartTable_->setVisible(open);
        chartTableToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    // The chart can take the focus, so its name is read on the way to its table.
    window_.chart_->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(window_.chart_, chartTableToggle_);
    QWidget::setTabOrder(chartTableToggle_, chartTable_);

    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
    // Comes last because it writes to the button, the toggle and the table created above.
    retitle();
}

// Nothing is saved here: as a child of the window, this object may be destroyed when the window's
// own members are already gone. finish() has to be called before that.
PlannerDesktop::~PlannerDesktop() = default;

void PlannerDesktop::finish()
{
    if (restored_)
        save();
    // With the flag cleared, a hide event that follows, or a second call, writes nothing more.
    restored_ = false;
}

void PlannerDesktop::retitle()
{
    const Language language = window_.language_;
    const auto text = [language](PlannerText id) { return PlannerString(id, language); };
    window_.setAccessibleName(text(PlannerText::PlannerWindowName));
    window_.pairsView_->setAccessibleName(text(PlannerText::PairsTableName));
    window_.missesView_->setAccessibleName(text(PlannerText::MissesTableName));
    window_.figuresView_->setAccessibleName(text(PlannerText::FiguresTableName));
    window_.chart_->setAccessibleName(text(PlannerText::ChartName));
    window_.chart_->viewport()->setAccessibleName(text(PlannerText::ChartName));
    window_.hoverLabel_->setAccessibleName(text(PlannerText::HoverLineName));
    window_.statusLabel_->setAccessibleName(text(PlannerText::StatusLineName));
    window_.notesLabel_->setAccessibleName(text(PlannerText::NotesName));
    chartTableToggle_->setText(text(PlannerText::ChartTableToggle));
    chartTable_->setAccessibleName(text(PlannerText::ChartTableName));
    // The description names the toggle, so the toggle's text must be set first. The text is copied
    // because remove() changes a string in place, and the "&" that marks its shortcut key is
    // dropped.
    window_.chart_->setAccessibleDescription(
        text(PlannerText::ChartDescription)
            .replace(QStringLiteral("%s"), QString(chartTableToggle_->text()).remove(QLatin1Char('&'))));
    recentButton_->setText(text(PlannerText::OpenRecentButton));
    // Passing the stored curves again marks the table stale, so its headers and units are rebuilt
    // too, at once if it is open.
    setChartValues(curves_);
}

void PlannerDesktop::setChartValues(const std::vector<ChartCurve>& curves)
{
    // retitle() passes curves_ itself; a vector assigned to itself stays as it was.
    curves_ = curves;
    chartTableFilled_ = false;
    // Nothing to read without points: the toggle says so at once.
    chartTableToggle_->setEnabled(
        std::any_of(curves_.begin(), curves_.end(), [](const ChartCurve& curve) { return !curve.points.empty(); }));
    if (chartTableToggle_->isChecked())
        fillChartTable();
}

QTableWidget* PlannerDesktop::chartTable()
{
    // Filled even while hidden, so a caller does not get rows of earlier curves.
    fillChartTable();
    return chartTable_;
}

void PlannerDesktop::fillChartTable()
{
    if (chartTableFilled_)
        return;
    chartTableFilled_ = true;
    std::vector<PlanCurveTableInput> inputs;
    // The table's builder takes and returns ANSI bytes, so names are encoded on the way in and
    // cells decoded on the way out.
    for (const ChartCurve& curve : curves_)
        inputs.push_back({Encoded(curve.name), curve.points, false});
    const PlanCurveTable table = PlanCurveTableFor(inputs, kChartRowsPerPair, window_.units_, window_.language_);
    // clear() drops items and headers but keeps the dimensions, hence both counts are set next.
    chartTable_->clear();
    chartTable_->setColumnCount(static_cast<int>(table.headers.size()));
    chartTable_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList headers;
    for (const std::string& header : table.headers)
        headers << Decoded(header);
    chartTable_->setHorizontalHeaderLabels(headers);
    for (std::size_t row = 0; row < table.rows.size(); ++row)
        for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(Decoded(table.rows[row][column]));
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            chartTable_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    chartTable_->resizeColumnsToContents();
}

void PlannerDesktop::restore(bool reopenLastTask)
{
    // From here on, hiding the window saves its state.
    restored_ = true;
    // A key not yet stored gives an empty array, and the window keeps the geometry it was built
    // with.
    if (const QByteArray geometry = ProgramSettings::value(kGeometryKey).toByteArray(); !geometry.isEmpty())
        window_.restoreGeometry(geometry);
    const QList<QVariant> splitterStates = ProgramSettings::value(kSplittersKey).toList();
    const QList<QSplitter*> splitters = splittersOf(window_);
    // Stops at the shorter list if the number of splitters has changed. restoreState() stands left
    // of the "||" so that it still runs once splitterMoved_ is true.
    for (int i = 0; i < splitters.size() && i < splitterStates.size(); ++i)
        // The splitters the user left, not those the window's width would give.
        window_.splitterMoved_ = splitters[i]->restoreState(splitterStates[i].toByteArray()) || window_.splitterMoved_;
    // The saved state also brings back the sort indicator, resize modes and last-column stretch,
    // so those are set after it and not before.
    if (const QByteArray columns = ProgramSettings::value(kPairsColumnsKey).toByteArray(); !columns.isEmpty()) {
        window_.pairsView_->horizontalHeader()->restoreState(columns);
        // The finder's order at every start, whatever column was sorted by last.
        window_.pairsView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // The columns share the view's width as the window fits them.
        window_.pairsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        window_.pairsView_->horizontalHeader()->setStretchLastSection(false);
    }
    // Any other value, a missing one included, leaves the units the window started with.
    if (ProgramSettings::value(kUnitsKey).toString() == QLatin1String("imperial"))
        window_.setUnits(UnitSystem::Imperial);
    // The stored list is filtered as it is read: empty paths, repeats and entries past the limit
    // are dropped, the order kept.
    for (const QString& path : ProgramSettings::value(kRecentKey).toStringList())
        if (!path.isEmpty() && recent_.size() < kMostRecentTasks && !recent_.contains(path))
            recent_ << path;
    // Kept even if it is not reopened, so that a later save() does not forget it.
    lastTask_ = ProgramSettings::value(kLastTaskKey).toString();
    if (reopenLastTask && !lastTask_.isEmpty() && QFileInfo(lastTask_).isFile())
        window_.openTask(lastTask_);
    // A task reopened is unchanged; it was saved or opened last time.
    window_.savedTask_ = window_.currentTaskFile();
}

void PlannerDesktop::save() const
{
    ProgramSettings::setValue(kGeometryKey, window_.saveGeometry());
    QList<QVariant> splitterStates;
    for (const QSplitter* splitter : splittersOf(window_))
        splitterStates << splitter->saveState();
    ProgramSettings::setValue(kSplittersKey, splitterStates);
    ProgramSettings::setValue(kPairsColumnsKey, window_.pairsView_->horizontalHeader()->saveState());
    ProgramSettings::setValue(kUnitsKey, QLatin1String(window_.units_ == UnitSystem::Imperial ? "imperial" : "metric"));
    ProgramSettings::setValue(kRecentKey, recent_);
    // The key is removed rather than left, or the next start would find an older task.
    if (lastTask_.isEmpty())
        ProgramSettings::remove(kLastTaskKey);
    else
        ProgramSettings::setValue(kLastTaskKey, lastTask_);
    ProgramSettings::sync();
}

void PlannerDesktop::noteTaskFile(const QString& path)
{
    // An absolute path makes one file one entry however it was named, and still holds when the
    // next run starts in another folder.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removed before it is prepended, so a known file moves up: a, b, c becomes c, a, b. A ninth
    // file pushes out the last.
    recent_.removeAll(absolute);
    recent_.prepend(absolute);
    while (recent_.size() > kMostRecentTasks)
        recent_.removeLast();
    lastTask_ = absolute;
}

void PlannerDesktop::rebuildRecentMenu()
{
    recentMenu_->clear();
    if (recent_.isEmpty()) {
        // A disabled line stands in for an empty list.
        recentMenu_->addAction(PlannerString(PlannerText::NoRecentTasks, window_.language_))->setEnabled(false);
        return;
    }
    for (int i = 0; i < recent_.size(); ++i) {
        // Copied into the action's lambda, so the entry does not depend on its place in recent_.
        // The name is inserted after the number, so a "%2" inside it is left alone; its "&" is
        // doubled to show as itself: "a&b.json" first in the list becomes "&1 a&&b.json".
        const QString path = recent_[i];
        // "&1 name" keys the first nine; the folder shows as the tip.
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        action->setToolTip(path);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, this, [this, path] { window_.openTaskFile(path); });
    }
}

QString PlannerDesktop::taskFileOf(const QMimeData* data)
{
    // Exactly one local file counts; no data, several files or a remote address give the empty
    // string, which callers read as a refusal.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return QString();
    const QString path = data->urls().front().toLocalFile();
    // The suffix is what follows the last dot, in lower case: "Plan.JSON" passes, "plan.json.bak"
    // does not. The file's content is not looked at.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("lumaro-task") || suffix == QLatin1String("json") ? path : QString();
}

QColor PlannerDesktop::badFieldColour(const QPalette& palette)
{
    // The light colour the field always had; on a dark base a dark red under light text.
    return isDark(palette) ? blend(palette.color(QPalette::Base), QColor(0xD0, 0x20, 0x20), 0.35)
                           : QColor(0xFF, 0xD8, 0xD8);
}

QColor PlannerDesktop::errorColour(const QPalette& palette)
{
    // Used for text, so it goes against the base: light red on dark, deep red on light.
    return isDark(palette) ? QColor(0xFF, 0x80, 0x80) : QColor(0xB0, 0x00, 0x20);
}

bool PlannerDesktop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!taskFileOf(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            else
                drag->ignore();
            // True ends the event here, so the window's own handlers do not answer it again.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = taskFileOf(drop->mimeData());
            if (path.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            window_.openTaskFile(path);
            return true;
        }
        // Saves while the window still has its state, then lets the event go on to the window.
        case QEvent::Hide:
            if (restored_)
                save();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
