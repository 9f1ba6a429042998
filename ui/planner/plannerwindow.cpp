// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerwindow.h"

#include "calculation/fov/lenslist.h"
#include "calculation/fov/resultlabels.h"
#include "calculation/plannerview/plannercurve.h"
#include "calculation/plannerview/plannerfigures.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/planning.h"
#include "calculation/quantity/quantitytext.h"
#include "catalogue/catalogue.h"
#include "platform/desktop/desktop.h"
#include "platform/runtime/codepage.h"
#include "ui/planner/figuretablemodel.h"
#include "ui/planner/missesmodel.h"
#include "ui/planner/plannerchart.h"
#include "ui/planner/plannerdecoding.h"
#include "ui/planner/plannerdesktop.h"
#include "ui/planner/plannerreport.h"
#include "ui/planner/rankedpairsmodel.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Typing pauses this long before the finder runs; Enter runs it at once.
constexpr int kDebounceMs = 120;
// The sizes grow linearly with the distance: a few dozen points draw them smoothly.
constexpr int kCurvePoints = 41;
// Column widths follow the first rows only: a catalogue of thousands must not be measured whole.
constexpr int kMeasuredRows = 40;

constexpr TaskField kFieldOrder[] = {
    TaskField::Width, TaskField::Height, TaskField::Distance,  TaskField::Detail,     TaskField::Mfov,
    TaskField::Tilt,  TaskField::Speed,  TaskField::Averaging, TaskField::TargetSize,
};

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Nothing typed yet: no task, no complaint.
bool IsPristine(const TaskFieldTexts& texts)
{
    return IsBlank(texts.width) && IsBlank(texts.height) && IsBlank(texts.distance) && IsBlank(texts.detail)
           && IsBlank(texts.targetSize);
}

std::string Formatted(PlannerText text, Language language, std::initializer_list<std::string_view> values)
{
    return FillTemplate(PlannerTextOf(text, language), values);
}

// Two tasks are the same when a save of either would write the same file.
bool SameTask(const PlannerTaskFile& a, const PlannerTaskFile& b)
{
    const auto fields = [](const TaskFieldTexts& t) {
        return std::tie(t.width, t.height, t.distance, t.detail, t.mfov, t.tilt, t.moving, t.speed, t.averaging,
                        t.targetSize);
    };
    return fields(a.texts) == fields(b.texts) && a.units == b.units && a.compared == b.compared;
}

QTableView* MakeTable(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

} // namespace

PlannerWindow::PlannerWindow(const Catalogue& catalogue, Language language, UsePair usePair, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , catalogue_(catalogue)
    , language_(language)
    , usePair_(std::move(usePair))
{
    setObjectName(QStringLiteral("planner"));
    buildWidgets();
    connectWidgets();
    desktop_ = new PlannerDesktop(*this);
    // The models start in English; a planner first opened in German speaks it at once.
    pairsModel_->setLanguage(language_);
    missesModel_->setLanguage(language_);
    setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusEmptyTask, l); }, false);
    retitle();
    clearResults();
    // A task nobody has typed is nothing to save.
    savedTask_ = currentTaskFile();
    // Large enough for the table's columns and the chart, within the screen.
    QSize size(1440, 880);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
}

PlannerWindow::~PlannerWindow()
{
    desktop_->finish();
}

void PlannerWindow::restoreSettings()
{
    desktop_->restore(true);
}

bool PlannerWindow::openTaskFile(const QString& path)
{
    present();
    if (hasUnsavedTask()) {
        const SaveChoice choice = askToSaveTask(true);
        if (choice == SaveChoice::Cancel || (choice == SaveChoice::Save && hasUnsavedTask()))
            return false;
    }
    return openTask(path);
}

