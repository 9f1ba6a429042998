// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/planner/plannerwindow.h"

#include "calculation/fov/lenslist.h"
#include "calculation/fov/resultlabels.h"
#include "calculation/plannerview/installationscene.h"
#include "calculation/plannerview/installationtexts.h"
#include "calculation/plannerview/mainwindowhandover.h"
#include "calculation/plannerview/plannercurve.h"
#include "calculation/plannerview/plannerfigures.h"
#include "calculation/plannerview/plannerreportheading.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/pairfov.h"
#include "calculation/planning/planning.h"
#include "calculation/quantity/quantitytext.h"
#include "catalogue/catalogue.h"
#include "platform/desktop/desktop.h"
#include "platform/runtime/atomicfilewriter.h"
#include "platform/runtime/codepage.h"
#include "ui/planner/figuretablemodel.h"
#include "ui/planner/flowlayout.h"
#include "ui/planner/installationview.h"
#include "ui/planner/missesmodel.h"
#include "ui/planner/planneranswerworker.h"
#include "ui/planner/plannerchart.h"
#include "ui/planner/plannerdecoding.h"
#include "ui/planner/plannerdesktop.h"
#include "ui/planner/plannerhelpwindow.h"
#include "ui/planner/plannerreport.h"
#include "ui/planner/rankedpairsmodel.h"
#include "ui/planner/tablecolumnfitter.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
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
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Typing pauses this long before the finder runs, about a key repeat's interval, so that a
// held key does not start a task per character; Enter runs it at once.
constexpr int kDebounceMs = 40;
// The sizes grow linearly with the distance: a few dozen points draw them smoothly.
constexpr int kCurvePoints = 41;
// Column widths follow the first rows only: a catalogue of thousands must not be measured whole.
constexpr int kMeasuredRows = 40;
// The task's column takes this share of the window's width, within these many characters; a
// smaller share on a narrow window, where the table needs every pixel.
constexpr double kTaskShare = 0.31;
// Applied below kNarrowWindow: a width of 1199 pixels gives the task 275, one of 1200 gives it
// 372, before followWidth applies its bounds.
constexpr double kNarrowTaskShare = 0.23;
// Compared with the width of the splitter less its handle, not with that of the whole window.
constexpr int kNarrowWindow = 1200;
// Used twice: as the left column's minimum width in buildWidgets, and in followWidth as one of the
// two lower bounds.
constexpr int kTaskLeastCharacters = 30;
// Gives way where the task's widest row needs more than this.
constexpr int kTaskMostCharacters = 80;
// A pair's figures column shows its camera and lens whole up to this many characters.
constexpr int kFigureHeadingCharacters = 28;
// The notes take this many lines at most; more scroll.
constexpr int kNotesLines = 7;

// Spaces and tabs count as nothing typed; an empty text finds no other character either and is
// blank too.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Nothing typed yet: no task, no complaint.
bool IsPristine(const TaskFieldTexts& texts)
{
    // The fields that buildTaskPanel fills with defaults are left out: text in them does not mean
    // that anyone has begun a task.
    return IsBlank(texts.width) && IsBlank(texts.height) && IsBlank(texts.distance) && IsBlank(texts.detail)
           && IsBlank(texts.targetSize) && IsBlank(texts.across) && IsBlank(texts.mountingHeight);
}

std::string Formatted(PlannerText text, Language language, std::initializer_list<std::string_view> values)
{
    // The values are views, and callers pass temporaries; that holds because the template is
    // filled before the call returns.
    return FillTemplate(PlannerTextOf(text, language), values);
}

// Two tasks are the same when a save of either would write the same file.
bool SameTask(const PlannerTaskFile& a, const PlannerTaskFile& b)
{
    // Compares the texts, not the numbers they stand for: "400" and "400.0" are different tasks
    // here.
    return a == b;
}

// The settings the three tables start from. The callers change what differs, as the figures do
// with selection, wrapping and row heights.
QTableView* MakeTable(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    // Tab enters the table and leaves it with the next press; the arrows move within.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The same sum, font height plus 6, is used in changeEvent when the font changes; the two
    // belong together.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

QLabel* HeadingLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString ShortcutText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

// Each choice of the task: its options in the order the window offers them, with the value
// each stands for, read both ways.
template <typename Value>
struct ChoiceOption
{
    // The position of an option in its table is the index that Choice works with; fieldTexts turns
    // it into the value and OptionIndex turns a value back into it.
    Value value;
    PlannerText text;
};

// The order is that of the screen, and the first option is the one chosen at the start. The task
// file stores words of its own, so reordering a table leaves saved files readable.
constexpr ChoiceOption<SamplingModel> kSamplingOptions[] = {
    {SamplingModel::AveragedScans, PlannerText::AveragedChoice},
    {SamplingModel::Snapshot, PlannerText::SnapshotChoice},
};
// Three options make this a list box in buildTaskPanel, where the two sampling options become
// radio buttons.
constexpr ChoiceOption<RecognitionCriteria::Set> kCriteriaOptions[] = {
    {RecognitionCriteria::Set::DataSheet, PlannerText::DataSheetCriteria},
    {RecognitionCriteria::Set::Johnson, PlannerText::JohnsonCriteria},
    {RecognitionCriteria::Set::Custom, PlannerText::CustomCriteria},
};
constexpr ChoiceOption<MountingForm> kMountingOptions[] = {
    {MountingForm::DistanceAndTilt, PlannerText::AlongViewChoice},
    {MountingForm::HeightAndHorizontal, PlannerText::HeightHorizontalChoice},
    {MountingForm::HeightAndDepression, PlannerText::HeightDepressionChoice},
};
constexpr ChoiceOption<WindowShape> kWindowOptions[] = {
    {WindowShape::None, PlannerText::NoWindowChoice},
    {WindowShape::Round, PlannerText::RoundWindowChoice},
    {WindowShape::Rectangular, PlannerText::RectangularWindowChoice},
};

// Hands over the texts alone. The values stay in the tables above, so Choice needs no template
// parameter.
template <typename Value, std::size_t N>
std::vector<PlannerText> OptionTexts(const ChoiceOption<Value> (&options)[N])
{
    std::vector<PlannerText> texts;
    for (const ChoiceOption<Value>& option : options)
        texts.push_back(option.text);
    return texts;
}

// A value the table lacks selects the first option, in line with the fallback in Choice::chosen
// and Choice::choose.
template <typename Value, std::size_t N>
int OptionIndex(const ChoiceOption<Value> (&options)[N], Value value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i].value == value)
            return static_cast<int>(i);
    return 0;
}

} // namespace

PlannerWindow::PlannerWindow(const Catalogue& catalogue, Language language, UsePair usePair, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , catalogue_(catalogue)
    , language_(language)
    , usePair_(std::move(usePair))
{
    // The order below matters. The widgets are built before their signals are connected, so the
    // choices checked while building start no task, and PlannerDesktop is handed a window whose
    // widgets exist.
    setObjectName(QStringLiteral("planner"));
    buildWidgets();
    connectWidgets();
    addShortcuts();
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
    QSize size(1600, 960);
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
    // The window comes to the front first, so that the question and any message stand over the
    // planner they speak of.
    present();
    if (hasUnsavedTask()) {
        // Choosing to save does not mean that a file was written: the user may cancel the file
        // dialog or the write may fail. The task is therefore compared again, and one still
        // unsaved keeps the new file from being opened over it.
        const SaveChoice choice = askToSaveTask(true);
        if (choice == SaveChoice::Cancel || (choice == SaveChoice::Save && hasUnsavedTask()))
            return false;
    }
    return openTask(path);
}

void PlannerWindow::buildWidgets()
{
    // Two columns side by side, the task above its figures and the ranked pairs above the chart,
    // with the status line beneath both. The labels and buttons are made without texts, which
    // retitle fills in, so that the words are set in one place for any language.
    auto* root = new QVBoxLayout(this);
    columns_ = new QSplitter(Qt::Horizontal, this);
    columns_->setChildrenCollapsible(false);
    root->addWidget(columns_, 1);

    // The task and, beneath it, the figures of the charted pairs; the task scrolls when the
    // screen is too low for it.
    leftRows_ = new QSplitter(Qt::Vertical, columns_);
    leftRows_->setChildrenCollapsible(false);
    // The task's fields scroll; its file buttons stay beneath them in sight.
    auto* taskPanel = new QWidget(leftRows_);
    auto* taskLayout = new QVBoxLayout(taskPanel);
    taskLayout->setContentsMargins(0, 0, 0, 0);
    taskScroll_ = new QScrollArea(taskPanel);
    taskScroll_->setWidgetResizable(true);
    taskScroll_->setFrameShape(QFrame::NoFrame);
    taskScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its fields take the focus, not the area around them.
    taskScroll_->setFocusPolicy(Qt::NoFocus);
    // Fills fields_ as it goes; setTabChain, connectWidgets and retitle walk that list and so must
    // come later.
    taskScroll_->setWidget(buildTaskPanel(taskScroll_));
    taskLayout->addWidget(taskScroll_, 1);
    auto* fileButtons = new FlowLayout;
    openButton_ = new QPushButton(taskPanel);
    saveButton_ = new QPushButton(taskPanel);
    fileButtons->addWidget(openButton_);
    fileButtons->addWidget(saveButton_);
    taskLayout->addLayout(fileButtons);
    buildFiguresPanel(leftRows_);
    // Extra height goes to the figures, since the task gains nothing beyond its own height.
    leftRows_->setStretchFactor(0, 0);
    leftRows_->setStretchFactor(1, 1);
    leftRows_->setMinimumWidth(fontMetrics().averageCharWidth() * kTaskLeastCharacters);

    // The ranked pairs with their actions, and the chart beneath.
    rightRows_ = new QSplitter(Qt::Vertical, columns_);
    rightRows_->setChildrenCollapsible(false);
    buildPairsPanel(rightRows_);
    buildChartPanel(rightRows_);
    rightRows_->setStretchFactor(0, 2);
    rightRows_->setStretchFactor(1, 3);

    // A wider window widens both columns, the table more.
    columns_->setStretchFactor(0, 1);
    columns_->setStretchFactor(1, 3);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("status"));
    statusLabel_->setWordWrap(true);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    root->addWidget(statusLabel_);

    // Comes after the four panels, because it links their widgets by pointer.
    setTabChain();
    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    // The timer is single shot and started again by each valid edit: keys at 0, 30 and 60 ms lead
    // to one run, at 100 ms.
    debounce_->setInterval(kDebounceMs);
    answers_ = new PlannerAnswerWorker(catalogue_, this);
}

// Gives an index that fits the option tables in either form. A list box without a current item
// says -1, which becomes 0, and so does a group without a checked button.
int PlannerWindow::Choice::chosen() const
{
    if (box)
        return std::max(0, box->currentIndex());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

// Sets the option without telling the window: signals are blocked, so a choice set from a file
// does not count as an edit. An index outside the options becomes the first.
void PlannerWindow::Choice::choose(int index)
{
    if (index < 0 || index >= static_cast<int>(options.size()))
        index = 0;
    if (box) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
        return;
    }
    // All buttons are blocked, not just the new one, because checking one unchecks another, and
    // both would report it.
    for (QRadioButton* button : buttons)
        button->blockSignals(true);
    buttons[static_cast<std::size_t>(index)]->setChecked(true);
    for (QRadioButton* button : buttons)
        button->blockSignals(false);
}

// Lets the tab chain and setEnabled treat a list box and a row of radio buttons alike.
std::vector<QWidget*> PlannerWindow::Choice::widgets() const
{
    if (box)
        return {box};
    return {buttons.begin(), buttons.end()};
}

void PlannerWindow::Choice::setEnabled(bool enabled)
{
    labelWidget->setEnabled(enabled);
    for (QWidget* widget : widgets())
        widget->setEnabled(enabled);
}

