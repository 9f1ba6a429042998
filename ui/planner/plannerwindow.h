// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/finder/lensfinder.h"
#include "calculation/language/language.h"
#include "calculation/plannerview/plannerfigures.h"
#include "calculation/plannerview/plannertable.h"
#include "calculation/plannerview/plannertask.h"
#include "calculation/plannerview/plannertexts.h"
#include "calculation/planning/measuringtask.h"
#include "calculation/quantity/unitsystem.h"
#include "ui/planner/planner.h"
#include "ui/planner/plannerreport.h"
#include "ui/planner/plannertaskfile.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Catalogue;
class FigureTableModel;
class InstallationView;
class MissesModel;
class PlannerAnswerWorker;
class PlannerChart;
class PlannerHelpWindow;
class PlannerDesktop;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSortFilterProxyModel;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;
class RankedPairsModel;
struct PlannerAnswer;

// A camera and a lens-list entry of the catalogue.
struct PlannerPair
{
    int camera = 0;
    int lens = 0; // catalogue lens number

    bool operator==(const PlannerPair&) const = default;
};

// The planner: from a measuring task to the pairs that fit it, ranked by the finder, the
// cameras without a fit and why, the chart of the selected or compared pairs against the
// distance and their planning figures. Our own window: Qt layouts, models and views, in the
// desktop's font. Every figure and text comes from the core; the window formats nothing.
//
// The selected pair stays selected while the task changes, shown in the table at its new
// rank; when the task no longer fits it, the figures and the report say so and why. A
// compared pair keeps its colour, in the table's rank column, the figures and the chart,
// for as long as it is compared.
class PlannerWindow : public QWidget, public Planner
{
    Q_OBJECT

public:
    // A file chooser: title, suggested path, filter, whether to save; empty when cancelled.
    using ChooseFile =
        std::function<QString(const QString& title, const QString& path, const QString& filter, bool save)>;

    PlannerWindow(const Catalogue& catalogue, Language language, UsePair usePair, QWidget* parent = nullptr);
    ~PlannerWindow() override;

    QWidget* widget() override { return this; }
    void applyLanguage(Language language) override;
    void present() override;
    void setCatalogueFile(const std::string& path) override;
    bool hasUnsavedTask() const override;
    SaveChoice askToSaveTask(bool offerCancel) override;
    bool openTaskFile(const QString& path) override;
    // What the last run remembered (size, splitters, columns, units, recent and last task);
    // the program does this when it opens the planner.
    void restoreSettings();
    PlannerDesktop* desktop() const { return desktop_; }

    // The task as the fields hold it, answered now; a large catalogue's answer comes from
    // another thread, and until it does the table is empty.
    void runTask();
    // Adds the selected pair to the comparison; false when there is none or four are compared.
    bool compareSelected();
    void removeSelectedFromComparison();
    void clearComparison();
    void useSelected();
    void copyTable();
    // The report as PDF, or the table as CSV or TSV, by the file's suffix (.csv, .tsv, else PDF).
    bool exportTo(const QString& path);
    bool exportPdf(const QString& path);
    // What the report shows, in the window's language.
    PlannerReportContent reportContent() const;
    bool exportTable(const QString& path, PlannerTableFormat format);
    // Written whole or not at all; a failure is a message naming the file and why, and no
    // status says it was saved.
    bool saveTask(const QString& path);
    // The file chooser, then saveTask(); false when cancelled or not saved.
    bool saveTaskAs();
    // The file chooser, then openTask(); false when cancelled or not opened.
    bool openTaskFromChooser();
    // A file that cannot be read gets a message naming it and what is wrong; the task stays.
    bool openTask(const QString& path);
    // F1: the README's planner section in a window of its own.
    void showHelp();

    void setFileChooser(ChooseFile chooser) { chooseFile_ = std::move(chooser); }