void PlannerWindow::buildWidgets()
{
    auto* root = new QVBoxLayout(this);
    auto* columns = new QSplitter(Qt::Horizontal, this);
    columns->setChildrenCollapsible(false);
    root->addWidget(columns, 1);

    // The task, in the order the tab key takes.
    auto* left = new QWidget(columns);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // Wide enough for a figure's label and its value in any language.
    left->setMinimumWidth(left->fontMetrics().averageCharWidth() * 66);
    taskGroup_ = new QGroupBox(left);
    auto* form = new QFormLayout(taskGroup_);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    QWidget* previous = nullptr;
    // The unit system first: the fields' labels name its units.
    unitsLabel_ = new QLabel(taskGroup_);
    auto* unitsRow = new QWidget(taskGroup_);
    auto* unitsLayout = new QHBoxLayout(unitsRow);
    unitsLayout->setContentsMargins(0, 0, 0, 0);
    metricChoice_ = new QRadioButton(unitsRow);
    imperialChoice_ = new QRadioButton(unitsRow);
    metricChoice_->setChecked(true);
    auto* unitsGroup = new QButtonGroup(this);
    unitsGroup->addButton(metricChoice_);
    unitsGroup->addButton(imperialChoice_);
    unitsLayout->addWidget(metricChoice_);
    unitsLayout->addWidget(imperialChoice_);
    unitsLayout->addStretch(1);
    form->addRow(unitsLabel_, unitsRow);
    setTabOrder(metricChoice_, imperialChoice_);
    previous = imperialChoice_;
    auto addField = [&](TaskField id, const QString& text) {
        Field field{id, new QLabel(taskGroup_), new QLineEdit(text, taskGroup_)};
        field.edit->setObjectName(QStringLiteral("field%1").arg(static_cast<int>(id)));
        field.label->setBuddy(field.edit);
        field.edit->setMaximumWidth(field.edit->fontMetrics().averageCharWidth() * 14);
        form->addRow(field.label, field.edit);
        if (previous)
            setTabOrder(previous, field.edit);
        previous = field.edit;
        fields_.push_back(field);
    };
    const TaskFieldTexts defaults;
    addField(TaskField::Width, QString());
    addField(TaskField::Height, QString());
    addField(TaskField::Distance, QString());
    addField(TaskField::Detail, QString());
    addField(TaskField::Mfov, Decoded(defaults.mfov));
    addField(TaskField::Tilt, Decoded(defaults.tilt));
    motionLabel_ = new QLabel(taskGroup_);
    auto* motion = new QWidget(taskGroup_);
    auto* motionLayout = new QHBoxLayout(motion);
    motionLayout->setContentsMargins(0, 0, 0, 0);
    stationaryChoice_ = new QRadioButton(motion);
    movingChoice_ = new QRadioButton(motion);
    stationaryChoice_->setChecked(true);
    auto* motionGroup = new QButtonGroup(this);
    motionGroup->addButton(stationaryChoice_);
    motionGroup->addButton(movingChoice_);
    motionLayout->addWidget(stationaryChoice_);
    motionLayout->addWidget(movingChoice_);
    motionLayout->addStretch(1);
    form->addRow(motionLabel_, motion);
    setTabOrder(previous, stationaryChoice_);
    setTabOrder(stationaryChoice_, movingChoice_);
    previous = movingChoice_;
    addField(TaskField::Speed, QString());
    addField(TaskField::Averaging, Decoded(defaults.averaging));
    addField(TaskField::TargetSize, QString());
    leftLayout->addWidget(taskGroup_);

    auto* fileButtons = new QHBoxLayout;
    openButton_ = new QPushButton(left);
    saveButton_ = new QPushButton(left);
    fileButtons->addWidget(openButton_);
    fileButtons->addWidget(saveButton_);
    leftLayout->addLayout(fileButtons);
    setTabOrder(previous, openButton_);
    setTabOrder(openButton_, saveButton_);

    auto* rows = new QSplitter(Qt::Vertical, columns);
    rows->setChildrenCollapsible(false);

    // The ranked pairs, their actions and the cameras without a fit.
    auto* top = new QWidget(rows);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    pairsHeading_ = new QLabel(top);
    QFont heading = pairsHeading_->font();
    heading.setBold(true);
    pairsHeading_->setFont(heading);
    topLayout->addWidget(pairsHeading_);

    // The figures and notes of the charted pairs, beneath the task.
    auto* figuresPanel = new QWidget(left);
    auto* figuresLayout = new QVBoxLayout(figuresPanel);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresHeading_ = new QLabel(figuresPanel);
    figuresHeading_->setFont(heading);
    figuresLayout->addWidget(figuresHeading_);
    figuresModel_ = new FigureTableModel(this);
    figuresView_ = MakeTable(figuresPanel);
    figuresView_->setObjectName(QStringLiteral("figures"));
    figuresView_->setModel(figuresModel_);
    figuresView_->verticalHeader()->hide();
    figuresView_->setSelectionMode(QAbstractItemView::NoSelection);
    // A pair's column is as wide as its values; a long camera and lens name is shortened in
    // the middle and shown whole as the header's tool tip.
    figuresView_->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
    figuresView_->horizontalHeader()->setStretchLastSection(true);
    figuresLayout->addWidget(figuresView_, 1);
    notesLabel_ = new QLabel(figuresPanel);
    notesLabel_->setWordWrap(true);
    notesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notesLabel_->setTextFormat(Qt::PlainText);
    figuresLayout->addWidget(notesLabel_);
    leftLayout->addWidget(figuresPanel, 1);

    pairsModel_ = new RankedPairsModel(this);
    sortedPairs_ = new QSortFilterProxyModel(this);
    sortedPairs_->setSourceModel(pairsModel_);
    sortedPairs_->setSortRole(RankedPairsModel::SortRole);
    sortedPairs_->setSortCaseSensitivity(Qt::CaseInsensitive);
    sortedPairs_->setDynamicSortFilter(true);
    pairsView_ = MakeTable(top);
    pairsView_->setObjectName(QStringLiteral("pairs"));
    pairsView_->setModel(sortedPairs_);
    pairsView_->setSortingEnabled(true);
    // The finder's order until a header is clicked; a third click brings it back.
    pairsView_->horizontalHeader()->setSortIndicatorClearable(true);
    pairsView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    pairsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pairsView_->horizontalHeader()->setStretchLastSection(true);
    topLayout->addWidget(pairsView_, 1);

    auto* actions = new QHBoxLayout;
    compareButton_ = new QPushButton(top);
    removeButton_ = new QPushButton(top);
    clearButton_ = new QPushButton(top);
    useButton_ = new QPushButton(top);
    copyButton_ = new QPushButton(top);
    exportButton_ = new QPushButton(top);
    for (QPushButton* button : {compareButton_, removeButton_, clearButton_})
        actions->addWidget(button);
    actions->addStretch(1);
    for (QPushButton* button : {useButton_, copyButton_, exportButton_})
        actions->addWidget(button);
    topLayout->addLayout(actions);

    missesToggle_ = new QToolButton(top);
    missesToggle_->setCheckable(true);
    missesToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    missesToggle_->setAutoRaise(true);
    missesToggle_->setArrowType(Qt::RightArrow);
    topLayout->addWidget(missesToggle_);
    missesModel_ = new MissesModel(this);
    missesView_ = MakeTable(top);
    missesView_->setObjectName(QStringLiteral("misses"));
    missesView_->setModel(missesModel_);
    missesView_->verticalHeader()->hide();
    missesView_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    missesView_->horizontalHeader()->setStretchLastSection(true);
    missesView_->setVisible(false);
    missesView_->setMaximumHeight(missesView_->verticalHeader()->defaultSectionSize() * 7);
    topLayout->addWidget(missesView_);

    // The chart of the selected or compared pairs, the values under the mouse beneath it.
    auto* chartPanel = new QWidget(rows);
    auto* chartLayout = new QVBoxLayout(chartPanel);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chart_ = new PlannerChart(chartPanel);
    chartLayout->addWidget(chart_, 1);
    hoverLabel_ = new QLabel(chartPanel);
    hoverLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hoverLabel_->setWordWrap(true);
    chartLayout->addWidget(hoverLabel_);

    rows->setStretchFactor(0, 2);
    rows->setStretchFactor(1, 3);

    columns->setStretchFactor(0, 0);
    columns->setStretchFactor(1, 1);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("status"));
    statusLabel_->setWordWrap(true);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    root->addWidget(statusLabel_);

    setTabOrder(saveButton_, pairsView_);
    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    debounce_->setInterval(kDebounceMs);
}