QWidget* PlannerWindow::buildTaskPanel(QWidget* parent)
{
    // The order of the calls below is the order of the form and also of fields_. setTabChain
    // places the choices between the fields by that order, so a row added here has its counterpart
    // there.
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    taskGroup_ = new QGroupBox(panel);
    auto* form = new QFormLayout(taskGroup_);
    auto formStyle = [](QFormLayout* f) {
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        // A narrow column puts a field beneath its long label.
        f->setRowWrapPolicy(QFormLayout::WrapLongRows);
    };
    formStyle(form);
    // The units' long German names stand one a line, so that a narrow task column holds them.
    auto choiceRow = [this, form](QLabel*& label, QRadioButton*& first, QRadioButton*& second, bool stacked) {
        // Label and buttons are references to the window's own members, which the helper fills.
        label = new QLabel(taskGroup_);
        auto* row = new QWidget(taskGroup_);
        QBoxLayout* rowLayout = stacked ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        if (stacked)
            rowLayout->setSpacing(0);
        first = new QRadioButton(row);
        second = new QRadioButton(row);
        // Checked before connectWidgets runs, so that this first choice does not start a task.
        first->setChecked(true);
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
        rowLayout->addWidget(first);
        rowLayout->addWidget(second);
        rowLayout->addStretch(1);
        form->addRow(label, row);
    };
    // Two short options as radio buttons, the others as a list box.
    auto addChoice = [this](Choice& choice, QFormLayout* into, QWidget* owner) {
        choice.labelWidget = new QLabel(owner);
        choice.labelWidget->setWordWrap(true);
        // The sampling, with two options, gets radio buttons; criteria, mounting and window, with
        // three, get list boxes. Choice then hides the difference from the rest of the window.
        if (choice.options.size() > 2) {
            choice.box = new QComboBox(owner);
            // A long option must not widen the task's column: the list shows it whole.
            choice.box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            choice.box->setMinimumContentsLength(14);
            // A list box by default also takes the focus from the wheel. Strong focus leaves that
            // out, which eventFilter relies on: a box that has the focus lets the wheel change its
            // option.
            choice.box->setFocusPolicy(Qt::StrongFocus);
            choice.box->installEventFilter(this);
            // The items are empty for now, but they must exist: retitle sets their texts by index.
            // The first one added becomes the current one, so the box starts at option 0.
            for (std::size_t i = 0; i < choice.options.size(); ++i)
                choice.box->addItem(QString());
            choice.labelWidget->setBuddy(choice.box);
            into->addRow(choice.labelWidget, choice.box);
            return;
        }
        // One option a line: two long ones side by side would widen a narrow task column.
        auto* row = new QWidget(owner);
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(0);
        auto* group = new QButtonGroup(this);
        for (std::size_t i = 0; i < choice.options.size(); ++i) {
            auto* button = new QRadioButton(row);
            group->addButton(button);
            rowLayout->addWidget(button);
            choice.buttons.push_back(button);
        }
        // Needs at least one option, so the caller fills choice.options before it calls this
        // helper.
        choice.buttons.front()->setChecked(true);
        into->addRow(choice.labelWidget, row);
    };
    auto addField = [this](TaskField id, const QString& text, QFormLayout* into, QWidget* owner) {
        Field field{id, new QLabel(owner), new QLineEdit(text, owner)};
        // The name carries the enumerator's number, so inserting or moving a value in TaskField
        // renames the fields that follow it.
        field.edit->setObjectName(QStringLiteral("field%1").arg(static_cast<int>(id)));
        field.label->setBuddy(field.edit);
        // A long label wraps rather than widen a narrow task column.
        field.label->setWordWrap(true);
        field.edit->setMaximumWidth(field.edit->fontMetrics().averageCharWidth() * 11);
        field.edit->setMinimumWidth(field.edit->fontMetrics().averageCharWidth() * 8);
        into->addRow(field.label, field.edit);
        // The entry holds plain pointers; the widgets themselves belong to their Qt parent.
        fields_.push_back(field);
    };
    // The unit system first: the fields' labels name its units.
    choiceRow(unitsLabel_, metricChoice_, imperialChoice_, true);
    // The same defaults that setFieldTexts compares with to see whether a task uses the site.
    // Texts set from elsewhere would make an untouched site look used.
    const TaskFieldTexts defaults;
    const auto taskField = [&](TaskField id, const std::string& text = std::string()) {
        addField(id, Decoded(text), form, taskGroup_);
    };
    taskField(TaskField::Width);
    taskField(TaskField::Height);
    taskField(TaskField::Distance);
    taskField(TaskField::Detail);
    taskField(TaskField::Mfov, defaults.mfov);
    taskField(TaskField::Tilt, defaults.tilt);
    choiceRow(motionLabel_, stationaryChoice_, movingChoice_, false);
    taskField(TaskField::Speed);
    taskField(TaskField::Averaging, defaults.averaging);
    samplingChoice_.options = OptionTexts(kSamplingOptions);
    addChoice(samplingChoice_, form, taskGroup_);
    taskField(TaskField::TargetSize);
    criteriaChoice_.options = OptionTexts(kCriteriaOptions);
    addChoice(criteriaChoice_, form, taskGroup_);
    // These counts have no TaskField of their own and are not in fields_. That is why
    // connectWidgets, enableFields, retitle and the criteria methods each deal with them
    // separately.
    customCriteriaLabel_ = new QLabel(taskGroup_);
    customCriteriaEdit_ = new QLineEdit(taskGroup_);
    customCriteriaEdit_->setObjectName(QStringLiteral("customCriteria"));
    customCriteriaEdit_->setMaximumWidth(customCriteriaEdit_->fontMetrics().averageCharWidth() * 14);
    customCriteriaLabel_->setBuddy(customCriteriaEdit_);
    customCriteriaLabel_->setWordWrap(true);
    form->addRow(customCriteriaLabel_, customCriteriaEdit_);

    // The site folds away: most tasks look along the view through clear air.
    siteToggle_ = new QToolButton(taskGroup_);
    siteToggle_->setObjectName(QStringLiteral("siteToggle"));
    siteToggle_->setCheckable(true);
    siteToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    siteToggle_->setArrowType(Qt::RightArrow);
    siteToggle_->setAutoRaise(true);
    form->addRow(siteToggle_);
    // The site's edits have this panel as their parent, and setFieldTexts tells them from the
    // task's other fields by just that.
    sitePanel_ = new QWidget(taskGroup_);
    auto* siteForm = new QFormLayout(sitePanel_);
    siteForm->setContentsMargins(0, 0, 0, 0);
    formStyle(siteForm);
    const auto siteField = [&](TaskField id, const std::string& text = std::string()) {
        addField(id, Decoded(text), siteForm, sitePanel_);
    };
    mountingChoice_.options = OptionTexts(kMountingOptions);
    addChoice(mountingChoice_, siteForm, sitePanel_);
    siteField(TaskField::MountingHeight);
    siteField(TaskField::Horizontal);
    siteField(TaskField::Depression);
    windowChoice_.options = OptionTexts(kWindowOptions);
    addChoice(windowChoice_, siteForm, sitePanel_);
    siteField(TaskField::WindowDiameter);
    siteField(TaskField::WindowWidth);
    siteField(TaskField::WindowHeight);
    siteField(TaskField::WindowDistance, defaults.windowDistance);
    siteField(TaskField::WindowTransmission, defaults.windowTransmission);
    siteField(TaskField::AirTemperature, defaults.airTemperature);
    siteField(TaskField::Humidity, defaults.humidity);
    siteField(TaskField::Across);
    siteField(TaskField::Overlap);
    siteField(TaskField::MaxCameras);
    sitePanel_->setVisible(false);
    form->addRow(sitePanel_);
    layout->addWidget(taskGroup_);
    layout->addStretch(1);
    return panel;
}

QWidget* PlannerWindow::buildFiguresPanel(QWidget* parent)
{
    // Showing a set of pairs fills this panel from top to bottom: the heading, what no longer
    // fits, the figures and the notes. showFigures is the one place that does so.
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    figuresHeading_ = HeadingLabel(panel);
    layout->addWidget(figuresHeading_);
    // What no longer fits stands first, where the eye starts.
    noLongerFitsLabel_ = new QLabel(panel);
    noLongerFitsLabel_->setObjectName(QStringLiteral("noLongerFits"));
    noLongerFitsLabel_->setWordWrap(true);
    noLongerFitsLabel_->setTextFormat(Qt::PlainText);
    noLongerFitsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noLongerFitsLabel_->setVisible(false);
    layout->addWidget(noLongerFitsLabel_);
    figuresModel_ = new FigureTableModel(this);
    figuresView_ = MakeTable(panel);
    figuresView_->setObjectName(QStringLiteral("figures"));
    figuresView_->setModel(figuresModel_);
    figuresView_->verticalHeader()->hide();
    // There is nothing to do with a chosen figure, so the single selection of MakeTable is
    // switched off.
    figuresView_->setSelectionMode(QAbstractItemView::NoSelection);
    // A pair's column is headed by its camera above its lens; a name too long for any column
    // is shortened in the middle and shown whole as the header's tool tip.
    figuresView_->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
    // The columns take the widths the fit gives them: a stretched last one would keep a width
    // the view once had.
    figuresView_->horizontalHeader()->setStretchLastSection(false);
    // In a narrow column the labels wrap, so that the values stay in sight.
    figuresView_->setWordWrap(true);
    // Wrapped labels need rows of different heights, so this replaces the fixed heights from
    // MakeTable.
    figuresView_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A new width of the viewport reaches fitFigureColumns through eventFilter.
    figuresView_->viewport()->installEventFilter(this);
    layout->addWidget(figuresView_, 1);
    // The notes beneath, scrolled where they are many, so that the figures keep their room.
    auto* notesArea = new QScrollArea(panel);
    notesArea->setObjectName(QStringLiteral("notesArea"));
    notesArea->setWidgetResizable(true);
    notesArea->setFrameShape(QFrame::NoFrame);
    notesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesArea->setFocusPolicy(Qt::NoFocus);
    // A maximum and no fixed height: a few notes take less, and the figures above get the rest.
    notesArea->setMaximumHeight(notesArea->fontMetrics().lineSpacing() * kNotesLines);
    notesArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    notesLabel_ = new QLabel(notesArea);
    notesLabel_->setWordWrap(true);
    notesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notesLabel_->setTextFormat(Qt::PlainText);
    notesLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notesArea->setWidget(notesLabel_);
    layout->addWidget(notesArea);
    return panel;
}