    // For the tests and the benchmark.
    QLineEdit* field(TaskField field) const;
    QRadioButton* movingChoice() const { return movingChoice_; }
    // Switches the unit system, converting the typed values so that the task stays the same.
    void setUnits(UnitSystem units);
    UnitSystem units() const { return units_; }
    QRadioButton* imperialChoice() const { return imperialChoice_; }
    QRadioButton* snapshotChoice() const { return samplingChoice_.buttons.back(); }
    QComboBox* criteriaBox() const { return criteriaChoice_.box; }
    QLineEdit* customCriteriaField() const { return customCriteriaEdit_; }
    QComboBox* mountingBox() const { return mountingChoice_.box; }
    QComboBox* windowBox() const { return windowChoice_.box; }
    QToolButton* siteToggle() const { return siteToggle_; }
    // The task the table answers, if any.
    const std::optional<MeasuringTask>& task() const { return task_; }
    QTableView* pairsView() const { return pairsView_; }
    QTableView* missesView() const { return missesView_; }
    QTableView* figuresView() const { return figuresView_; }
    PlannerChart* chart() const { return chart_; }
    InstallationView* installationView() const { return installation_; }
    QTabWidget* chartTabs() const { return chartTabs_; }
    PlannerAnswerWorker* answerWorker() const { return answers_; }
    // "Computing…" over the empty table, while a large catalogue's answer is awaited.
    QLabel* computingNotice() const { return computingNotice_; }
    PlannerHelpWindow* helpWindow() const { return help_; }
    QString statusText() const;
    QString readoutText() const;
    // What stands above the figures about shown pairs that no longer fit.
    QString noLongerFitsText() const;
    bool statusIsError() const { return statusIsError_; }
    const std::vector<PlannerPair>& comparedPairs() const { return compared_; }
    // The colour slot a compared pair keeps, -1 for a pair not compared.
    int colourSlotOf(const PlannerPair& pair) const;
    std::optional<PlannerPair> selectedPair() const;
    // The rows' source indices in the table's order.
    std::vector<int> tableOrder() const;

protected:
    void changeEvent(QEvent* event) override;
    // Escape and the close box: a changed task gets the save question first.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The desktop side (accessibility, settings, drops, recent files) reaches the widgets.
    friend class PlannerDesktop;

    struct Field
    {
        TaskField id;
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
    };
    // A choice of the task, its options in their order: radio buttons, or a list box where
    // the options are long or many.
    struct Choice
    {
        explicit Choice(PlannerText label)
            : label(label)
        {
        }

        PlannerText label;
        std::vector<PlannerText> options;
        QLabel* labelWidget = nullptr;
        std::vector<QRadioButton*> buttons;
        QComboBox* box = nullptr;

        std::vector<QWidget*> widgets() const;
        void setEnabled(bool enabled);

        int chosen() const;
        void choose(int index);
    };

    void buildWidgets();
    QWidget* buildTaskPanel(QWidget* parent);
    QWidget* buildFiguresPanel(QWidget* parent);
    QWidget* buildPairsPanel(QWidget* parent);
    QWidget* buildChartPanel(QWidget* parent);
    void setTabChain();
    void connectWidgets();
    void addShortcuts();
    void retitle();
    TaskFieldTexts fieldTexts() const;
    // The fields read by the core's rule, with the values behind converted texts.
    TaskReading readTask() const;
    PlannerTaskFile currentTaskFile() const;
    // The file's units, fields and compared pairs into the window; the pairs the catalogue
    // lacks are left out and named in missing.
    void applyTaskFile(const PlannerTaskFile& file, std::string* missing);
    // Discard: the task as last saved or opened, or empty.
    void revertToSavedTask();
    void setFieldTexts(const TaskFieldTexts& texts);
    // Fields and choices a task's other choices leave unread are greyed.
    void enableFields(const TaskFieldTexts& texts);
    // The criteria chosen, or none while custom counts do not read.
    std::optional<RecognitionCriteria> chosenCriteria() const;
    bool customCriteriaChosen() const;
    std::string criteriaText() const;
    void setCriteriaText(const std::string& text);
    void taskEdited();
    void markFields(const std::vector<TaskFieldProblem>& problems);
    void clearResults();
    void fitMissRows();
    void showAnswer(const PlannerAnswer& answer);
    // What is awaited is stale: the task changed.
    void dropAwaitedAnswer();
    void selectPair(std::optional<PlannerPair> pair);
    void scrollToSelected();
    void selectionChanged();
    void refreshShownPairs();
    void showFigures(const std::vector<PlannerPairPlan>& plans);
    void showInstallation(const std::vector<PlannerPairPlan>& plans);
    void retitleInstallation();
    void fitFigureColumns();
    void fitPairColumns();
    void followWidth();
    void showHover(double distance);
    void setStatus(std::function<std::string(Language)> text, bool error);
    void updateActions();
    const LensMatch* matchOf(const PlannerPair& pair, int* rank = nullptr) const;
    std::optional<LensListEntry> entryOf(const PlannerPair& pair) const;
    std::string lensTextOf(const PlannerPair& pair) const;
    std::string pairName(const PlannerPair& pair) const;
    QString choose(const QString& title, const QString& fileName, const QString& filter, bool save,
                   QString* chosenFilter = nullptr);