void PlannerWindow::connectWidgets()
{
    for (const Field& field : fields_) {
        connect(field.edit, &QLineEdit::textEdited, this, [this] { taskEdited(); });
        connect(field.edit, &QLineEdit::returnPressed, this, [this] { runTask(); });
    }
    connect(movingChoice_, &QRadioButton::toggled, this, [this] { taskEdited(); });
    connect(imperialChoice_, &QRadioButton::toggled, this,
            [this](bool imperial) { setUnits(imperial ? UnitSystem::Imperial : UnitSystem::Metric); });
    connect(debounce_, &QTimer::timeout, this, [this] { runTask(); });
    connect(pairsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { selectionChanged(); });
    connect(compareButton_, &QPushButton::clicked, this, [this] { compareSelected(); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { removeSelectedFromComparison(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearComparison(); });
    connect(useButton_, &QPushButton::clicked, this, [this] { useSelected(); });
    connect(copyButton_, &QPushButton::clicked, this, [this] { copyTable(); });
    connect(missesToggle_, &QToolButton::toggled, this, [this](bool open) {
        missesView_->setVisible(open);
        missesToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        const QString path = choose(exportButton_->text(), PlannerString(PlannerText::DefaultReportFileName, language_),
                                    PlannerString(PlannerText::PdfFileFilter, language_), true);
        if (!path.isEmpty())
            exportPdf(path);
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveTaskAs(); });
    connect(openButton_, &QPushButton::clicked, this, [this] {
        const QString path =
            choose(openButton_->text(), QString(), PlannerString(PlannerText::TaskFileFilter, language_), false);
        if (!path.isEmpty())
            openTask(path);
    });
    connect(chart_, &PlannerChart::hovered, this, [this](double distance) { showHover(distance); });
    connect(chart_, &PlannerChart::hoverLeft, this, [this] {
        chart_->markDistance(std::nullopt);
        hoverLabel_->clear();
    });
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, [this] { copyTable(); });
}

QLineEdit* PlannerWindow::field(TaskField id) const
{
    for (const Field& field : fields_)
        if (field.id == id)
            return field.edit;
    return nullptr;
}

void PlannerWindow::retitle()
{
    setWindowTitle(PlannerString(PlannerText::WindowTitle, language_));
    taskGroup_->setTitle(PlannerString(PlannerText::TaskGroup, language_));
    for (const Field& field : fields_)
        field.label->setText(Decoded(TaskFieldLabel(field.id, units_, language_)));
    unitsLabel_->setText(PlannerString(PlannerText::UnitsLabel, language_));
    metricChoice_->setText(Decoded(UnitSystemLabel(UnitSystem::Metric, language_)));
    imperialChoice_->setText(Decoded(UnitSystemLabel(UnitSystem::Imperial, language_)));
    motionLabel_->setText(PlannerString(PlannerText::MotionLabel, language_));
    stationaryChoice_->setText(PlannerString(PlannerText::StationaryChoice, language_));
    movingChoice_->setText(PlannerString(PlannerText::MovingChoice, language_));
    const std::pair<QAbstractButton*, PlannerText> buttons[] = {
        {openButton_, PlannerText::OpenButton},          {saveButton_, PlannerText::SaveButton},
        {compareButton_, PlannerText::CompareButton},    {removeButton_, PlannerText::RemoveCompareButton},
        {clearButton_, PlannerText::ClearCompareButton}, {useButton_, PlannerText::UseButton},
        {copyButton_, PlannerText::CopyButton},          {exportButton_, PlannerText::ExportButton},
    };
    for (const auto& [button, text] : buttons)
        button->setText(PlannerString(text, language_));
    copyButton_->setToolTip(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
    pairsHeading_->setText(PlannerString(PlannerText::PairsHeading, language_));
    const int misses = result_ ? static_cast<int>(result_->misses.size()) : 0;
    missesToggle_->setText(Decoded(Formatted(PlannerText::MissesHeading, language_, {std::to_string(misses)})));
    statusLabel_->setText(status_ ? Decoded(status_(language_)) : QString());
    if (desktop_)
        desktop_->retitle();
}

void PlannerWindow::setUnits(UnitSystem units)
{
    if (units == units_)
        return;
    // The typed values follow, rounded to their field's precision; the task keeps them exact.
    for (const Field& field : fields_) {
        const QuantityKind kind = TaskFieldKind(field.id);
        if (kind == QuantityKind::Count || kind == QuantityKind::Angle)
            continue;
        const auto exact = exactValues_.find(field.id);
        std::optional<double> value;
        if (exact != exactValues_.end() && exact->second.first == field.edit->text())
            value = exact->second.second;
        else
            value = ReadTaskNumber(field.id, Encoded(field.edit->text()), units_).value;
        exactValues_.erase(field.id);
        if (!value)
            continue;
        const QString text = Decoded(TaskFieldText(field.id, *value, units));
        field.edit->setText(text);
        exactValues_[field.id] = {text, *value};
    }
    units_ = units;
    {
        const QSignalBlocker blocker(imperialChoice_);
        (units == UnitSystem::Imperial ? imperialChoice_ : metricChoice_)->setChecked(true);
    }
    pairsModel_->setUnits(units);
    missesModel_->setUnits(units);
    retitle();
    runTask();
}

void PlannerWindow::applyLanguage(Language language)
{
    language_ = language;
    pairsModel_->setLanguage(language);
    missesModel_->setLanguage(language);
    retitle();
    refreshShownPairs();
}

void PlannerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new desktop font reaches the row heights too.
    if (event->type() == QEvent::FontChange)
        for (QTableView* view : {pairsView_, missesView_, figuresView_})
            if (view)
                view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
}

void PlannerWindow::present()
{
    show();
    raise();
    activateWindow();
    field(TaskField::Width)->setFocus(Qt::OtherFocusReason);
}

TaskReading PlannerWindow::readTask() const
{
    TaskReading reading = ReadTaskFields(fieldTexts(), units_);
    if (reading.task)
        for (const auto& [id, exact] : exactValues_)
            if (field(id)->text() == exact.first)
                SetTaskField(*reading.task, id, exact.second);
    return reading;
}

TaskFieldTexts PlannerWindow::fieldTexts() const
{
    TaskFieldTexts texts;
    texts.width = Encoded(field(TaskField::Width)->text());
    texts.height = Encoded(field(TaskField::Height)->text());
    texts.distance = Encoded(field(TaskField::Distance)->text());
    texts.detail = Encoded(field(TaskField::Detail)->text());
    texts.mfov = Encoded(field(TaskField::Mfov)->text());
    texts.tilt = Encoded(field(TaskField::Tilt)->text());
    texts.moving = movingChoice_->isChecked();
    texts.speed = Encoded(field(TaskField::Speed)->text());
    texts.averaging = Encoded(field(TaskField::Averaging)->text());
    texts.targetSize = Encoded(field(TaskField::TargetSize)->text());
    return texts;
}

void PlannerWindow::setFieldTexts(const TaskFieldTexts& texts)
{
    const std::pair<TaskField, const std::string*> values[] = {
        {TaskField::Width, &texts.width},
        {TaskField::Height, &texts.height},
        {TaskField::Distance, &texts.distance},
        {TaskField::Detail, &texts.detail},
        {TaskField::Mfov, &texts.mfov},
        {TaskField::Tilt, &texts.tilt},
        {TaskField::Speed, &texts.speed},
        {TaskField::Averaging, &texts.averaging},
        {TaskField::TargetSize, &texts.targetSize},
    };
    for (const auto& [id, text] : values)
        field(id)->setText(Decoded(*text));
    const QSignalBlocker blocker(movingChoice_);
    (texts.moving ? movingChoice_ : stationaryChoice_)->setChecked(true);
}

void PlannerWindow::taskEdited()
{
    const TaskFieldTexts texts = fieldTexts();
    const TaskReading reading = readTask();
    if (!reading.task || IsPristine(texts)) {
        // Bad input is answered at once: the field marked, the reason said, no rows.
        runTask();
        return;
    }
    // What is shown must never stand beside input it was not computed from: the old answer
    // goes now, the new one comes when typing pauses.
    field(TaskField::Speed)->setEnabled(texts.moving);
    field(TaskField::Averaging)->setEnabled(texts.moving);
    markFields({});
    if (result_)
        clearResults();
    setStatus(nullptr, false);
    debounce_->start();
}

void PlannerWindow::markFields(const std::vector<TaskFieldProblem>& problems)
{
    for (const Field& field : fields_) {
        const auto problem = std::find_if(problems.begin(), problems.end(),
                                          [&field](const TaskFieldProblem& p) { return p.field == field.id; });
        if (problem != problems.end()) {
            QPalette palette = field.edit->palette();
            palette.setColor(QPalette::Base, PlannerDesktop::badFieldColour(palette));
            field.edit->setPalette(palette);
        } else {
            field.edit->setPalette(QPalette());
        }
        field.edit->setToolTip(problem != problems.end() ? Decoded(TaskFieldProblemText(*problem, units_, language_))
                                                         : QString());
    }
}

void PlannerWindow::clearResults()
{
    task_.reset();
    result_.reset();
    pairsModel_->setResult(nullptr, 3);
    missesModel_->setResult(nullptr);
    shown_.clear();
    chart_->clearCurves(PlannerString(PlannerText::NoPairSelected, language_));
    figuresModel_->setTable(PlannerFigureTable{});
    notesLabel_->clear();
    hoverLabel_->clear();
    figuresHeading_->clear();
    retitle();
    updateActions();
}

void PlannerWindow::runTask()
{
    debounce_->stop();
    const TaskFieldTexts texts = fieldTexts();
    field(TaskField::Speed)->setEnabled(texts.moving);
    field(TaskField::Averaging)->setEnabled(texts.moving);
    const TaskReading reading = readTask();
    if (IsPristine(texts)) {
        markFields({});
        clearResults();
        setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusEmptyTask, l); }, false);
        return;
    }
    markFields(reading.problems);
    if (!reading.task) {
        clearResults();
        const TaskFieldProblem problem = reading.problems.front();
        const UnitSystem units = units_;
        setStatus([problem, units](Language l) { return TaskFieldProblemText(problem, units, l); }, true);
        return;
    }

    task_ = reading.task;
    result_ = std::make_shared<const LensFinderResult>(FindLenses(catalogue_, *task_, CodePage::multibyte()));
    pairsModel_->setResult(result_, task_->mfov);
    missesModel_->setResult(result_);
    const int matches = static_cast<int>(result_->matches.size());
    const int misses = static_cast<int>(result_->misses.size());
    if (matches == 0 && !missesToggle_->isChecked())
        missesToggle_->setChecked(true);
    if (matches == 0)
        setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusNoneFound, l); }, false);
    else
        setStatus(
            [matches, misses](Language l) {
                return Formatted(PlannerText::StatusFound, l, {std::to_string(matches), std::to_string(misses)});
            },
            false);
    retitle();
    // The pair chosen before stays chosen while it still fits; else the best one.
    std::optional<PlannerPair> keep = selected_;
    if (!keep || !matchOf(*keep))
        keep = matches > 0
                   ? std::optional<PlannerPair>(PlannerPair{result_->matches[0].camera, result_->matches[0].lens})
                   : std::nullopt;
    selectPair(keep);
    refreshShownPairs();
}