QWidget* PlannerWindow::buildPairsPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    pairsHeading_ = HeadingLabel(panel);
    layout->addWidget(pairsHeading_);

    pairsModel_ = new RankedPairsModel(this);
    // The sorting happens in this proxy, and pairsModel_ keeps the finder's order. A pair's rank
    // is therefore its row in pairsModel_ plus one, however the table is sorted. Rows of the view
    // must pass through mapToSource, and rows of the model through mapFromSource.
    sortedPairs_ = new QSortFilterProxyModel(this);
    sortedPairs_->setSourceModel(pairsModel_);
    sortedPairs_->setSortRole(RankedPairsModel::SortRole);
    sortedPairs_->setSortCaseSensitivity(Qt::CaseInsensitive);
    // A new answer is sorted at once by the column the user had chosen.
    sortedPairs_->setDynamicSortFilter(true);
    pairsView_ = MakeTable(panel);
    pairsView_->setObjectName(QStringLiteral("pairs"));
    pairsView_->setModel(sortedPairs_);
    // A child of the viewport, so that it lies over the empty table; the mouse passes through it
    // to the table.
    computingNotice_ = new QLabel(pairsView_->viewport());
    computingNotice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    computingNotice_->hide();
    (new QVBoxLayout(pairsView_->viewport()))->addWidget(computingNotice_, 0, Qt::AlignCenter);
    pairsView_->setSortingEnabled(true);
    // The finder's order until a header is clicked; a third click brings it back.
    pairsView_->horizontalHeader()->setSortIndicatorClearable(true);
    // Section -1 means no sorted column. It is set after setSortingEnabled, which sorts at once by
    // the section the header then has.
    pairsView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // The columns share the view's width (fitPairColumns); the user may still widen one.
    pairsView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    pairsView_->horizontalHeader()->setStretchLastSection(false);
    pairsView_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    pairsView_->setTextElideMode(Qt::ElideMiddle);
    pairsView_->viewport()->installEventFilter(this);
    // Alt and the heading's key reach the table from anywhere in the window.
    pairsHeading_->setBuddy(pairsView_);
    layout->addWidget(pairsView_, 1);

    auto* actions = new FlowLayout;
    compareButton_ = new QPushButton(panel);
    removeButton_ = new QPushButton(panel);
    clearButton_ = new QPushButton(panel);
    useButton_ = new QPushButton(panel);
    copyButton_ = new QPushButton(panel);
    exportButton_ = new QPushButton(panel);
    // The buttons that change the comparison stand before the stretch, those that pass results on
    // behind it.
    for (QPushButton* button : {compareButton_, removeButton_, clearButton_})
        actions->addWidget(button);
    actions->addStretch();
    for (QPushButton* button : {useButton_, copyButton_, exportButton_})
        actions->addWidget(button);
    layout->addLayout(actions);

    missesToggle_ = new QToolButton(panel);
    missesToggle_->setCheckable(true);
    missesToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    missesToggle_->setAutoRaise(true);
    missesToggle_->setArrowType(Qt::RightArrow);
    layout->addWidget(missesToggle_);
    missesModel_ = new MissesModel(this);
    missesView_ = MakeTable(panel);
    missesView_->setObjectName(QStringLiteral("misses"));
    missesView_->setModel(missesModel_);
    missesView_->verticalHeader()->hide();
    // The first column is as wide as its content and the last takes the rest, which leaves the
    // reasons as much room as there is.
    missesView_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    missesView_->horizontalHeader()->setStretchLastSection(true);
    missesView_->setVisible(false);
    // About seven one-line rows at most; beyond that the list scrolls instead of pushing the
    // ranked pairs away.
    missesView_->setMaximumHeight(missesView_->verticalHeader()->defaultSectionSize() * 7);
    // A reason with its numbers and the change that would help is long: it wraps, whole.
    missesView_->setWordWrap(true);
    missesView_->setTextElideMode(Qt::ElideNone);
    // The reasons wrap, so a new width changes the rows' heights, and eventFilter has them fitted
    // again.
    missesView_->viewport()->installEventFilter(this);
    layout->addWidget(missesView_);
    return panel;
}

QWidget* PlannerWindow::buildChartPanel(QWidget* parent)
{
    // The chart of the selected or compared pairs, the readout beneath it; beside it on a
    // tab of its own, the installation drawing, which needs the panel's whole width.
    chartTabs_ = new QTabWidget(parent);
    chartTabs_->setObjectName(QStringLiteral("chartTabs"));
    chartTabs_->setDocumentMode(true);
    auto* panel = new QWidget(chartTabs_);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    chart_ = new PlannerChart(panel);
    chart_->setObjectName(QStringLiteral("chart"));
    layout->addWidget(chart_, 1);
    hoverLabel_ = new QLabel(panel);
    hoverLabel_->setObjectName(QStringLiteral("readout"));
    hoverLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hoverLabel_->setWordWrap(true);
    layout->addWidget(hoverLabel_);
    // The tabs are addressed by number later: retitleInstallation names 0 the chart and 1 the
    // installation, so these two calls keep their order.
    chartTabs_->addTab(panel, QString());
    installation_ = new InstallationView(chartTabs_);
    chartTabs_->addTab(installation_, QString());
    return chartTabs_;
}