    const Catalogue& catalogue_;
    Language language_;
    UsePair usePair_;
    ChooseFile chooseFile_;
    std::string catalogueFile_;

    UnitSystem units_ = UnitSystem::Metric;
    // A field converted to the other unit system shows its value rounded; until it is edited,
    // the task keeps the value it had (base unit), so switching units never changes the answer.
    std::map<TaskField, std::pair<QString, double>> exactValues_;
    // The task as last saved or opened, or as the window started.
    PlannerTaskFile savedTask_;
    std::optional<MeasuringTask> task_;
    std::shared_ptr<const LensFinderResult> result_;
    std::optional<PlannerPair> selected_;
    std::vector<PlannerPair> compared_;
    std::vector<int> comparedSlots_; // beside compared_: the colour each keeps
    std::vector<PlannerPair> shown_;
    std::vector<std::string> noLongerFits_;
    std::function<std::string(Language)> status_;
    bool statusIsError_ = false;
    bool splitterMoved_ = false;
    // Widths the user gave columns by hand; the fit keeps them.
    std::map<PlannerColumn, int> userColumnWidths_;
    bool fittingColumns_ = false;

    std::vector<Field> fields_;
    QSplitter* columns_ = nullptr;
    QSplitter* leftRows_ = nullptr;
    QSplitter* rightRows_ = nullptr;
    QScrollArea* taskScroll_ = nullptr;
    QGroupBox* taskGroup_ = nullptr;
    QLabel* motionLabel_ = nullptr;
    QRadioButton* stationaryChoice_ = nullptr;
    QRadioButton* movingChoice_ = nullptr;
    QLabel* unitsLabel_ = nullptr;
    QRadioButton* metricChoice_ = nullptr;
    QRadioButton* imperialChoice_ = nullptr;
    // Their options come from the window's table of each choice's values.
    Choice samplingChoice_{PlannerText::SamplingLabel};
    Choice criteriaChoice_{PlannerText::CriteriaLabel};
    QLabel* customCriteriaLabel_ = nullptr;
    QLineEdit* customCriteriaEdit_ = nullptr;
    QToolButton* siteToggle_ = nullptr;
    QWidget* sitePanel_ = nullptr;
    Choice mountingChoice_{PlannerText::MountingLabel};
    Choice windowChoice_{PlannerText::WindowLabel};
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* pairsHeading_ = nullptr;
    QTableView* pairsView_ = nullptr;
    RankedPairsModel* pairsModel_ = nullptr;
    QSortFilterProxyModel* sortedPairs_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QToolButton* missesToggle_ = nullptr;
    QTableView* missesView_ = nullptr;
    MissesModel* missesModel_ = nullptr;
    PlannerChart* chart_ = nullptr;
    QTabWidget* chartTabs_ = nullptr;
    InstallationView* installation_ = nullptr;
    QLabel* hoverLabel_ = nullptr;
    QLabel* figuresHeading_ = nullptr;
    QLabel* noLongerFitsLabel_ = nullptr;
    QTableView* figuresView_ = nullptr;
    FigureTableModel* figuresModel_ = nullptr;
    QLabel* notesLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QTimer* debounce_ = nullptr;
    PlannerAnswerWorker* answers_ = nullptr;
    QLabel* computingNotice_ = nullptr;
    PlannerHelpWindow* help_ = nullptr;
    PlannerDesktop* desktop_ = nullptr;
};