const LensMatch* PlannerWindow::matchOf(const PlannerPair& pair, int* rank) const
{
    if (!result_)
        return nullptr;
    for (std::size_t i = 0; i < result_->matches.size(); ++i) {
        const LensMatch& match = result_->matches[i];
        if (match.camera == pair.camera && match.lens == pair.lens) {
            if (rank)
                *rank = static_cast<int>(i) + 1;
            return &match;
        }
    }
    return nullptr;
}

void PlannerWindow::selectPair(std::optional<PlannerPair> pair)
{
    selected_ = pair;
    QItemSelectionModel* selection = pairsView_->selectionModel();
    const QSignalBlocker blocker(selection);
    int rank = 0;
    if (!pair || !matchOf(*pair, &rank)) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        updateActions();
        return;
    }
    const QModelIndex index = sortedPairs_->mapFromSource(pairsModel_->index(rank - 1, 0));
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pairsView_->scrollTo(index);
    updateActions();
}

std::optional<PlannerPair> PlannerWindow::selectedPair() const
{
    return selected_;
}

void PlannerWindow::selectionChanged()
{
    const QModelIndex current = sortedPairs_->mapToSource(pairsView_->selectionModel()->currentIndex());
    const LensMatch* match = pairsModel_->match(current.row());
    selected_ = match ? std::optional<PlannerPair>(PlannerPair{match->camera, match->lens}) : std::nullopt;
    updateActions();
    if (compared_.empty())
        refreshShownPairs();
}