void PlannerWindow::setTabChain()
{
    // The task in the order of its form, then the files, the table and its actions, the
    // misses, the chart and the figures.
    std::vector<QWidget*> chain{metricChoice_, imperialChoice_};
    const auto addChoice = [&chain](const Choice& choice) {
        for (QWidget* widget : choice.widgets())
            chain.push_back(widget);
    };
    // The choices are not in fields_, so each is put in front of the field that follows it on the
    // form: the motion before the speed, the sampling before the target size. If one of these
    // fields left the form, the widgets tied to it would drop out of the chain.
    for (const Field& field : fields_) {
        if (field.id == TaskField::Speed) {
            chain.push_back(stationaryChoice_);
            chain.push_back(movingChoice_);
        } else if (field.id == TaskField::TargetSize) {
            addChoice(samplingChoice_);
        } else if (field.id == TaskField::MountingHeight) {
            addChoice(criteriaChoice_);
            chain.push_back(customCriteriaEdit_);
            chain.push_back(siteToggle_);
            addChoice(mountingChoice_);
        } else if (field.id == TaskField::WindowDiameter) {
            addChoice(windowChoice_);
        }
        chain.push_back(field.edit);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{
             openButton_, saveButton_, pairsView_, compareButton_, removeButton_, clearButton_, useButton_, copyButton_,
             exportButton_, missesToggle_, missesView_, chartTabs_, chart_, installation_, figuresView_})
        chain.push_back(widget);
    // The links are made from front to back. Each call puts the second widget behind the first, so
    // calls in another order would undo links already made.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void PlannerWindow::connectWidgets()
{
    for (const Field& field : fields_) {
        // textEdited comes from typing alone, not from setText. setUnits and setFieldTexts can
        // thus fill the fields without each one starting a run.
        connect(field.edit, &QLineEdit::textEdited, this, [this] { taskEdited(); });
        connect(field.edit, &QLineEdit::returnPressed, this, [this] { runTask(); });
    }
    // One button of the pair is enough: they exclude each other, so this one toggles whenever the
    // choice changes.
    connect(movingChoice_, &QRadioButton::toggled, this, [this] { taskEdited(); });
    for (const Choice* choice : {&samplingChoice_, &criteriaChoice_, &mountingChoice_, &windowChoice_}) {
        for (QRadioButton* button : choice->buttons)
            connect(button, &QRadioButton::toggled, this, [this](bool on) {
                // A change in a group unchecks one button and checks another. Just the second
                // counts, or one click would be handled twice.
                if (on)
                    taskEdited();
            });
        if (choice->box)
            connect(choice->box, &QComboBox::currentIndexChanged, this, [this] { taskEdited(); });
    }
    connect(customCriteriaEdit_, &QLineEdit::textEdited, this, [this] { taskEdited(); });
    connect(customCriteriaEdit_, &QLineEdit::returnPressed, this, [this] { runTask(); });
    connect(siteToggle_, &QToolButton::toggled, this, [this](bool open) {
        // setFieldTexts opens the site by checking this button, so that the panel and the arrow
        // follow here in both cases.
        sitePanel_->setVisible(open);
        siteToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    // Listening to one of the two buttons is enough here as well. Code that changes the choice
    // itself blocks this button's signals, since the values would otherwise be converted.
    connect(imperialChoice_, &QRadioButton::toggled, this,
            [this](bool imperial) { setUnits(imperial ? UnitSystem::Imperial : UnitSystem::Metric); });
    connect(debounce_, &QTimer::timeout, this, [this] { runTask(); });
    // Carries the answers computed in the background. Where no background is used, runTask calls
    // showAnswer directly, so both ways end in the same method.
    connect(answers_, &PlannerAnswerWorker::answered, this, &PlannerWindow::showAnswer);
    // Sent while an answer is awaited; the notice and the status then explain the empty table.
    connect(answers_, &PlannerAnswerWorker::stillComputing, this, [this] {
        computingNotice_->show();
        setStatus([](Language l) { return PlannerTextOf(PlannerText::PairsComputing, l); }, false);
    });
    // Setting a model gives the view a new selection model, so this connection must come after
    // buildPairsPanel has set the model.
    connect(pairsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { selectionChanged(); });
    connect(pairsView_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
        // The sorted column needs room for its arrow, so another sorted column means other widths.
        // The scrolling follows because the selected pair has moved.
        fitPairColumns();
        scrollToSelected();
    });
    connect(compareButton_, &QPushButton::clicked, this, [this] { compareSelected(); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { removeSelectedFromComparison(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { clearComparison(); });
    connect(useButton_, &QPushButton::clicked, this, [this] { useSelected(); });
    connect(copyButton_, &QPushButton::clicked, this, [this] { copyTable(); });
    connect(missesToggle_, &QToolButton::toggled, this, [this](bool open) {
        missesView_->setVisible(open);
        // Rows are fitted while the list is open, and fitMissRows leaves a closed one alone; the
        // opening is therefore the moment to catch up.
        fitMissRows();
        missesToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    connect(exportButton_, &QPushButton::clicked, this, [this] {
        const QString filters = PlannerString(PlannerText::PdfFileFilter, language_) + QStringLiteral(";;")
                                + PlannerString(PlannerText::CsvFileFilter, language_) + QStringLiteral(";;")
                                + PlannerString(PlannerText::TsvFileFilter, language_);
        // chooseFile_, where it is set, is not given this text, which then stays empty. The loop
        // below ends with "pdf", which is taken without a match, so a bare name becomes a PDF
        // unless the CSV or TSV filter was chosen.
        QString chosenFilter;
        QString path = choose(exportButton_->text(), PlannerString(PlannerText::DefaultReportFileName, language_),
                              filters, true, &chosenFilter);
        // A name typed without its suffix takes the file type chosen beside it.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            for (const char* suffix : {"csv", "tsv", "pdf"})
                if (chosenFilter.contains(QStringLiteral("*.") + QLatin1String(suffix)) || *suffix == 'p') {
                    path += QLatin1Char('.') + QLatin1String(suffix);
                    break;
                }
        if (!path.isEmpty())
            exportTo(path);
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveTaskAs(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { openTaskFromChooser(); });
    connect(chart_, &PlannerChart::hovered, this, [this](double distance) { showHover(distance); });
    connect(chart_, &PlannerChart::hoverLeft, this, [this] {
        // Takes the mark away together with the readout, which speaks of the same distance.
        chart_->markDistance(std::nullopt);
        hoverLabel_->clear();
    });
    // QSplitter sends this when a handle is dragged, not for setSizes, so followWidth does not
    // switch itself off.
    connect(columns_, &QSplitter::splitterMoved, this, [this] { splitterMoved_ = true; });
    // A column the user widens or narrows keeps that width; the others share what is left.
    connect(pairsView_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // fittingColumns_ is set while fitPairColumns resizes. Without that test the program's own
        // widths would be stored as the user's, and no column would be fitted again. The key is
        // the kind of column, not its position, so a width stays with its column when others come
        // or go.
        if (!fittingColumns_ && column >= 0 && column < pairsModel_->columnCount())
            userColumnWidths_[pairsModel_->columns()[static_cast<std::size_t>(column)]] = width;
    });
}

void PlannerWindow::addShortcuts()
{
    // Copy, save, open and export have their keys repeated as tool tips in retitle; a changed key
    // must be changed there too. Export goes through its button, whose click does nothing while it
    // is disabled. Escape closes through closeEvent, which asks about an unsaved task.
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyTable(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveTaskAs(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openTaskFromChooser(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportButton_->click(); }},
        {QKeySequence(Qt::Key_F1), [this] { showHelp(); }},
        {QKeySequence(Qt::Key_Escape), [this] { close(); }},
    };
    for (const auto& [key, action] : shortcuts) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

QLineEdit* PlannerWindow::field(TaskField id) const
{
    // A field that was not added in buildTaskPanel gives null, and the callers use the result
    // without a test. They may ask only for fields that are on the form.
    for (const Field& field : fields_)
        if (field.id == id)
            return field.edit;
    return nullptr;
}

void PlannerWindow::retitle()
{
    // Puts every text in place anew. It runs on a change of language or units, and when results
    // come or go because of the number of misses in the toggle, so it must leave typed values and
    // choices as they are.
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
    for (Choice* choice : {&samplingChoice_, &criteriaChoice_, &mountingChoice_, &windowChoice_}) {
        choice->labelWidget->setText(PlannerString(choice->label, language_));
        for (std::size_t i = 0; i < choice->buttons.size(); ++i)
            choice->buttons[i]->setText(PlannerString(choice->options[i], language_));
        if (choice->box) {
            // The items' texts are replaced, not the items: clearing and filling the box would
            // lose the current option and report a change.
            for (std::size_t i = 0; i < choice->options.size(); ++i)
                choice->box->setItemText(static_cast<int>(i), PlannerString(choice->options[i], language_));
            // A screen reader names the box and its list by the label, not by the option shown.
            choice->box->setAccessibleName(choice->labelWidget->text());
            choice->box->view()->setAccessibleName(choice->labelWidget->text());
        }
    }
    customCriteriaLabel_->setText(PlannerString(PlannerText::CustomCriteriaLabel, language_));
    siteToggle_->setText(PlannerString(PlannerText::SiteToggle, language_));
    const std::pair<QAbstractButton*, PlannerText> buttons[] = {
        {openButton_, PlannerText::OpenButton},          {saveButton_, PlannerText::SaveButton},
        {compareButton_, PlannerText::CompareButton},    {removeButton_, PlannerText::RemoveCompareButton},
        {clearButton_, PlannerText::ClearCompareButton}, {useButton_, PlannerText::UseButton},
        {copyButton_, PlannerText::CopyButton},          {exportButton_, PlannerText::ExportButton},
    };
    for (const auto& [button, text] : buttons)
        button->setText(PlannerString(text, language_));
    // The keys beside the mnemonics, where a button has one.
    const std::pair<QAbstractButton*, QKeySequence> keys[] = {
        {copyButton_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {saveButton_, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {openButton_, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {exportButton_, QKeySequence(Qt::CTRL | Qt::Key_E)},
    };
    for (const auto& [button, key] : keys)
        button->setToolTip(ShortcutText(key));
    chart_->setToolTip(PlannerString(PlannerText::ChartKeys, language_));
    retitleInstallation();
    noLongerFitsLabel_->setAccessibleName(PlannerString(PlannerText::NoLongerFitsName, language_));
    pairsHeading_->setText(PlannerString(PlannerText::PairsHeading, language_));
    computingNotice_->setText(PlannerString(PlannerText::PairsComputing, language_));
    // Without a result the toggle says 0.
    const int misses = result_ ? static_cast<int>(result_->misses.size()) : 0;
    missesToggle_->setText(Decoded(Formatted(PlannerText::MissesHeading, language_, {std::to_string(misses)})));
    // The status is worded again by its stored function, so the line changes its language along
    // with the rest.
    statusLabel_->setText(status_ ? Decoded(status_(language_)) : QString());
    if (help_)
        help_->applyLanguage(language_);
    if (desktop_)
        desktop_->retitle();
}

void PlannerWindow::setUnits(UnitSystem units)
{
    if (units == units_)
        return;
    // The typed values follow, rounded to their field's precision; the task keeps them exact.
    for (const Field& field : fields_) {
        // Counts and angles read the same in both systems, so their texts stay.
        const QuantityKind kind = TaskFieldKind(field.id);
        if (kind == QuantityKind::Count || kind == QuantityKind::Angle)
            continue;
        // exactValues_ holds the unrounded value behind a converted text. If 400 mm is shown as
        // 15.7 in, the way back starts from 400 and not from 15.7 × 25.4 = 398.78. The stored
        // value counts while the field still shows the text it was stored with; once the user has
        // typed another, the field is read again.
        const auto exact = exactValues_.find(field.id);
        std::optional<double> value;
        if (exact != exactValues_.end() && exact->second.first == field.edit->text())
            value = exact->second.second;
        else
            value = ReadTaskNumber(field.id, Encoded(field.edit->text()), units_).value;
        // Dropped first, so that a field that does not read, and is left as it stands, keeps no
        // exact value from earlier.
        exactValues_.erase(field.id);
        if (!value)
            continue;
        const QString text = Decoded(TaskFieldText(field.id, *value, units));
        field.edit->setText(text);
        exactValues_[field.id] = {text, *value};
    }
    // Changed after the loop, because the typed texts had to be read in the old system.
    units_ = units;
    {
        // The choice may have been set from elsewhere. Without the blocker, the toggled button
        // would call this method again.
        const QSignalBlocker blocker(imperialChoice_);
        (units == UnitSystem::Imperial ? imperialChoice_ : metricChoice_)->setChecked(true);
    }
    pairsModel_->setUnits(units);
    missesModel_->setUnits(units);
    retitle();
    // The retitled window still shows the old unit's figures; the run replaces them and reads the
    // texts just written.
    runTask();
}

void PlannerWindow::applyLanguage(Language language)
{
    language_ = language;
    // No new run is needed: the pairs stay the same and only their words change. retitle covers
    // the fixed texts and the status, refreshShownPairs the chart, figures and notes, and the
    // columns are fitted last because the new words have other widths.
    pairsModel_->setLanguage(language);
    missesModel_->setLanguage(language);
    retitle();
    refreshShownPairs();
    fitPairColumns();
}

void PlannerWindow::setCatalogueFile(const std::string& path)
{
    catalogueFile_ = path;
}

void PlannerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new desktop font reaches the row heights too.
    if (event->type() == QEvent::FontChange) {
        for (QTableView* view : {pairsView_, missesView_, figuresView_})
            if (view)
                view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        // Sets the pairs' row height once more, for one or two lines of the new font.
        fitPairColumns();
    }
    // The compared pairs' colours follow the chart's.
    if (event->type() == QEvent::PaletteChange && chart_)
        refreshShownPairs();
}

void PlannerWindow::closeEvent(QCloseEvent* event)
{
    if (hasUnsavedTask()) {
        switch (askToSaveTask(true)) {
        case SaveChoice::Save:
            // A save that did not happen keeps the window, and the task, open.
            if (hasUnsavedTask()) {
                event->ignore();
                return;
            }
            break;
        case SaveChoice::Discard:
            // The window goes back to the saved task, so that it does not show the dropped one if
            // it is opened again.
            revertToSavedTask();
            break;
        case SaveChoice::Cancel:
            // Cancel leaves the window open and the task as it was.
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void PlannerWindow::resizeEvent(QResizeEvent* event)
{
    // The fit is queued and runs when control returns to the event loop.
    QWidget::resizeEvent(event);
    // Once the layout has given the splitters their new sizes.
    QMetaObject::invokeMethod(
        this, [this] { followWidth(); }, Qt::QueuedConnection);
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Built one after the other: either view may not be there yet.
    if (event->type() == QEvent::Resize && pairsView_ && watched == pairsView_->viewport())
        fitPairColumns();
    // The viewport is watched rather than the table, because a scroll bar that appears narrows the
    // viewport while the table keeps its size. The event is passed on afterwards as usual.
    if (event->type() == QEvent::Resize && figuresView_ && watched == figuresView_->viewport())
        fitFigureColumns();
    if (event->type() == QEvent::Resize && missesView_ && watched == missesView_->viewport())
        fitMissRows();
    // The wheel scrolls the task past a list box it is not working in; it changes the choice
    // only once the box has the focus.
    if (event->type() == QEvent::Wheel) {
        if (auto* box = qobject_cast<QComboBox*>(watched); box && !box->hasFocus()) {
            // Hands the wheel to the task's scroll bar. Returning true then keeps the event from
            // the box, whose option would change otherwise.
            QCoreApplication::sendEvent(taskScroll_->verticalScrollBar(), event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlannerWindow::followWidth()
{
    // Until the user moves it, the splitter gives the task its share of the width.
    if (splitterMoved_ || !columns_)
        return;
    const int character = fontMetrics().averageCharWidth();
    // The handle takes part of the width and belongs to neither column.
    const int total = std::max(0, columns_->width() - columns_->handleWidth());
    const double share = total < kNarrowWindow ? kNarrowTaskShare : kTaskShare;
    // Never narrower than the task's widest row with its scroll bar beside it, so that the
    // task is never cut at its side.
    const QWidget* taskPanel = taskScroll_->parentWidget();
    // The third term is what surrounds the scroll area, without its bar, so that the bar is
    // counted once whether or not it shows. With a content of 260, a bar of 16 in sight, a panel
    // of 300 and a viewport of 284, it is 300 - 284 - 16 = 0, and the least is 276.
    const int taskLeast =
        taskScroll_->widget()->minimumSizeHint().width()
        + taskScroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, taskScroll_)
        + std::max(
            0, taskPanel->width() - taskScroll_->viewport()->width()
                   - (taskScroll_->verticalScrollBar()->isVisible() ? taskScroll_->verticalScrollBar()->width() : 0));
    const int least = std::max(character * kTaskLeastCharacters, taskLeast);
    // The upper bound is raised to the lower one where needed, since std::clamp requires low not
    // to exceed high. With a total of 1000 the share is 230; a least width of 276 makes the column
    // 276.
    const int left =
        std::clamp(static_cast<int>(total * share), least, std::max(least, character * kTaskMostCharacters));
    columns_->setSizes({left, std::max(0, total - left)});
    // The task whole where the height allows, the figures beneath it.
    const int taskHeight = taskScroll_->widget()->sizeHint().height() + (taskPanel->height() - taskScroll_->height());
    const int height = leftRows_->height();
    // The task gets 60 percent at most: of a height of 800 it takes up to 480, and the figures
    // keep at least 320.
    const int top = std::min(taskHeight, static_cast<int>(height * 0.6));
    leftRows_->setSizes({top, std::max(0, height - top)});
    // The table and the chart share the height.
    const int rightHeight = rightRows_->height();
    // The table gets 45 percent. The chart's part is the difference, so the two add up despite the
    // rounding: 901 splits into 405 and 496.
    rightRows_->setSizes({rightHeight * 9 / 20, rightHeight - rightHeight * 9 / 20});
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
    // The texts alone decide whether there is a task and what is wrong with it; the exact values
    // then replace numbers read from rounded texts. Since the fields' enabled state is asked,
    // enableFields must have run for the same texts before the numbers are used, as it has in
    // runTask. taskEdited asks earlier, but merely whether there is a task.
    TaskReading reading = ReadTaskFields(fieldTexts(), units_);
    // Only a field the task reads keeps its exact value: a greyed distance must not stand
    // over the one a mounting height gives, nor a greyed width over the width across.
    if (reading.task)
        for (const auto& [id, exact] : exactValues_)
            if (field(id)->isEnabledTo(taskGroup_) && field(id)->text() == exact.first)
                SetTaskField(*reading.task, id, exact.second);
    return reading;
}

TaskFieldTexts PlannerWindow::fieldTexts() const
{
    TaskFieldTexts texts;
    // Disabled fields are included: what is typed in them is kept, saved with the task and there
    // again when the field comes back to use.
    for (const Field& field : fields_)
        texts.text(field.id) = Encoded(field.edit->text());
    texts.moving = movingChoice_->isChecked();
    texts.sampling = kSamplingOptions[samplingChoice_.chosen()].value;
    // Custom counts that do not read turn into the data sheet's set here. runTask therefore asks
    // chosenCriteria itself before it computes, and criteriaText saves what was typed.
    texts.criteria = chosenCriteria().value_or(RecognitionCriteria::DataSheet());
    texts.mounting = kMountingOptions[mountingChoice_.chosen()].value;
    texts.window = kWindowOptions[windowChoice_.chosen()].value;
    return texts;
}

void PlannerWindow::setFieldTexts(const TaskFieldTexts& texts)
{
    // Fills the form silently: setText sends no textEdited, and the choices are set with their
    // signals blocked. The caller starts the run itself, as applyTaskFile does once the whole task
    // is in place.
    for (const Field& field : fields_)
        field.edit->setText(Decoded(texts.text(field.id)));
    {
        const QSignalBlocker blocker(movingChoice_);
        (texts.moving ? movingChoice_ : stationaryChoice_)->setChecked(true);
    }
    samplingChoice_.choose(OptionIndex(kSamplingOptions, texts.sampling));
    mountingChoice_.choose(OptionIndex(kMountingOptions, texts.mounting));
    windowChoice_.choose(OptionIndex(kWindowOptions, texts.window));
    // A task that uses the site shows it.
    const TaskFieldTexts defaults;
    // Compared as text with the defaults that a new window starts with.
    bool siteUsed = texts.mounting != defaults.mounting || texts.window != defaults.window;
    for (const Field& field : fields_)
        if (field.edit->parentWidget() == sitePanel_ && texts.text(field.id) != defaults.text(field.id))
            siteUsed = true;
    // The site is opened where needed but not closed, so one the user has opened stays open.
    if (siteUsed)
        siteToggle_->setChecked(true);
    // Asks the criteria box whether custom counts are chosen, so setCriteriaText must have run
    // before.
    enableFields(texts);
}

std::optional<RecognitionCriteria> PlannerWindow::chosenCriteria() const
{
    // The result is empty in one case, custom counts that do not read; the other two sets have a
    // value in any case.
    switch (kCriteriaOptions[criteriaChoice_.chosen()].value) {
    case RecognitionCriteria::Set::Johnson:
        return RecognitionCriteria::Johnson();
    case RecognitionCriteria::Set::Custom:
        return RecognitionCriteriaNamed(Encoded(customCriteriaEdit_->text()));
    case RecognitionCriteria::Set::DataSheet:
        break;
    }
    return RecognitionCriteria::DataSheet();
}

bool PlannerWindow::customCriteriaChosen() const
{
    return kCriteriaOptions[criteriaChoice_.chosen()].value == RecognitionCriteria::Set::Custom;
}

// The task file's words: "datasheet", "johnson", or the custom counts as typed.
std::string PlannerWindow::criteriaText() const
{
    // The second branch may take the value without a test, because chosenCriteria is empty only
    // for the custom set.
    return customCriteriaChosen() ? Encoded(customCriteriaEdit_->text()) : RecognitionCriteriaName(*chosenCriteria());
}

void PlannerWindow::setCriteriaText(const std::string& text)
{
    // A text that is no known name and does not read as counts is shown as custom, just as it was
    // typed, so that the user can mend it.
    const std::optional<RecognitionCriteria> named = RecognitionCriteriaNamed(text);
    const RecognitionCriteria::Set set = named ? named->set : RecognitionCriteria::Set::Custom;
    criteriaChoice_.choose(OptionIndex(kCriteriaOptions, set));
    // The field is emptied for the named sets, so that counts from the task before do not linger
    // in it.
    customCriteriaEdit_->setText(set == RecognitionCriteria::Set::Custom ? Decoded(text) : QString());
}

void PlannerWindow::enableFields(const TaskFieldTexts& texts)
{
    // Decides which fields the current choices put to use. A width across the scene replaces the
    // typed width; the mounting form picks between distance with tilt and height with one of two
    // others; the window's shape picks its measures. A disabled field keeps its text.
    const bool alongView = texts.mounting == MountingForm::DistanceAndTilt;
    const bool across = !IsBlank(texts.across);
    const auto enabled = [&](TaskField id) {
        switch (id) {
        case TaskField::Width:
            return !across;
        case TaskField::Distance:
        case TaskField::Tilt:
            return alongView;
        case TaskField::Speed:
        case TaskField::Averaging:
            return texts.moving;
        case TaskField::MountingHeight:
            return !alongView;
        case TaskField::Horizontal:
            return texts.mounting == MountingForm::HeightAndHorizontal;
        case TaskField::Depression:
            return texts.mounting == MountingForm::HeightAndDepression;
        case TaskField::WindowDiameter:
            return texts.window == WindowShape::Round;
        case TaskField::WindowWidth:
        case TaskField::WindowHeight:
            return texts.window == WindowShape::Rectangular;
        case TaskField::WindowDistance:
        case TaskField::WindowTransmission:
            return texts.window != WindowShape::None;
        case TaskField::Overlap:
        case TaskField::MaxCameras:
            return across;
        // What is not named above is in use whatever is chosen, such as the height, the detail and
        // the humidity.
        default:
            return true;
        }
    };
    for (const Field& field : fields_) {
        field.edit->setEnabled(enabled(field.id));
        field.label->setEnabled(field.edit->isEnabled());
    }
    samplingChoice_.setEnabled(texts.moving);
    // The criteria matter once a target size is typed. runTask tests them under the same
    // condition, so that a disabled field does not hold a task up.
    const bool ranges = !IsBlank(texts.targetSize);
    criteriaChoice_.setEnabled(ranges);
    customCriteriaEdit_->setEnabled(ranges && customCriteriaChosen());
    customCriteriaLabel_->setEnabled(customCriteriaEdit_->isEnabled());
}

void PlannerWindow::taskEdited()
{
    // An edit takes one of two ways. A task that does not read, or an empty form, goes to runTask
    // at once. One that reads clears the old answer and waits for a pause in the typing.
    const TaskFieldTexts texts = fieldTexts();
    const TaskReading reading = readTask();
    if (!reading.task || IsPristine(texts)) {
        // Bad input is answered at once: the field marked, the reason said, no rows.
        runTask();
        return;
    }
    // What is shown must never stand beside input it was not computed from: the old answer
    // goes now, the new one comes when typing pauses.
    enableFields(texts);
    markFields({});
    // With nothing shown there is nothing to clear, which spares the work for the further keys of
    // a quick entry.
    if (result_)
        clearResults();
    dropAwaitedAnswer();
    // No text at all: the line would otherwise still speak of the answer just removed.
    setStatus(nullptr, false);
    // Starting a running timer begins its interval again.
    debounce_->start();
}

void PlannerWindow::markFields(const std::vector<TaskFieldProblem>& problems)
{
    for (const Field& field : fields_) {
        // The first problem reported for a field is the one its tool tip shows.
        const auto problem = std::find_if(problems.begin(), problems.end(),
                                          [&field](const TaskFieldProblem& p) { return p.field == field.id; });
        if (problem != problems.end()) {
            QPalette palette = field.edit->palette();
            palette.setColor(QPalette::Base, PlannerDesktop::badFieldColour(palette));
            field.edit->setPalette(palette);
        } else {
            // An empty palette removes the mark and lets the field follow its parent's colours
            // again, even when the desktop's have changed meanwhile.
            field.edit->setPalette(QPalette());
        }
        field.edit->setToolTip(problem != problems.end() ? Decoded(TaskFieldProblemText(*problem, units_, language_))
                                                         : QString());
    }
}

void PlannerWindow::fitMissRows()
{
    // Each reason on as many lines as it needs, for the first rows; a catalogue of thousands
    // keeps one line for the rest (the tool tip holds each whole). A closed list is fitted
    // when it is opened.
    if (!missesToggle_->isChecked())
        return;
    const int rows = std::min(missesModel_->rowCount(), kMeasuredRows);
    for (int row = 0; row < rows; ++row)
        missesView_->resizeRowToContents(row);
}

void PlannerWindow::clearResults()
{
    // selected_ and compared_ are left alone on purpose: the next answer looks the same pairs up
    // again.
    task_.reset();
    result_.reset();
    pairsModel_->setResult(nullptr, {}, 3, false);
    missesModel_->setResult(nullptr);
    shown_.clear();
    noLongerFits_.clear();
    chart_->clearCurves(PlannerString(PlannerText::NoPairSelected, language_));
    // Also empties the installation drawing and the notes. It reads task_, shown_ and
    // noLongerFits_, so these are cleared before.
    showFigures({});
    hoverLabel_->clear();
    // Puts the number of misses in the toggle back to 0.
    retitle();
    updateActions();
}

void PlannerWindow::dropAwaitedAnswer()
{
    // The notice belongs to the awaited answer, so the two go together. Both an edit and a new run
    // call this first, which keeps an answer to older input from being waited for.
    answers_->cancel();
    computingNotice_->hide();
}

void PlannerWindow::runTask()
{
    // Enter may come while the pause is still running; a timer left alone would start the same
    // task a second time.
    debounce_->stop();
    dropAwaitedAnswer();
    const TaskFieldTexts texts = fieldTexts();
    // Must come before readTask, which takes exact values from enabled fields.
    enableFields(texts);
    const TaskReading reading = readTask();
    // Asked before the problems are looked at, since a form that nobody has filled would otherwise
    // be shown as full of errors.
    if (IsPristine(texts)) {
        markFields({});
        clearResults();
        setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusEmptyTask, l); }, false);
        return;
    }
    markFields(reading.problems);
    if (!reading.task) {
        clearResults();
        // Relies on ReadTaskFields reporting at least one problem when it gives no task. Problem
        // and units are copied into the function, because the status may be worded again in
        // another language after the fields have changed.
        const TaskFieldProblem problem = reading.problems.front();
        const UnitSystem units = units_;
        setStatus([problem, units](Language l) { return TaskFieldProblemText(problem, units, l); }, true);
        return;
    }

    // An n no camera of the catalogue can give is the field's fault, not every camera's miss.
    if (const int most = CatalogueMostSpotPixels(catalogue_);
        catalogue_.cameraCount() > 0 && reading.task->mfov > most) {
        clearResults();
        // The task itself reads, so this field is not among the problems that markFields has just
        // gone through, and it is marked here in the same manner.
        QLineEdit* mfov = field(TaskField::Mfov);
        QPalette palette = mfov->palette();
        palette.setColor(QPalette::Base, PlannerDesktop::badFieldColour(palette));
        mfov->setPalette(palette);
        const int asked = reading.task->mfov;
        const UnitSystem units = units_;
        mfov->setToolTip(Decoded(MfovBeyondCatalogueText(asked, most, units, language_)));
        setStatus([asked, most, units](Language l) { return MfovBeyondCatalogueText(asked, most, units, l); }, true);
        return;
    }
    // Custom counts count as wrong only with a target size, which is what puts them to use. They
    // are no TaskField, so the status alone names the problem.
    if (!IsBlank(texts.targetSize) && !chosenCriteria()) {
        clearResults();
        const std::string typed = Encoded(customCriteriaEdit_->text());
        setStatus([typed](Language l) { return CustomCriteriaProblemText(typed, l); }, true);
        return;
    }

    if (answers_->inBackground()) {
        // Nothing old stands beside the new task while it is computed. The empty table keeps
        // the width of its ranks' column meanwhile: the answer's ranks mostly need the same,
        // and a column that narrows and widens again moves every other and has them fitted
        // anew twice.
        QHeaderView* ranks = pairsView_->verticalHeader();
        ranks->setMinimumWidth(ranks->width());
        // Cleared before the answer starts: the answer let go gives its memory to the next.
        clearResults();
        setStatus(nullptr, false);
        // The answer arrives later through the answered signal, in showAnswer.
        answers_->start(*reading.task);
        return;
    }
    // Without the background the answer is computed within this call and shown before it returns.
    showAnswer(answers_->answerNow(*reading.task));
}

void PlannerWindow::showAnswer(const PlannerAnswer& answer)
{
    computingNotice_->hide();
    // Task and result are taken from the same answer, so they belong together whatever the fields
    // say by now. They are set first because matchOf, the figures and the buttons read them.
    task_ = answer.task;
    result_ = answer.result;
    pairsModel_->setResult(result_, answer.rows, task_->mfov, MovingResultApplies(task_->moving, task_->speed),
                           CamerasAcrossCounted(*task_));
    // Takes back the minimum width that runTask gave the ranks while the table was empty.
    pairsView_->verticalHeader()->setMinimumWidth(0);
    missesModel_->setResult(result_);
    fitMissRows();
    const int matches = static_cast<int>(result_->matches.size());
    const int misses = static_cast<int>(result_->misses.size());
    // With no pair to show, the reasons are the answer, so the list opens. It is not closed again
    // when a later task has matches.
    if (matches == 0 && !missesToggle_->isChecked())
        missesToggle_->setChecked(true);
    // The counts are copied into the status function, so that a later change of language words the
    // same answer.
    if (matches == 0)
        setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusNoneFound, l); }, false);
    else
        setStatus(
            [matches, misses](Language l) {
                return Formatted(PlannerText::StatusFound, l,
                                 {PlannerCountText(PlannerCount::PairsFit, matches, l),
                                  PlannerCountText(PlannerCount::CamerasWithoutLens, misses, l)});
            },
            false);
    retitle();
    // The pair chosen before stays chosen, shown at its new rank; one the task no longer
    // fits stays in the chart and the figures, which say so. Without one, the best pair.
    std::optional<PlannerPair> keep = selected_;
    // The best pair is the first match. It is taken only where nothing was chosen before.
    if (!keep && matches > 0)
        keep = PlannerPair{result_->matches[0].camera, result_->matches[0].lens};
    // The calls from here on have an order. selectPair sends no signal, so the shown pairs are
    // refreshed by hand; the fit measures the selected row as well and so needs the selection; and
    // the scrolling comes last, since the fit may change the rows' height.
    selectPair(keep);
    refreshShownPairs();
    fitPairColumns();
    scrollToSelected();
}

const LensMatch* PlannerWindow::matchOf(const PlannerPair& pair, int* rank) const
{
    // Looks for the pair among the matches and gives its rank counted from 1; rank is left
    // untouched when the pair is not found. The pointer leads into result_ and is good until that
    // is replaced.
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
    // Stored even if the answer lacks the pair, which then stays in the chart and figures and is
    // found again when a later task fits it.
    selected_ = pair;
    QItemSelectionModel* selection = pairsView_->selectionModel();
    // Setting the current row would otherwise reach selectionChanged, which refreshes the chart;
    // the caller does that once, when everything is ready.
    const QSignalBlocker blocker(selection);
    int rank = 0;
    if (!pair || !matchOf(*pair, &rank)) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        updateActions();
        return;
    }
    // Rank 3 is row 2 of the model, and the proxy says where that row stands in the sorted table.
    const QModelIndex index = sortedPairs_->mapFromSource(pairsModel_->index(rank - 1, 0));
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    updateActions();
}

void PlannerWindow::scrollToSelected()
{
    int rank = 0;
    if (!selected_ || !matchOf(*selected_, &rank))
        return;
    const QModelIndex index = sortedPairs_->mapFromSource(pairsModel_->index(rank - 1, 0));
    // The rows of a new answer are laid out first, so that the scroll bar knows their height.
    pairsView_->doItemsLayout();
    const QRect row = pairsView_->visualRect(index);
    const QRect viewport = pairsView_->viewport()->rect();
    // A row that is in sight over its full height is left where it is, so the table does not jump
    // under the user's eyes.
    if (row.isValid() && viewport.contains(row.topLeft()) && viewport.contains(row.bottomLeft()))
        return;
    pairsView_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

std::optional<PlannerPair> PlannerWindow::selectedPair() const
{
    return selected_;
}

void PlannerWindow::selectionChanged()
{
    QItemSelectionModel* selection = pairsView_->selectionModel();
    // The view's index belongs to the sorted table and must be translated before the model can
    // name the pair.
    const QModelIndex current = sortedPairs_->mapToSource(selection->currentIndex());
    const LensMatch* match = pairsModel_->match(current.row());
    // A table that has lost its current row must not lose the chosen pair: selected_ stays as it
    // is for the next answer.
    if (!match)
        return;
    // The table entered by the keyboard makes its first row current: it is the selection too.
    if (!selection->isRowSelected(selection->currentIndex().row(), QModelIndex())) {
        // The row is already current; only the selection is completed, without further signals.
        const QSignalBlocker blocker(selection);
        selection->select(selection->currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    selected_ = PlannerPair{match->camera, match->lens};
    updateActions();
    refreshShownPairs();
}

std::optional<LensListEntry> PlannerWindow::entryOf(const PlannerPair& pair) const
{
    // The lens list of the camera is built anew for each call and searched for the lens. The
    // result is empty where the list does not offer it.
    for (const LensListEntry& entry : BuildLensListEntries(catalogue_, pair.camera, CodePage::multibyte()))
        if (entry.lensIndex == pair.lens)
            return entry;
    return std::nullopt;
}

std::string PlannerWindow::lensTextOf(const PlannerPair& pair) const
{
    const std::optional<LensListEntry> entry = entryOf(pair);
    // A lens outside the camera's list still gets a name, the plain one from the catalogue.
    return entry ? entry->text : catalogue_.lens(pair.lens).name;
}

std::string PlannerWindow::pairName(const PlannerPair& pair) const
{
    return PlannerPairName(catalogue_.camera(pair.camera).name, lensTextOf(pair));
}

int PlannerWindow::colourSlotOf(const PlannerPair& pair) const
{
    // comparedSlots_ runs beside compared_, entry for entry, so a change to one needs the same
    // change to the other. A pair outside the comparison gives -1.
    const auto at = std::find(compared_.begin(), compared_.end(), pair);
    return at == compared_.end() ? -1 : comparedSlots_[static_cast<std::size_t>(at - compared_.begin())];
}

void PlannerWindow::refreshShownPairs()
{
    // Rebuilds what depends on the selection, the comparison, the task, the units or the language:
    // row colours, chart, figures, notes and installation drawing. The methods that change one of
    // these call it afterwards.
    shown_.clear();
    noLongerFits_.clear();
    hoverLabel_->clear();
    // Keyed by the row in pairsModel_, rank minus one, so the colours stay with their pairs when
    // the table is sorted. A compared pair that does not fit the task has no row to colour.
    std::map<int, QColor> rowColours;
    for (const PlannerPair& pair : compared_) {
        int rank = 0;
        if (matchOf(pair, &rank))
            rowColours[rank - 1] = chart_->pairColour(colourSlotOf(pair));
    }
    pairsModel_->setRowColours(rowColours);
    if (!task_) {
        chart_->clearCurves(PlannerString(PlannerText::NoPairSelected, language_));
        desktop_->setChartValues({});
        showFigures({});
        updateActions();
        return;
    }
    // A comparison takes the place of the selection: while it has pairs, selecting another row
    // does not add that pair to the chart.
    shown_ =
        compared_.empty() ? (selected_ ? std::vector<PlannerPair>{*selected_} : std::vector<PlannerPair>{}) : compared_;
    // The selected pair's fitting range is shaded where it is shown and fits, else the first
    // shown pair's that fits.
    std::optional<PlannerPair> shaded;
    if (selected_ && matchOf(*selected_) && std::find(shown_.begin(), shown_.end(), *selected_) != shown_.end())
        shaded = selected_;
    for (const PlannerPair& pair : shown_)
        if (!shaded && matchOf(pair))
            shaded = pair;

    const PlanRequest request = PlanRequestFor(*task_);
    std::vector<PlannerPairPlan> plans;
    std::vector<ChartCurve> curves;
    // One pass for each shown pair makes its plan, its curve and, where it does not fit, the
    // reason. Plans and curves are appended once per pair, so their index is also the index in
    // shown_, which showFigures and showInstallation rely on.
    for (const PlannerPair& pair : shown_) {
        const PlanSubject subject{catalogue_.camera(pair.camera), catalogue_.lens(pair.lens),
                                  catalogue_.fit(pair.camera, pair.lens)};
        int rank = 0;
        const LensMatch* match = matchOf(pair, &rank);
        // A turned camera is reported where the turn matters to the task, which is with a tilt or
        // when the results for a moving scene apply.
        const bool turned = match && match->orientation == CameraOrientation::Rotated
                            && (task_->tiltDeg > 0 || MovingResultApplies(task_->moving, task_->speed));
        PlannerPairPlan plan{subject.camera.name, lensTextOf(pair), match ? std::optional<int>(rank) : std::nullopt,
                             CalculatePlan(subject, request), turned};
        // A pair that does not fit has no farthest distance; infinity tells the curve's span that
        // the match sets no end.
        const double farthest = match ? match->farthestDistance : std::numeric_limits<double>::infinity();
        ChartCurve curve;
        curve.name = Decoded(PlannerPairName(plan.cameraText, plan.lensText));
        for (const PlanCurvePoint& point :
             PlanCurve(subject, request, PlanCurveSpanFor(subject, task_->distance, farthest), kCurvePoints))
            curve.points.push_back(PlanCurvePointShown(point, units_));
        if (!compared_.empty())
            curve.colourSlot = colourSlotOf(pair);
        // Just the shaded pair gets a range, so that ranges of several pairs do not overlap in the
        // chart. It is converted to the shown units, as the points of the curve are.
        if (match && shaded == pair)
            curve.fitRange = std::make_pair(PlanChartDistance(match->nearestDistance, units_),
                                            PlanChartDistance(match->farthestDistance, units_));
        if (!match)
            if (const std::optional<LensListEntry> entry = entryOf(pair))
                noLongerFits_.push_back(PlannerNoLongerFitsText(catalogue_, pair.camera, *entry, *task_, language_));
        curves.push_back(std::move(curve));
        plans.push_back(std::move(plan));
    }

    // There is a task but no pair to draw, as when nothing fits and nothing was chosen before.
    if (curves.empty()) {
        chart_->clearCurves(PlannerString(PlannerText::NoPairSelected, language_));
        desktop_->setChartValues({});
    } else {
        const PlanChartTexts texts =
            PlanChartTextsFor(*task_, shaded ? pairName(*shaded) : std::string(), units_, language_);
        ChartLabels labels;
        labels.distanceAxis = Decoded(texts.distanceAxis);
        labels.sizeAxis = Decoded(texts.sizeAxis);
        labels.areaWidth = Decoded(texts.areaWidth);
        labels.areaHeight = Decoded(texts.areaHeight);
        labels.pixel = Decoded(texts.pixel);
        labels.spot = Decoded(texts.spot);
        labels.taskDistance = Decoded(texts.taskDistance);
        labels.detail = Decoded(texts.detail);
        labels.targetWidth = Decoded(texts.targetWidth);
        labels.targetHeight = Decoded(texts.targetHeight);
        labels.fitRange = Decoded(texts.fitRange);
        ChartMarks marks;
        // The marks are converted like the curves' points; a mark left in metres would stand at
        // the wrong place on an imperial axis.
        marks.taskDistance = PlanChartDistance(task_->distance, units_);
        marks.targetWidth = PlanChartSize(task_->targetWidth, units_);
        marks.targetHeight = PlanChartSize(task_->targetHeight, units_);
        if (task_->detail)
            marks.detail = PlanChartSize(*task_->detail, units_);
        chart_->showCurves(curves, marks, labels);
        desktop_->setChartValues(curves);
    }
    // Comes after the loop, because the heading of misfits is filled from noLongerFits_.
    showFigures(plans);
    updateActions();
}

void PlannerWindow::showFigures(const std::vector<PlannerPairPlan>& plans)
{
    showInstallation(plans);
    // Left empty without a comparison, where a single pair needs no colour to be told apart;
    // otherwise one for each shown pair, in the order of the plans.
    std::vector<std::optional<QColor>> colours;
    if (!compared_.empty())
        for (const PlannerPair& pair : shown_)
            colours.push_back(chart_->pairColour(colourSlotOf(pair)));
    figuresModel_->setTable(PlannerFigures(plans, units_, language_), colours);
    fitFigureColumns();
    figuresHeading_->setText(
        plans.empty() || !task_ ? QString() : Decoded(PlannerFiguresHeading(task_->distance, units_, language_)));
    QStringList misfits;
    for (const std::string& text : noLongerFits_)
        misfits << Decoded(text);
    noLongerFitsLabel_->setText(misfits.join(QLatin1Char('\n')));
    QPalette palette;
    // The palette is made anew each time, so the colour follows a change of the desktop's theme.
    palette.setColor(QPalette::WindowText, PlannerDesktop::errorColour(palette));
    noLongerFitsLabel_->setPalette(palette);
    noLongerFitsLabel_->setVisible(!misfits.isEmpty());
    const std::vector<std::string> notes = PlannerNotes(plans, units_, language_);
    // The heading is the first line and each note starts with a bullet and a space. reportContent
    // takes the text apart again by these two rules, so a change here needs one there.
    QString notesText = PlannerString(PlannerText::NotesHeading, language_) + QLatin1Char('\n');
    if (notes.empty())
        notesText += PlannerString(PlannerText::NoNotes, language_);
    for (const std::string& note : notes)
        notesText += QStringLiteral("\u2022 ") + Decoded(note) + QLatin1Char('\n');
    // Trimming removes the line break after the last note.
    notesLabel_->setText(plans.empty() ? QString() : notesText.trimmed());
}

void PlannerWindow::showInstallation(const std::vector<PlannerPairPlan>& plans)
{
    const QString name = Decoded(InstallationTextOf(InstallationText::DrawingName, language_));
    if (plans.empty() || !task_) {
        installation_->clearScene(Decoded(InstallationTextOf(InstallationText::NoPair, language_)), name);
        return;
    }
    // The selected pair where it is shown, else the first shown.
    std::size_t at = 0;
    // Both lengths are tested, since the drawing takes its plan by the index of the pair in
    // shown_. Where the selected pair is not shown, the index stays 0.
    for (std::size_t i = 0; i < shown_.size() && i < plans.size(); ++i)
        if (selected_ && shown_[i] == *selected_)
            at = i;
    const PlannerPairPlan& pair = plans[at];
    installation_->showScene(BuildInstallationScene(pair.plan, *task_, units_, language_),
                             name + QStringLiteral(": ") + Decoded(PlannerPairName(pair.cameraText, pair.lensText)));
}

void PlannerWindow::retitleInstallation()
{
    chartTabs_->setAccessibleName(Decoded(InstallationTextOf(InstallationText::ChartTabs, language_)));
    chartTabs_->setTabText(0, Decoded(InstallationTextOf(InstallationText::ChartTab, language_)));
    chartTabs_->setTabText(1, Decoded(InstallationTextOf(InstallationText::InstallationTab, language_)));
}

void PlannerWindow::showHover(double shownDistance)
{
    if (!task_ || shown_.empty())
        return;
    chart_->markDistance(shownDistance);
    // The chart speaks in the units it shows, while the calculation takes metres.
    const double distanceM = PlanChartDistanceInMetres(shownDistance, units_);
    const PlanRequest request = PlanRequestFor(*task_);
    QStringList lines;
    // The sizes are computed for this very distance rather than read off the drawn curve, which
    // has just 41 points.
    for (const PlannerPair& pair : shown_) {
        const PlanSubject subject{catalogue_.camera(pair.camera), catalogue_.lens(pair.lens),
                                  catalogue_.fit(pair.camera, pair.lens)};
        const bool closeUp = subject.fit == LensFit::CloseUp;
        const std::string text =
            PlanCurvePointText(PlanCurvePointAt(subject, request, distanceM), closeUp, units_, language_);
        // A single pair needs no name, as the chart shows no other.
        lines << (shown_.size() > 1 ? Decoded(pairName(pair) + ": " + text) : Decoded(text));
    }
    hoverLabel_->setText(lines.join(QLatin1Char('\n')));
}

void PlannerWindow::setStatus(std::function<std::string(Language)> text, bool error)
{
    // The status is kept as a function of the language and not as a text, so that retitle can word
    // it again. It may be called long after this, which is why the callers capture their values by
    // copy. A null function empties the line.
    status_ = std::move(text);
    statusIsError_ = error;
    // Starts from the default colours, so the error's colour goes with the next plain message.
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

QString PlannerWindow::readoutText() const
{
    return hoverLabel_->text();
}

QString PlannerWindow::noLongerFitsText() const
{
    // Asks whether the label itself is hidden, not whether it is on the screen, so the answer also
    // holds while the window is not shown.
    return noLongerFitsLabel_->isVisibleTo(noLongerFitsLabel_->parentWidget()) ? noLongerFitsLabel_->text() : QString();
}

void PlannerWindow::updateActions()
{
    // A chosen pair that no longer fits does not count here: it can be neither added to the
    // comparison nor used. It can still be removed, since that asks only whether it is compared.
    const bool hasSelection = selected_ && matchOf(*selected_);
    const bool compared = selected_ && std::find(compared_.begin(), compared_.end(), *selected_) != compared_.end();
    compareButton_->setEnabled(hasSelection && !compared && compared_.size() < kMostComparedPairs);
    removeButton_->setEnabled(compared);
    clearButton_->setEnabled(!compared_.empty());
    useButton_->setEnabled(hasSelection);
    copyButton_->setEnabled(result_ && !result_->matches.empty());
    // A task is enough: with no match at all, the report still says so.
    exportButton_->setEnabled(task_.has_value());
    saveButton_->setEnabled(task_.has_value());
}

bool PlannerWindow::compareSelected()
{
    if (!selected_ || !matchOf(*selected_))
        return false;
    // Already in the comparison counts as success, because the pair is where the caller wants it.
    if (std::find(compared_.begin(), compared_.end(), *selected_) != compared_.end())
        return true;
    if (compared_.size() >= kMostComparedPairs) {
        setStatus([](Language l) { return PlannerTextOf(PlannerText::StatusCompareFull, l); }, false);
        return false;
    }
    // The first colour no compared pair has; a pair keeps it until it leaves the comparison.
    int slot = 0;
    // With the slots 0, 1 and 2 taken and the second pair removed, 0 and 2 remain, and the next
    // pair gets 1. The colours of the others do not change.
    while (std::find(comparedSlots_.begin(), comparedSlots_.end(), slot) != comparedSlots_.end())
        ++slot;
    compared_.push_back(*selected_);
    comparedSlots_.push_back(slot);
    refreshShownPairs();
    return true;
}

void PlannerWindow::removeSelectedFromComparison()
{
    if (!selected_)
        return;
    const auto at = std::find(compared_.begin(), compared_.end(), *selected_);
    if (at == compared_.end())
        return;
    // The slot goes first: its place is worked out from the iterator into compared_, which the
    // next line makes invalid.
    comparedSlots_.erase(comparedSlots_.begin() + (at - compared_.begin()));
    compared_.erase(at);
    refreshShownPairs();
}

void PlannerWindow::clearComparison()
{
    compared_.clear();
    comparedSlots_.clear();
    refreshShownPairs();
}

void PlannerWindow::useSelected()
{
    // Does nothing where no usePair_ was given, or where there is no task to hand over.
    if (!selected_ || !task_ || !usePair_)
        return;
    const LensMatch* match = matchOf(*selected_);
    if (!match)
        return;
    const MainWindowHandover handover = MainWindowHandoverFor(*match, catalogue_.lens(match->lens), *task_);
    usePair_(handover);
    // Names and distances are copied for the status, which may be worded again after the selection
    // or the answer has changed.
    const std::string camera = catalogue_.camera(selected_->camera).name;
    const std::string lens = lensTextOf(*selected_);
    const std::array<std::string, 3> distances = handover.distances;
    setStatus(
        [camera, lens, distances](Language l) {
            return Formatted(PlannerText::StatusUsed, l, {camera, lens, distances[0], distances[1], distances[2]});
        },
        false);
}

std::vector<int> PlannerWindow::tableOrder() const
{
    // Lists the model's rows in the order the table shows them: if the pair of rank 3 stands on
    // top, the list begins with 2. Copy, export and report use it, so they give the pairs in the
    // user's own order.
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
    // Where the clipboard did not take the text, the status stays as it was and does not claim a
    // copy.
    if (!Desktop::services().setClipboardText(PlannerTableText(pairsModel_->rows(), order, *task_, catalogueFile_,
                                                               PlannerTableFormat::TabSeparated, units_, language_)))
        return;
    const int count = static_cast<int>(order.size());
    setStatus([count](Language l) { return PlannerCountText(PlannerCount::PairsCopied, count, l); }, false);
}

QString PlannerWindow::choose(const QString& title, const QString& fileName, const QString& filter, bool save,
                              QString* chosenFilter)
{
    // The dialog's title is the button's text without its key mark.
    const QString caption = QString(title).remove(QLatin1Char('&'));
    const QString folder = Desktop::documentsFolder();
    const QString suggested = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
    // Takes the place of the file dialog where it is set. In both cases an empty path means that
    // nothing was chosen.
    if (chooseFile_)
        return chooseFile_(caption, suggested, filter, save);
    return save ? QFileDialog::getSaveFileName(this, caption, suggested, filter, chosenFilter)
                : QFileDialog::getOpenFileName(this, caption, suggested, filter, chosenFilter);
}

bool PlannerWindow::exportTo(const QString& path)
{
    // The case of the suffix does not matter, so "PAIRS.CSV" is a table. Anything but csv and tsv
    // is written as a PDF, whatever the name ends in.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return exportTable(path, PlannerTableFormat::CommaSeparated);
    if (suffix == QLatin1String("tsv"))
        return exportTable(path, PlannerTableFormat::TabSeparated);
    return exportPdf(path);
}

bool PlannerWindow::exportTable(const QString& path, PlannerTableFormat format)
{
    if (!task_ || !result_)
        return false;
    const std::string text =
        PlannerTableText(pairsModel_->rows(), tableOrder(), *task_, catalogueFile_, format, units_, language_);
    // A file for other programs: UTF-8, whatever the code page inside.
    const std::string shownPath = Encoded(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const FileWriteResult written =
        AtomicFileWriter::write(QFile::encodeName(path).toStdString(), CodePage::toUtf8(text));
    // The message names the full path and the reason; the status line keeps its earlier text.
    if (!written) {
        Desktop::services().messageBox(
            this, Formatted(PlannerText::FileSaveMessage, language_, {shownPath, FileWriteReason(written, language_)}));
        return false;
    }
    setStatus([shownPath](Language l) { return Formatted(PlannerText::StatusTableExported, l, {shownPath}); }, false);
    return true;
}

PlannerReportContent PlannerWindow::reportContent() const
{
    PlannerReportContent content;
    // Without a task the content stays empty. Figures, notes and misfits below are taken from what
    // the window shows, not computed again, so the report agrees with the screen.
    if (!task_)
        return content;
    const QDate today = QDate::currentDate();
    const PlannerReportHeading heading = PlannerReportHeadingFor(
        *task_, catalogueFile_, CalendarDate{today.year(), today.month(), today.day()}, units_, language_);
    content.title = Decoded(heading.title);
    content.date = Decoded(heading.date);
    content.catalogue = Decoded(heading.catalogue);
    content.task = Decoded(heading.task);
    // The ranks are not a column of the model, so their header is added here and the cell for them
    // below, to keep headers and cells in step.
    content.tableHeaders << PlannerString(PlannerText::RankHeader, language_);
    for (int column = 0; column < pairsModel_->columnCount(); ++column)
        content.tableHeaders << pairsModel_->headerText(column);
    const std::vector<int> order = tableOrder();
    const std::vector<PlannerRow>& rows = pairsModel_->rows();
    const std::vector<PlannerColumn>& columns = pairsModel_->columns();
    // The first rows as the table is sorted now: of 30 pairs the report gets 12, and the line
    // beneath counts 18 more.
    for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(kReportTableRows); ++i) {
        const PlannerRow& row = rows[static_cast<std::size_t>(order[i])];
        // The rank comes from the model's row, not from the place in the list, so a table sorted
        // by another column still shows the finder's ranks.
        QStringList cells{Decoded(PlannerRankText(order[i] + 1))};
        for (PlannerColumn column : columns)
            cells << Decoded(PlannerCellText(row, column, units_, language_));
        content.tableRows.push_back(cells);
    }
    if (order.size() > static_cast<std::size_t>(kReportTableRows))
        content.moreRows = Decoded(PlannerCountText(
            PlannerCount::MorePairs, static_cast<long long>(order.size()) - kReportTableRows, language_));
    if (order.empty())
        content.moreRows = PlannerString(PlannerText::ReportNoPairs, language_);
    // With several pairs the figures' headers name them, and there is no single one to call the
    // selected.
    if (shown_.size() == 1)
        content.selected = Decoded(Formatted(PlannerText::ReportSelected, language_, {pairName(shown_.front())}));
    for (const std::string& text : noLongerFits_)
        content.noLongerFits << Decoded(text);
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

    return content;
}

bool PlannerWindow::exportPdf(const QString& path)
{
    if (!task_)
        return false;
    const PlannerReportContent content = reportContent();
    const std::string shownPath = Encoded(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // A chart without curves is passed as null, while the installation view is passed in any case.
    const FileWriteResult written =
        WritePlannerReport(path, content, chart_->hasCurves() ? chart_ : nullptr, installation_);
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
    // The state of the form as a file would hold it. It is both what saveTask writes and what
    // hasUnsavedTask compares, so a switch of units or another order of the compared pairs counts
    // as a change too.
    PlannerTaskFile file;
    file.texts = fieldTexts();
    file.criteria = criteriaText();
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
    // Set after a successful write only. After a failure the task still counts as unsaved, which
    // is what closeEvent and openTaskFile ask to keep it.
    savedTask_ = file;
    desktop_->noteTaskFile(path);
    setStatus([shownPath](Language l) { return Formatted(PlannerText::StatusSaved, l, {shownPath}); }, false);
    return true;
}

bool PlannerWindow::saveTaskAs()
{
    const QString path = choose(saveButton_->text(), PlannerString(PlannerText::DefaultTaskFileName, language_),
                                PlannerString(PlannerText::TaskFileFilter, language_), true);
    // False both for a cancelled dialog and for a write that failed.
    return !path.isEmpty() && saveTask(path);
}

bool PlannerWindow::openTaskFromChooser()
{
    const QString path =
        choose(openButton_->text(), QString(), PlannerString(PlannerText::TaskFileFilter, language_), false);
    return !path.isEmpty() && openTask(path);
}

bool PlannerWindow::hasUnsavedTask() const
{
    return !SameTask(currentTaskFile(), savedTask_);
}

Planner::SaveChoice PlannerWindow::askToSaveTask(bool offerCancel)
{
    // The position of a button is the answer that comes back: 0 saves, 1 discards and 2, where
    // offered, cancels.
    std::vector<std::string> buttons{PlannerTextOf(PlannerText::SaveChoice, language_),
                                     PlannerTextOf(PlannerText::DiscardChoice, language_)};
    if (offerCancel)
        buttons.push_back(PlannerTextOf(PlannerText::CancelChoice, language_));
    const int answer = Desktop::services().question(this, PlannerTextOf(PlannerText::SaveTaskQuestion, language_),
                                                    buttons, offerCancel ? 2 : 1);
    if (answer == 0) {
        saveTaskAs();
        // Says what the user chose, not that a file was written. The callers ask hasUnsavedTask
        // afterwards.
        return SaveChoice::Save;
    }
    return offerCancel && answer == 2 ? SaveChoice::Cancel : SaveChoice::Discard;
}

void PlannerWindow::applyTaskFile(const PlannerTaskFile& file, std::string* missing)
{
    // The compared pairs by name: a catalogue that has changed since may lack some.
    std::vector<PlannerPair> compared;
    for (const auto& [cameraText, lensText] : file.compared) {
        std::optional<PlannerPair> found;
        // Stops at the first camera that has both the name and the lens; one with the same name
        // but without that lens does not end the search.
        for (int camera = 0; camera < catalogue_.cameraCount() && !found; ++camera) {
            if (catalogue_.camera(camera).name != cameraText)
                continue;
            for (const LensListEntry& entry : BuildLensListEntries(catalogue_, camera, CodePage::multibyte()))
                if (entry.text == lensText)
                    found = PlannerPair{camera, entry.lensIndex};
        }
        // A pair listed twice in the file is taken once, without a word. One that was not found is
        // added to the message where the caller asked for it.
        if (found && std::find(compared.begin(), compared.end(), *found) == compared.end())
            compared.push_back(*found);
        else if (!found && missing)
            *missing += (missing->empty() ? "" : "; ") + PlannerPairName(cameraText, lensText);
    }
    // The task's own unit system, without converting what it holds.
    units_ = file.units;
    {
        // Keeps the button from calling setUnits, which would convert the form's present texts.
        const QSignalBlocker blocker(imperialChoice_);
        (units_ == UnitSystem::Imperial ? imperialChoice_ : metricChoice_)->setChecked(true);
    }
    pairsModel_->setUnits(units_);
    missesModel_->setUnits(units_);
    retitle();
    // These values belong to the texts about to be replaced. If a new text happened to equal an
    // old one, it would otherwise be given the old exact value.
    exactValues_.clear();
    // Before the other texts, because setFieldTexts ends in enableFields, which looks at the
    // criteria chosen here.
    setCriteriaText(file.criteria);
    setFieldTexts(file.texts);
    compared_ = compared;
    // The colours are given out afresh in the order of the file, starting at 0.
    comparedSlots_.clear();
    for (std::size_t slot = 0; slot < compared_.size(); ++slot)
        comparedSlots_.push_back(static_cast<int>(slot));
    // The file names no selected pair, so the next answer selects its best one.
    selected_.reset();
    runTask();
}

bool PlannerWindow::openTask(const QString& path)
{
    const std::string shownPath = Encoded(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const PlannerTaskFileReading reading = ReadPlannerTaskFile(path, language_);
    // The file has been read and checked in full before the form is touched, so a bad file leaves
    // the present task as it was.
    if (!reading.file) {
        Desktop::services().messageBox(
            this, Formatted(PlannerText::FileOpenMessage, language_, {shownPath, reading.problem}));
        return false;
    }
    std::string missing;
    applyTaskFile(*reading.file, &missing);
    // An opened task is unchanged as shown, pairs the catalogue lacks left out.
    savedTask_ = currentTaskFile();
    desktop_->noteTaskFile(path);
    if (!missing.empty())
        setStatus([missing](Language l) { return Formatted(PlannerText::StatusNotInCatalogue, l, {missing}); }, false);
    else
        setStatus([shownPath](Language l) { return Formatted(PlannerText::StatusOpened, l, {shownPath}); }, false);
    return true;
}

void PlannerWindow::revertToSavedTask()
{
    const PlannerTaskFile saved = savedTask_;
    applyTaskFile(saved, nullptr);
    // Taken from the form again, as after opening a file, so that the restored task compares as
    // unchanged.
    savedTask_ = currentTaskFile();
}

void PlannerWindow::showHelp()
{
    // Made on first use and kept; later calls bring the same window forward, and retitle passes it
    // changes of language.
    if (!help_) {
        help_ = new PlannerHelpWindow(language_, this);
        // Over the planner, within its screen.
        if (const QScreen* screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            help_->resize(help_->size().boundedTo(available.size() * 0.8));
            QRect placed(QPoint(0, 0), help_->size());
            placed.moveCenter(frameGeometry().center());
            // The window takes at most 0.8 of the screen's size, so the lower bound stays below
            // the upper one, as std::clamp requires.
            placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width()));
            placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height()));
            help_->move(placed.topLeft());
        }
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void PlannerWindow::fitFigureColumns()
{
    // A pair's column is as wide as its values and its camera and lens, up to a width where
    // a long name is shortened in the middle (its tool tip holds it whole). The labels take
    // what is left, down to a width where they wrap onto two lines.
    const QFontMetrics metrics = figuresView_->fontMetrics();
    const QFontMetrics headerMetrics = figuresView_->horizontalHeader()->fontMetrics();
    const QStyle* style = figuresView_->style();
    // The header has its own padding below, because the theme's margins for headers differ from
    // those for cells and a coloured column also needs room for its icon.
    const int padding = 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) + metrics.averageCharWidth();
    const int headerPadding = 2 * style->pixelMetric(QStyle::PM_HeaderMargin)
                              + style->pixelMetric(QStyle::PM_SmallIconSize) + metrics.averageCharWidth();
    const int least = metrics.averageCharWidth() * 10;
    const int most = headerMetrics.averageCharWidth() * kFigureHeadingCharacters + headerPadding;
    const QScrollBar* bar = figuresView_->verticalScrollBar();
    // The scroll bar's width is taken off even while the bar is hidden. A bar that appears then
    // does not change the fit, which could make it vanish and appear again.
    const int available = figuresView_->viewport()->width()
                          - (bar->isVisible() ? 0 : style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar)) - 1;
    const int leastLabels = metrics.averageCharWidth() * 14;
    // At least 1, so that a table without pairs is treated like one with a single pair.
    const int pairs = std::max(1, figuresModel_->columnCount() - 1);
    // One pair's values share the view with the labels; several pairs scroll side by side.
    const int room = pairs == 1 ? std::max(least, available - leastLabels) : most;
    int values = 0;
    for (int column = 1; column < figuresModel_->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < figuresModel_->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(figuresModel_->index(row, column).data().toString()));
        int heading = 0;
        for (const QString& line :
             figuresModel_->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            heading = std::max(heading, headerMetrics.horizontalAdvance(line));
        // A long value (a model's name) wraps within the column rather than widening it.
        const int width = std::min(
            room, std::max({least, std::min(widest + padding, most), std::min(heading + headerPadding, most)}));
        figuresView_->setColumnWidth(column, width);
        values += width;
    }
    // The labels' column holds its heading whole too: without a pair it has no other text.
    int labels = headerMetrics.horizontalAdvance(figuresModel_->headerData(0, Qt::Horizontal).toString())
                 + headerPadding - padding;
    for (int row = 0; row < figuresModel_->rowCount(); ++row)
        labels = std::max(labels, metrics.horizontalAdvance(figuresModel_->index(row, 0).data().toString()));
    labels += padding;
    // The labels get what the values leave, but no more than they need and no less than the least.
    // With 400 available and 226 for the values, 174 remain; labels that need 150 take 150.
    figuresView_->setColumnWidth(0, std::clamp(available - values, leastLabels, std::max(labels, leastLabels)));
}

void PlannerWindow::fitPairColumns()
{
    // Resize and font events may call this while there is nothing to fit yet.
    if (!pairsView_ || pairsModel_->columnCount() == 0)
        return;
    QHeaderView* header = pairsView_->horizontalHeader();
    const QStyle* style = pairsView_->style();
    const int cellPadding = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pairsView_) + 1)
                            + pairsView_->fontMetrics().averageCharWidth();
    const int headerMargin =
        2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + header->fontMetrics().averageCharWidth();
    // Room for the sort arrow, added below for the sorted column alone.
    const int arrow = style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 4;
    // The rows measured: the first ones, and the selected one wherever it stands.
    std::vector<int> measured;
    // Rows of the model, so sorting the table does not change which ones are measured.
    for (int row = 0; row < std::min(kMeasuredRows, pairsModel_->rowCount()); ++row)
        measured.push_back(row);
    int rank = 0;
    // Rank 41 is row 40, the first that the loop above leaves out; lower ranks are already in.
    if (selected_ && matchOf(*selected_, &rank) && rank > kMeasuredRows)
        measured.push_back(rank - 1);
    std::vector<TableColumnFitter::Column> columns;
    for (int column = 0; column < pairsModel_->columnCount(); ++column) {
        TableColumnFitter::Column fitted;
        fitted.header = pairsModel_->headerText(column);
        for (int row : measured)
            fitted.cells << pairsModel_->index(row, column).data().toString();
        const PlannerColumn kind = pairsModel_->columns()[static_cast<std::size_t>(column)];
        // Camera and lens names may be shortened where space is short; the other columns hold
        // values that would be useless when cut.
        fitted.mayShrink = kind == PlannerColumn::Camera || kind == PlannerColumn::Lens;
        // A width the user has set goes in as fixed, and the fitter shares out the rest.
        if (const auto chosen = userColumnWidths_.find(kind); chosen != userColumnWidths_.end())
            fitted.fixedWidth = chosen->second;
        fitted.headerPadding = headerMargin + (header->sortIndicatorSection() == column ? arrow : 0);
        columns.push_back(fitted);
    }
    // The width the columns have whether or not the vertical scroll bar shows, so that its
    // coming and going never changes the fit.
    const QScrollBar* bar = pairsView_->verticalScrollBar();
    const int barWidth = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    const int available = pairsView_->viewport()->width() - (bar->isVisible() ? 0 : barWidth) - 1;
    const TableColumnFitter::Fit fit =
        TableColumnFitter::fit(columns, available, pairsView_->fontMetrics(), header->fontMetrics(), cellPadding);
    // The fitter may choose other headers than the full ones to save width, so its headers and its
    // widths are applied together.
    pairsModel_->setShownHeaders(fit.headers);
    // Tells the sectionResized handler that these widths are not the user's. It must be reset
    // right after the loop, or a real drag would be ignored.
    fittingColumns_ = true;
    for (std::size_t column = 0; column < fit.widths.size(); ++column)
        header->resizeSection(static_cast<int>(column), fit.widths[column]);
    fittingColumns_ = false;
    // An empty table (awaiting an answer) keeps its rows' height: it has no cells to fit.
    if (pairsModel_->rowCount() == 0)
        return;
    // Wrapping and height go together: the fitter asks for two lines when the names do not fit on
    // one.
    pairsView_->setWordWrap(fit.twoLineRows);
    const int line = pairsView_->fontMetrics().lineSpacing();
    // Set only when it changes: setting it walks every row and measures the ranks again.
    const int rowHeight = (fit.twoLineRows ? 2 * line : line) + 6;
    if (pairsView_->verticalHeader()->defaultSectionSize() != rowHeight)
        pairsView_->verticalHeader()->setDefaultSectionSize(rowHeight);
}