std::string PlannerWindow::lensTextOf(const PlannerPair& pair) const
{
    for (const LensListEntry& entry : BuildLensListEntries(catalogue_, pair.camera, CodePage::multibyte()))
        if (entry.lensIndex == pair.lens)
            return entry.text;
    return catalogue_.lens(pair.lens).name;
}

std::string PlannerWindow::pairName(const PlannerPair& pair) const
{
    return PlannerPairName(catalogue_.camera(pair.camera).name, lensTextOf(pair));
}

void PlannerWindow::refreshShownPairs()
{
    shown_.clear();
    hoverLabel_->clear();
    if (!task_) {
        chart_->clearCurves(PlannerString(PlannerText::NoPairSelected, language_));
        desktop_->setChartValues({});
        figuresModel_->setTable(PlannerFigureTable{});
        figuresHeading_->clear();
        notesLabel_->clear();
        return;
    }
    shown_ =
        compared_.empty() ? (selected_ ? std::vector<PlannerPair>{*selected_} : std::vector<PlannerPair>{}) : compared_;
    const PlanRequest request = PlanRequestFor(*task_);
    std::vector<PlannerPairPlan> plans;
    std::vector<ChartCurve> curves;
    for (const PlannerPair& pair : shown_) {
        const PlanSubject subject{catalogue_.camera(pair.camera), catalogue_.lens(pair.lens),
                                  catalogue_.fit(pair.camera, pair.lens)};
        int rank = 0;
        const LensMatch* match = matchOf(pair, &rank);
        PlannerPairPlan plan{subject.camera.name, lensTextOf(pair), match ? std::optional<int>(rank) : std::nullopt,
                             CalculatePlan(subject, request)};
        const double farthest = match ? match->farthestDistance : std::numeric_limits<double>::infinity();
        ChartCurve curve;
        curve.name = Decoded(PlannerPairName(plan.cameraText, plan.lensText));
        for (const PlanCurvePoint& point :
             PlanCurve(subject, request, PlanCurveSpanFor(subject, task_->distance, farthest), kCurvePoints))
            curve.points.push_back(PlanCurvePointShown(point, units_));
        if (match && (selected_ == pair || compared_.empty() || (!selected_ && curves.empty())))
            curve.fitRange = std::make_pair(PlanChartDistance(match->nearestDistance, units_),
                                            PlanChartDistance(match->farthestDistance, units_));
        // The shaded pair leads, so that its colour is the first.
        if (curve.fitRange && !curves.empty() && !curves.front().fitRange) {
            curves.insert(curves.begin(), std::move(curve));
            plans.insert(plans.begin(), std::move(plan));
            std::rotate(shown_.begin(), shown_.begin() + static_cast<long>(curves.size() - 1),
                        shown_.begin() + static_cast<long>(curves.size()));
        } else {
            curves.push_back(std::move(curve));
            plans.push_back(std::move(plan));
        }
    }

    if (curves.empty()) {
        chart_->clearCurves(PlannerString(PlannerText::NoPairSelected, language_));
        desktop_->setChartValues({});
    } else {
        const PlanChartTexts texts = PlanChartTextsFor(*task_, units_, language_);
        ChartLabels labels;
        labels.distanceAxis = Decoded(texts.distanceAxis);
        labels.sizeAxis = Decoded(texts.sizeAxis);
        labels.areaWidth = Decoded(texts.areaWidth);
        labels.areaHeight = Decoded(texts.areaHeight);
        labels.pixel = Decoded(texts.pixel);
        labels.spot = Decoded(texts.spot);
        labels.taskDistance = Decoded(texts.taskDistance);
        labels.detail = Decoded(texts.detail);
        labels.fitRange = Decoded(texts.fitRange);
        const std::optional<double> detail =
            task_->detail ? std::optional<double>(PlanChartSize(*task_->detail, units_)) : std::nullopt;
        chart_->showCurves(curves, PlanChartDistance(task_->distance, units_), detail, labels);
        desktop_->setChartValues(curves);
    }
    figuresModel_->setTable(PlannerFigures(plans, units_, language_));
    fitFigureColumns();
    figuresHeading_->setText(plans.empty() ? QString()
                                           : Decoded(PlannerFiguresHeading(task_->distance, units_, language_)));
    const std::vector<std::string> notes = PlannerNotes(plans, units_, language_);
    QString notesText = PlannerString(PlannerText::NotesHeading, language_) + QLatin1Char('\n');
    if (notes.empty())
        notesText += PlannerString(PlannerText::NoNotes, language_);
    for (const std::string& note : notes)
        notesText += QStringLiteral("\u2022 ") + Decoded(note) + QLatin1Char('\n');
    notesLabel_->setText(plans.empty() ? QString() : notesText.trimmed());
    updateActions();
}

void PlannerWindow::showHover(double shownDistance)
{
    if (!task_ || shown_.empty())
        return;
    chart_->markDistance(shownDistance);
    const double distanceM = PlanChartDistanceInMetres(shownDistance, units_);
    const PlanRequest request = PlanRequestFor(*task_);
    QStringList lines;
    for (const PlannerPair& pair : shown_) {
        const PlanSubject subject{catalogue_.camera(pair.camera), catalogue_.lens(pair.lens),
                                  catalogue_.fit(pair.camera, pair.lens)};
        const bool closeUp = subject.fit == LensFit::CloseUp;
        const std::string text =
            PlanCurvePointText(PlanCurvePointAt(subject, request, distanceM), closeUp, units_, language_);
        lines << (shown_.size() > 1 ? Decoded(pairName(pair) + ": " + text) : Decoded(text));
    }
    hoverLabel_->setText(lines.join(QLatin1Char('\n')));
}

void PlannerWindow::setStatus(std::function<std::string(Language)> text, bool error)
{
    status_ = std::move(text);
    statusIsError_ = error;
    QPalette palette;
    if (error)
        palette.setColor(QPalette::WindowText, PlannerDesktop::errorColour(palette));
    statusLabel_->setPalette(palette);
    statusLabel_->setText(status_ ? Decoded(status_(language_)) : QString());
}

QString PlannerWindow::statusText() const
{
    return statusLabel_->text();
}

void PlannerWindow::updateActions()
{
    const bool hasSelection = selected_ && matchOf(*selected_);
    const bool compared = selected_ && std::find(compared_.begin(), compared_.end(), *selected_) != compared_.end();
    compareButton_->setEnabled(hasSelection && !compared && compared_.size() < kMostComparedPairs);
    removeButton_->setEnabled(compared);
    clearButton_->setEnabled(!compared_.empty());
    useButton_->setEnabled(hasSelection);
    copyButton_->setEnabled(result_ && !result_->matches.empty());
    exportButton_->setEnabled(task_.has_value());
    saveButton_->setEnabled(task_.has_value());
}

bool PlannerWindow::compareSelected()
{
    if (!selected_ || !matchOf(*selected_))
        return false;
    if (std::find(compared_.begin(), compared_.end(), *selected_) != compared_.end())
        return true;
    if (compared_.size() >= kMostComparedPairs) {
        setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusCompareFull, l); }, false);
        return false;
    }
    compared_.push_back(*selected_);
    refreshShownPairs();
    return true;
}

void PlannerWindow::removeSelectedFromComparison()
{
    if (!selected_)
        return;
    compared_.erase(std::remove(compared_.begin(), compared_.end(), *selected_), compared_.end());
    refreshShownPairs();
}

void PlannerWindow::clearComparison()
{
    compared_.clear();
    refreshShownPairs();
}

void PlannerWindow::useSelected()
{
    if (!selected_ || !matchOf(*selected_) || !usePair_)
        return;
    const PlannerPair pair = *selected_;
    // The main window works in metres whatever the planner shows.
    const std::string distance = ConvertedTaskFieldText(
        TaskField::Distance, Encoded(field(TaskField::Distance)->text().trimmed()), units_, UnitSystem::Metric);
    usePair_(pair.camera, pair.lens, distance);
    const std::string camera = catalogue_.camera(pair.camera).name;
    const std::string lens = lensTextOf(pair);
    const std::string shown = task_ ? QuantityText(QuantityKind::Distance, task_->distance, units_, 2) : distance;
    setStatus(
        [camera, lens, shown](Language l) {
            return Formatted(PlannerText::StatusUsed, l, {camera, lens, shown});
        },
        false);
}

std::vector<int> PlannerWindow::tableOrder() const
{
    std::vector<int> order;
    for (int row = 0; row < sortedPairs_->rowCount(); ++row)
        order.push_back(sortedPairs_->mapToSource(sortedPairs_->index(row, 0)).row());
    return order;
}

void PlannerWindow::copyTable()
{
    if (!result_ || !task_ || result_->matches.empty())
        return;
    const std::vector<int> order = tableOrder();
    if (!Desktop::services().setClipboardText(PlannerTableText(*result_, order, task_->mfov, units_, language_)))
        return;
    const int count = static_cast<int>(order.size());
    setStatus([count](Language l) { return Formatted(PlannerText::StatusCopied, l, {std::to_string(count)}); }, false);
}

QString PlannerWindow::choose(const QString& title, const QString& fileName, const QString& filter, bool save)
{
    // The dialog's title is the button's text without its key mark.
    const QString caption = QString(title).remove(QLatin1Char('&'));
    const QString folder = Desktop::documentsFolder();
    const QString suggested = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
    if (chooseFile_)
        return chooseFile_(caption, suggested, filter, save);
    return save ? QFileDialog::getSaveFileName(this, caption, suggested, filter)
                : QFileDialog::getOpenFileName(this, caption, suggested, filter);
}

bool PlannerWindow::exportPdf(const QString& path)
{
    if (!task_)
        return false;
    PlannerReportContent content;
    content.title = PlannerString(PlannerText::ReportTitle, language_);
    content.task =
        Decoded(Formatted(PlannerText::ReportTask, language_, {MeasuringTaskText(*task_, units_, language_)}));
    content.tableHeaders << PlannerString(PlannerText::RankHeader, language_);
    for (PlannerColumn column : kPlannerColumns)
        content.tableHeaders << Decoded(PlannerHeaderText(column, task_->mfov, units_, language_));
    const std::vector<int> order = tableOrder();
    for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(kReportTableRows); ++i) {
        const LensMatch& match = result_->matches[static_cast<std::size_t>(order[i])];
        QStringList row{Decoded(PlannerRankText(order[i] + 1))};
        for (PlannerColumn column : kPlannerColumns)
            row << Decoded(PlannerCellText(match, column, units_, language_));
        content.tableRows.push_back(row);
    }
    if (order.size() > static_cast<std::size_t>(kReportTableRows))
        content.moreRows = Decoded(
            Formatted(PlannerText::ReportMorePairs, language_, {std::to_string(order.size() - kReportTableRows)}));
    if (order.empty())
        content.moreRows = PlannerString(PlannerText::ReportNoPairs, language_);
    if (shown_.size() == 1)
        content.selected = Decoded(Formatted(PlannerText::ReportSelected, language_, {pairName(shown_.front())}));
    const PlannerFigureTable& figures = figuresModel_->table();
    content.figuresHeading = figuresHeading_->text();
    for (const std::string& header : figures.headers)
        content.figureHeaders << Decoded(header);
    for (const std::vector<std::string>& row : figures.rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << Decoded(cell);
        content.figureRows.push_back(cells);
    }
    if (!shown_.empty()) {
        content.notesHeading = PlannerString(PlannerText::NotesHeading, language_);
        const QStringList lines = notesLabel_->text().split(QLatin1Char('\n'));
        for (int i = 1; i < lines.size(); ++i)
            content.notes << QString(lines[i]).remove(0, lines[i].startsWith(QStringLiteral("\u2022 ")) ? 2 : 0);
    }

    const std::string shownPath = Encoded(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const FileWriteResult written = WritePlannerReport(path, content, chart_->hasCurves() ? chart_ : nullptr);
    if (!written) {
        Desktop::services().messageBox(
            this, Formatted(PlannerText::FileSaveMessage, language_, {shownPath, FileWriteReason(written, language_)}));
        return false;
    }
    setStatus([shownPath](Language l) { return Formatted(PlannerText::StatusExported, l, {shownPath}); }, false);
    return true;
}

PlannerTaskFile PlannerWindow::currentTaskFile() const
{
    PlannerTaskFile file;
    file.texts = fieldTexts();
    file.units = units_;
    for (const PlannerPair& pair : compared_)
        file.compared.emplace_back(catalogue_.camera(pair.camera).name, lensTextOf(pair));
    return file;
}

bool PlannerWindow::saveTask(const QString& path)
{
    const PlannerTaskFile file = currentTaskFile();
    const std::string shownPath = Encoded(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const FileWriteResult written = WritePlannerTaskFile(path, file);
    if (!written) {
        Desktop::services().messageBox(
            this, Formatted(PlannerText::FileSaveMessage, language_, {shownPath, FileWriteReason(written, language_)}));
        return false;
    }
    savedTask_ = file;
    desktop_->noteTaskFile(path);
    setStatus([shownPath](Language l) { return Formatted(PlannerText::StatusSaved, l, {shownPath}); }, false);
    return true;
}

bool PlannerWindow::saveTaskAs()
{
    const QString path = choose(saveButton_->text(), PlannerString(PlannerText::DefaultTaskFileName, language_),
                                PlannerString(PlannerText::TaskFileFilter, language_), true);
    return !path.isEmpty() && saveTask(path);
}

bool PlannerWindow::hasUnsavedTask() const
{
    return !SameTask(currentTaskFile(), savedTask_);
}

Planner::SaveChoice PlannerWindow::askToSaveTask(bool offerCancel)
{
    std::vector<std::string> buttons{PlannerTextOf(PlannerText::SaveChoice, language_),
                                     PlannerTextOf(PlannerText::DiscardChoice, language_)};
    if (offerCancel)
        buttons.push_back(PlannerTextOf(PlannerText::CancelChoice, language_));
    const int answer = Desktop::services().question(this, PlannerTextOf(PlannerText::SaveTaskQuestion, language_),
                                                    buttons, offerCancel ? 2 : 1);
    if (answer == 0) {
        saveTaskAs();
        return SaveChoice::Save;
    }
    return offerCancel && answer == 2 ? SaveChoice::Cancel : SaveChoice::Discard;
}

bool PlannerWindow::openTask(const QString& path)
{
    const std::string shownPath = Encoded(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const PlannerTaskFileReading reading = ReadPlannerTaskFile(path, language_);
    if (!reading.file) {
        Desktop::services().messageBox(
            this, Formatted(PlannerText::FileOpenMessage, language_, {shownPath, reading.problem}));
        return false;
    }
    // The compared pairs by name: a catalogue that has changed since may lack some.
    std::vector<PlannerPair> compared;
    std::string missing;
    for (const auto& [cameraText, lensText] : reading.file->compared) {
        std::optional<PlannerPair> found;
        for (int camera = 0; camera < catalogue_.cameraCount() && !found; ++camera) {
            if (catalogue_.camera(camera).name != cameraText)
                continue;
            for (const LensListEntry& entry : BuildLensListEntries(catalogue_, camera, CodePage::multibyte()))
                if (entry.text == lensText)
                    found = PlannerPair{camera, entry.lensIndex};
        }
        if (found && std::find(compared.begin(), compared.end(), *found) == compared.end())
            compared.push_back(*found);
        else if (!found)
            missing += (missing.empty() ? "" : "; ") + PlannerPairName(cameraText, lensText);
    }
    // The task's own unit system, without converting what it holds.
    units_ = reading.file->units;
    {
        const QSignalBlocker blocker(imperialChoice_);
        (units_ == UnitSystem::Imperial ? imperialChoice_ : metricChoice_)->setChecked(true);
    }
    pairsModel_->setUnits(units_);
    missesModel_->setUnits(units_);
    retitle();
    exactValues_.clear();
    setFieldTexts(reading.file->texts);
    compared_ = compared;
    selected_.reset();
    runTask();
    // An opened task is unchanged as shown, pairs the catalogue lacks left out.
    savedTask_ = currentTaskFile();
    desktop_->noteTaskFile(path);
    if (!missing.empty())
        setStatus([missing](Language l) { return Formatted(PlannerText::StatusNotInCatalogue, l, {missing}); }, false);
    else
        setStatus([shownPath](Language l) { return Formatted(PlannerText::StatusOpened, l, {shownPath}); }, false);
    return true;
}

void PlannerWindow::fitFigureColumns()
{
    figuresView_->resizeColumnToContents(0);
    // The values' widths only: the header is shortened to fit them.
    const QFontMetrics metrics = figuresView_->fontMetrics();
    const int padding =
        2 * figuresView_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + metrics.averageCharWidth();
    const int least = metrics.averageCharWidth() * 10;
    for (int column = 1; column < figuresModel_->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < figuresModel_->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(figuresModel_->index(row, column).data().toString()));
        figuresView_->setColumnWidth(column, std::max(least, widest + padding));
    }
}
