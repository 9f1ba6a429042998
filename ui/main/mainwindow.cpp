// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/main/mainwindow.h"

#include "calculation/fov/lensgridtexts.h"
#include "calculation/fov/resultgrids.h"
#include "catalogue/catalogueloader.h"
#include "platform/desktop/combocompletion.h"
#include "platform/desktop/dataexchange.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/programsettings.h"
#include "platform/desktop/qttranslation.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/textformat.h"
#include "resources/dialogs/dialog102ids.h"
#include "resources/dialogs/dialogtemplates.h"
#include "resources/dialogs/stringtable.h"
#include "resources/pictures/windowicon.h"
#include "ui/grid/flexgridcontrol.h"
#include "ui/main/aboutbox.h"
#include "ui/main/cameralistmodel.h"
#include "ui/main/mainwindowcalculatehost.h"
#include "ui/main/mainwindowtexts.h"
#include "ui/main/plannermodule.h"
#include "ui/main/uilanguage.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

#include <array>
#include <utility>

#ifndef LUMARO_SAMPLE_CATALOGUE
// This path only goes into the help text shown when the catalogue is missing; the window itself
// reads data.txt from the working directory. A build that defines the macro beforehand keeps its
// own path.
#define LUMARO_SAMPLE_CATALOGUE "/usr/share/lumaro/data.txt"
#endif

namespace {

namespace Id = MainWindowControl;

// The system menu command of the About entry; the desktop may set the low four bits.
constexpr int kAboutCommand = 16;

// The catalogue, in the folder the program was started in.
constexpr const char* kCatalogueFile = MainWindow::catalogueFileName;

// Shown in German whatever language is set, and also when the loader returns neither a catalogue
// nor an error.
constexpr const char* kMissingCatalogueMessage = "Konfigurationsfile nicht vorhanden !";
// The last entry of the camera list; its position after the catalogue's cameras, not its
// text, makes it the way to the custom-sensor calculator.
constexpr const char* kCustomSensorEntry = "Custom sensor ...";

// The order S1, S2, S3 matters: usePlannerPair() and writeDistanceField() pick a field by its
// position here.
constexpr std::array kDistanceFields{Id::DistanceS1Field, Id::DistanceS2Field, Id::DistanceS3Field};
// Each field stands here with its label, so that setMovingInputsShown() shows and hides them
// together.
constexpr std::array kMovingInputs{Id::SpeedField, Id::AveragingField, Id::SpeedLabel, Id::AveragingLabel};

// The texts and catalogue names are bytes in the program's code page, so they pass through UTF-8
// before they become a QString. Read directly as UTF-8, their non-ASCII letters would be garbled.
QString decoded(const std::string& ansiBytes)
{
    return QString::fromStdString(CodePage::toUtf8(ansiBytes));
}

// Both keys are used by saveSettings() and restoreSettings(); under a changed key the value stored
// earlier is no longer found.
constexpr const char* kLanguageKey = "main/language";
constexpr const char* kPositionKey = "main/position";

// The task file of a drop: one local file, a task file by its name.
QString droppedTaskFile(const QMimeData* data)
{
    // The count is checked before front() is called, which must not happen on an empty list. Two
    // files dropped together are refused as a whole, not cut down to the first.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return QString();
    const QString path = data->urls().front().toLocalFile();
    // suffix() gives what follows the last dot, so "plan.v2.JSON" yields "json" and is taken. Only
    // the name is looked at here, not the content.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("lumaro-task") || suffix == QLatin1String("json") ? path : QString();
}

} // namespace

// Finds the controls and connects them, but loads nothing: the lists stay without catalogue
// entries until OnInitDialog(). The results window is given as a factory that runs when the window
// is first needed.
MainWindow::MainWindow(QWidget* parent)
    : TemplateDialog(DialogTemplates::get(kMainWindowDialogId), parent)
    , icon(WindowIcon::icon())
    , results([this] {
        auto window = std::make_unique<ResultsWindow>(this);
        // The language is handed over as a function, not as a value, because it can change between
        // this call and a later use.
        window->setInterfaceLanguage([] { return CurrentUiLanguage(); });
        return window;
    })
    , plannerOpener_(&PlannerModule::open)
{
    lensList = controlAs<QComboBox>(Id::LensList);
    cameraList = controlAs<QComboBox>(Id::CameraList);
    // A list over the catalogue; the box's width is the template's, never measured over
    // thousands of names.
    cameraModel_ = new CameraListModel(QString::fromUtf8(kCustomSensorEntry), this);
    cameraList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cameraList->setModel(cameraModel_);
    // The count leaves out the custom-sensor entry, so completion covers only the catalogue's
    // cameras, while the lens list below counts all its rows. Both counts are functions because
    // the lists are filled later and the lens list changes with the camera.
    cameraCompletion_ = new ComboCompletion(cameraList, [this] { return cameraModel_->cameraCount(); });
    lensCompletion_ = new ComboCompletion(lensList, [this] { return lensList->count(); });
    setAcceptDrops(true);
    languageButton = controlAs<QPushButton>(Id::LanguageButton);
    exitButton = controlAs<QPushButton>(Id::ExitButton);
    calculateButton = controlAs<QPushButton>(Id::CalculateButton);
    inputGroup = controlAs<QGroupBox>(Id::CalculationGroup);
    pixelGrid.bind(*this, Id::PixelGrid);
    lensGrid.bind(*this, Id::LensGrid);
    // Comes last because connect() needs the control pointers and completion objects set above.
    connectHandlers();
}

// QComboBox::activated and the buttons' clicked signal are sent for the user's actions, not for
// setCurrentIndex() or setChecked(). Code that changes a choice itself therefore has to call the
// matching handler too, as the completion handlers and the planner's hand-over do.
void MainWindow::connectHandlers()
{
    connect(cameraList, &QComboBox::activated, this, [this] { OnSelchangeCamera(); });
    connect(lensList, &QComboBox::activated, this, [this] { OnSelchangeLens(); });
    // A typed name chooses its entry as a choice from the list does.
    connect(cameraCompletion_, &ComboCompletion::chosen, this, [this](int row) {
        // The row is set first because OnSelchangeCamera() reads the choice back from the list.
        cameraList->setCurrentIndex(row);
        OnSelchangeCamera();
    });
    connect(lensCompletion_, &ComboCompletion::chosen, this, [this](int row) {
        lensList->setCurrentIndex(row);
        OnSelchangeLens();
    });
    connect(calculateButton, &QPushButton::clicked, this, [this] { OnCalculate(); });
    connect(languageButton, &QPushButton::clicked, this, [this] { OnLanguage(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { OnExit(); });
    connect(controlAs<QRadioButton>(Id::StationaryRadio), &QRadioButton::clicked, this, [this] { OnStationary(); });
    connect(controlAs<QRadioButton>(Id::MovingRadio), &QRadioButton::clicked, this, [this] { OnMoving(); });
    connect(controlAs<QPushButton>(Id::PlannerButton), &QPushButton::clicked, this, [this] { OnPlanner(); });
    auto* plannerShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(plannerShortcut, &QShortcut::activated, this, [this] { OnPlanner(); });
    // Quitting is Exit, with whatever Exit asks first.
    auto* quitShortcut = new QShortcut(QKeySequence::Quit, this);
    connect(quitShortcut, &QShortcut::activated, this, [this] { OnExit(); });
}

void MainWindow::settleTypedChoices()
{
    // The camera goes first: choosing one rebuilds the lens list and returns to its first entry,
    // so a lens settled earlier would be lost.
    cameraCompletion_->settle();
    lensCompletion_->settle();
}

void MainWindow::openPlannerTask(const QString& path)
{
    OnPlanner();
    // The planner is still null when no catalogue is loaded or when it could not be opened; the
    // path is then dropped.
    if (planner_)
        planner_->openTaskFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // The catalogue is required because OnPlanner() does nothing without it. Qt sends no drop to a
    // widget that ignored the drag's entry, so the refusal already shows while the user is
    // dragging.
    if (catalogue_ && !droppedTaskFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedTaskFile(event->mimeData());
    if (!catalogue_ || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openPlannerTask(path);
}

void MainWindow::restoreSettings()
{
    const QString language = ProgramSettings::value(QLatin1String(kLanguageKey)).toString();
    // OnLanguage() toggles, so it may run only when the language is not German yet. Any other
    // stored value, or none at all on a first start, leaves the language as it is.
    if (language == QLatin1String("de") && UiLanguage != 0)
        OnLanguage();
    // Under Wayland the compositor places windows; under X the window goes back where it was,
    // if that is still on a screen.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QVariant position = ProgramSettings::value(QLatin1String(kPositionKey));
    if (!position.canConvert<QPoint>())
        return;
    // Only the top left corner has to lie on a screen. A stored corner at (-50, 20) with a single
    // screen starting at (0, 0) is passed over, and the window keeps its default place.
    const QPoint topLeft = position.toPoint();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(topLeft)) {
            // The stored point is the corner of the frame, title bar included, as saveSettings()
            // takes it from frameGeometry(). Placing the window's content there instead would
            // shift the window at each start.
            moveFrameTo(topLeft);
            return;
        }
}

void MainWindow::saveSettings() const
{
    ProgramSettings::setValue(QLatin1String(kLanguageKey),
                              QLatin1String(CurrentUiLanguage() == Language::German ? "de" : "en"));
    // When the position is not known or has no meaning, nothing is written, and a position stored
    // earlier stays for a later start under X.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && isFrameKnown())
        ProgramSettings::setValue(QLatin1String(kPositionKey), frameGeometry().topLeft());
    ProgramSettings::sync();
}

MainWindow::~MainWindow() = default;

void MainWindow::OnPlanner()
{
    // Before the catalogue is loaded there is nothing to plan with.
    if (!catalogue_)
        return;
    if (!planner_) {
        std::string why;
        // The opener gets the language of this moment; later switches reach the planner through
        // OnLanguage(). planner_ is declared after catalogue_, so it is destroyed first, while the
        // catalogue it was opened with still exists.
        planner_ = plannerOpener_(
            *catalogue_, CurrentUiLanguage(), [this](const MainWindowHandover& handover) { usePlannerPair(handover); },
            this, &why);
        if (!planner_) {
            Desktop::services().messageBox(this, kPlannerUnavailableMessage.ansi(CurrentUiLanguage()) + "\n"
                                                     + CodePage::fromUtf8(why));
            return;
        }
        // The path is known here, because OnInitDialog() sets it right after the catalogue that
        // this method requires.
        planner_->setCatalogueFile(catalogueFile_);
    }
    planner_->present();
}

void MainWindow::offerToSavePlannerTask()
{
    // The loop goes round only after Save: if the save worked, hasUnsavedTask() ends it, and if
    // not, the question comes again. The argument false asks without Cancel, since the process
    // ends in any case; plannerTaskLetsWindowEnd() passes true.
    while (planner_ && planner_->hasUnsavedTask())
        if (planner_->askToSaveTask(false) != Planner::SaveChoice::Save)
            break;
}

bool MainWindow::plannerTaskLetsWindowEnd()
{
    // Asked again after a save that did not happen (the file chooser cancelled, a full disk).
    while (planner_ && planner_->hasUnsavedTask()) {
        // Save leads back to the loop's test, so only a task that really was saved lets the window
        // end this way. Discard returns at once because the task still counts as unsaved and would
        // be asked about for ever.
        const Planner::SaveChoice choice = planner_->askToSaveTask(true);
        if (choice == Planner::SaveChoice::Cancel)
            return false;
        if (choice == Planner::SaveChoice::Discard)
            return true;
    }
    return true;
}

void MainWindow::done(int result)
{
    // Returning without the base call is what keeps the window open.
    if (!plannerTaskLetsWindowEnd())
        return;
    TemplateDialog::done(result);
}

void MainWindow::usePlannerPair(const MainWindowHandover& handover)
{
    // Only the camera index is checked here; a lens that is not on offer is dealt with in
    // chooseCameraAndLens().
    if (!catalogue_ || handover.camera < 0 || handover.camera >= catalogue_->cameraCount())
        return;
    // The camera must come before the target's motion. Going from an area camera to a line camera
    // makes ShowCamera() write averaging 2 and choose the stationary target, which would overwrite
    // values handed over earlier.
    chooseCameraAndLens(handover.camera, handover.lens);
    chooseTargetMotion(handover.moving, handover.speed, handover.averaging);
    for (std::size_t field = 0; field < kDistanceFields.size(); ++field)
        setItemText(kDistanceFields[field], handover.distances[field]);
    // The user goes on here: Calculate is the next step.
    raise();
    activateWindow();
}

// The lens is a catalogue index, while the list holds only the lenses offered for this camera, so
// its row has to be searched for. With entries for the lenses 4, 9 and 12, lens 9 is row 1. If the
// lens is not offered, the first entry stays chosen.
void MainWindow::chooseCameraAndLens(int camera, int lens)
{
    cameraList->setCurrentIndex(camera);
    OnSelchangeCamera();
    for (std::size_t entry = 0; entry < selection_.entries.size(); ++entry)
        if (selection_.entries[entry].lensIndex == lens) {
            lensList->setCurrentIndex(static_cast<int>(entry));
            OnSelchangeLens();
            break;
        }
}

void MainWindow::chooseTargetMotion(bool moving, const std::string& speedText, const std::string& averagingText)
{
    // For a stationary target the speed and averaging texts handed over are not used, and the
    // hidden fields keep what they hold.
    if (!moving) {
        setChecked(Id::StationaryRadio, true);
        OnStationary();
        return;
    }
    // The planner's moving results hold for an area camera too, whose window otherwise
    // offers no moving target: the button is shown for it, and Calculate then gives the
    // planner's numbers after its own speed warning.
    showItem(Id::MovingRadio, true);
    setChecked(Id::MovingRadio, true);
    OnMoving();
    setItemText(Id::SpeedField, speedText);
    setItemText(Id::AveragingField, averagingText);
}

// One list serves both directions: updateData(false) writes the members into the controls,
// updateData(true) reads the controls into the members. The labels take part, so after a language
// switch their members must be read back, as ApplyLanguage() does; otherwise a later write would
// bring the old texts back.
void MainWindow::exchangeData(DataExchange& exchange)
{
    exchange.radioGroup(Id::StationaryRadio, targetMode);
    exchange.floatNumber(Id::DistanceS1Field, s1);
    exchange.floatNumber(Id::DistanceS2Field, s2);
    exchange.floatNumber(Id::DistanceS3Field, s3);
    exchange.floatNumber(Id::SpeedField, speed);
    exchange.integer(Id::AveragingField, averaging);
    exchange.text(Id::DistanceS1Label, labelS1);
    exchange.text(Id::DistanceS2Label, labelS2);
    exchange.text(Id::DistanceS3Label, labelS3);
    exchange.text(Id::SpeedLabel, labelSpeed);
    exchange.text(Id::AveragingLabel, labelAveraging);
    exchange.text(Id::CameraLabel, labelCamera);
    exchange.text(Id::LensLabel, labelLens);
}

bool MainWindow::OnInitDialog()
{
    // The members' defaults go into the fields first, because ApplyLanguage() further down reads
    // all fields back.
    updateData(false);

    const std::string aboutEntry = CodePage::fromUtf8(StringTable::get(StringTable::InfoMenuEntry));
    if (!aboutEntry.empty())
        // F1 as well: under a window manager Alt+Space opens the manager's own menu.
        addSystemMenuEntry(kAboutCommand, aboutEntry, QKeySequence(Qt::Key_F1));

    setWindowIcon(icon);

    pixelGrid.SetColWidth(0, 3400);
    lensGrid.SetColWidth(1, 1900);
    lensGrid.SetColWidth(0, 3000);

    // The results window exists from the start, hidden; its grids get their widths now, or
    // as soon as its widgets are built.
    results.whenBuilt([](ResultsWindow& window) {
        const std::pair<ResultGrid, const GridLayout*> resultGrids[] = {
            {ResultGrid::Setup, &kSetupGridLayout},
            {ResultGrid::Angle, &kAngleGridLayout},
            {ResultGrid::Distance, &kDistanceGridLayout},
        };
        for (const auto& [grid, layout] : resultGrids)
            for (std::size_t column = 0; column < layout->columnWidths.size(); ++column)
                window.grid(grid).SetColWidth(static_cast<int>(column), layout->columnWidths[column]);
    });

    // Until this object exists, customSensorRequested() does nothing.
    customSensorRequest_ = std::make_unique<CustomSensorRequest>(this);
    customSensorRequest_->setBeforeProcessEnds([this] { offerToSavePlannerTask(); });

    // A loader that was set replaces the direct read but returns the same kind of result, so
    // failures of both are handled by the code below.
    CatalogueLoadResult loaded = catalogueLoader_ ? catalogueLoader_() : LoadCatalogue(kCatalogueFile);
    if (!loaded.catalogue) {
        // The window is not shown yet, so the message stands on its own.
        const bool missing = !loaded.error || loaded.error->kind == CatalogueError::Kind::FileMissing;
        // The error is used only when missing is false, which implies that there is one. A missing
        // file gives this message, the path if known and the help text; a file that fails
        // otherwise gives its own message and the path.
        std::string text = missing ? kMissingCatalogueMessage : loaded.error->message;
        // Started from the menu, the working folder is not one the user chose: the full
        // path on a second line says which file to mend.
        if (loaded.error)
            text.append("\n").append(CodePage::fromUtf8(loaded.error->fullPath));
        if (missing)
            text.append("\n").append(FormatText(kMissingCatalogueHelpFormat, LUMARO_SAMPLE_CATALOGUE));
        Desktop::services().messageBox(nullptr, text);
        Desktop::services().exitProcess(1);
        // Should exitProcess() come back, this return keeps the code below from running without a
        // catalogue.
        return false;
    }
    catalogue_ = std::move(*loaded.catalogue);
    catalogueFile_ = CodePage::fromUtf8(QFileInfo(QString::fromUtf8(kCatalogueFile)).absoluteFilePath().toStdString());

    // The model gets a pointer into catalogue_, so the catalogue must stay in place from here on.
    cameraModel_->setCatalogue(&*catalogue_);
    cameraList->setCurrentIndex(selection_.currentCamera);

    // The order counts: ShowCamera() sets up the kind of camera, BuildLensList() chooses that
    // camera's first lens, and ShowLens() describes the chosen lens. setCurrentIndex() above does
    // not trigger these steps.
    ShowCamera();
    BuildLensList();
    ShowLens();
    ApplyLanguage();

    // lineCameraMode starts at 1, so ShowCamera() changes nothing when the first camera is a line
    // camera. The moving inputs have to be hidden here to match the stationary default.
    setMovingInputsShown(false);
    cameraList->setFocus(Qt::OtherFocusReason);
    return true;
}

const CameraRecord* MainWindow::currentCameraRecord() const
{
    // An empty catalogue has no camera to show, only the custom-sensor entry.
    if (!catalogue_ || selection_.currentCamera < 0 || selection_.currentCamera >= catalogue_->cameraCount())
        return nullptr;
    // The pointer leads into catalogue_ and is valid only as long as the catalogue is not
    // replaced.
    return &catalogue_->camera(selection_.currentCamera);
}

// False also when there is no lens at all, so the distance fields then stay enabled.
bool MainWindow::currentLensIsCloseUp() const
{
    const LensListEntry* entry = selection_.currentLens();
    return entry && entry->fit == LensFit::CloseUp;
}

void MainWindow::setMovingInputsShown(bool shown)
{
    for (int id : kMovingInputs)
        showItem(id, shown);
}

void MainWindow::ShowCamera()
{
    const CameraRecord* camera = currentCameraRecord();
    const std::array<std::string, 2> pixels = camera ? PixelGridTexts(*camera) : std::array<std::string, 2>{};
    // Without a camera both texts are empty and clear what the previous one left in the grid.
    pixelGrid.SetTextMatrix(0, 1, pixels[0]);
    pixelGrid.SetTextMatrix(1, 1, pixels[1]);

    // The moving-target set-up changes only when the kind of camera changes; between two
    // cameras of one kind the user's averaging and radio choice stay.
    const bool lineCamera = camera && camera->isLineCamera();
    // Changing from an area to a line camera offers the moving target and sets averaging to 2, but
    // starts with the stationary one. A second line camera finds lineCameraMode at 1 and leaves
    // everything as the user set it.
    if (lineCamera && lineCameraMode == 0) {
        setItemText(Id::AveragingField, FormatText("%d", 2));
        setChecked(Id::MovingRadio, false);
        setChecked(Id::StationaryRadio, true);
        showItem(Id::MovingRadio, true);
        lineCameraMode = 1;
    } else if (!lineCamera && lineCameraMode != 0) {
        // No camera at all counts as not a line camera and ends up here too.
        lineCameraMode = 0;
        setItemText(Id::AveragingField, FormatText("%d", 1));
        setChecked(Id::MovingRadio, false);
        setChecked(Id::StationaryRadio, true);
        showItem(Id::MovingRadio, false);
        // Needed in its own right, because setChecked() does not run OnStationary(), which would
        // hide these fields.
        setMovingInputsShown(false);
    }
}

// Fills the list for the current camera and chooses its first lens. It does not show that lens, so
// callers go on with ShowLens().
void MainWindow::BuildLensList()
{
    if (catalogue_)
        selection_.entries = BuildLensListEntries(*catalogue_, selection_.currentCamera, CodePage::multibyte());
    else
        selection_.entries.clear();

    lensList->clear();
    // Row n of the list is entry n of selection_.entries; OnSelchangeLens() and
    // chooseCameraAndLens() rely on this, so the list must not be sorted or filtered on its own.
    for (const LensListEntry& entry : selection_.entries)
        lensList->addItem(decoded(entry.text));
    selection_.currentLensEntry = 0;
    if (selection_.entries.empty())
        lensList->clearEditText();
    else
        lensList->setCurrentIndex(0);
}

void MainWindow::ShowLens()
{
    const LensListEntry* entry = selection_.currentLens();
    std::array<std::string, 4> values{};
    if (entry) {
        const LensStatusTexts status = LensStatus(entry->fit);
        // Both languages are kept, so that ApplyLanguage() can switch the status text without
        // working it out again.
        selection_.statusTextGerman = status.german;
        selection_.statusTextEnglish = status.english;
        values = LensGridValueTexts(catalogue_->lens(entry->lensIndex));
    } else {
        // A camera without any offered lens: nothing to describe.
        selection_.statusTextGerman.clear();
        selection_.statusTextEnglish.clear();
    }

    // A close-up lens works at its one fixed distance.
    const bool closeUp = currentLensIsCloseUp();
    // The fields are only disabled; their texts stay and can be edited again with the next lens
    // that is not a close-up one.
    for (int id : kDistanceFields)
        enableItem(id, !closeUp);

    const bool german = CurrentUiLanguage() == Language::German;
    lensGrid.SetTextMatrix(0, 1, german ? selection_.statusTextGerman : selection_.statusTextEnglish);
    // Row 0 holds the status, so values[0] to values[3] go into rows 1 to 4. Without a lens the
    // four empty strings clear the previous one's values.
    for (std::size_t row = 0; row < values.size(); ++row)
        lensGrid.SetTextMatrix(static_cast<int>(row) + 1, 1, values[row]);

    // Some row labels depend on whether the lens is a close-up one, so they are written again for
    // each lens, not just when the language changes.
    ApplyLanguage();
}

// Goes through a table of texts, each with its target and place, so it can be run again at any
// time. It uses the chosen lens as well as the language, which is why ShowLens() ends with it.
void MainWindow::ApplyLanguage()
{
    const Language language = CurrentUiLanguage();
    const bool closeUp = currentLensIsCloseUp();
    using Target = MainWindowText::Target;
    for (const auto& [grid, name] : {std::pair{&pixelGrid, &kPixelGridName}, std::pair{&lensGrid, &kLensGridName}})
        if (grid->control())
            grid->control()->setAccessibleName(decoded(name->ansi(language)));
    for (const MainWindowText& entry : kMainWindowTexts) {
        switch (entry.target) {
        case Target::Item:
            setItemText(entry.place, entry.text.ansi(language));
            break;
        case Target::PixelGridLabel:
            pixelGrid.SetTextMatrix(entry.place, 0, entry.text.ansi(language));
            break;
        case Target::LensGridLabel:
            lensGrid.SetTextMatrix(entry.place, 0, entry.text.ansi(language));
            break;
        case Target::LensGridOtherLens:
            // This target and the close-up one below exclude each other: for a given lens only one
            // of the two sets of labels is written. Having no lens counts as not close-up.
            if (!closeUp)
                lensGrid.SetTextMatrix(entry.place, 0, entry.text.ansi(language));
            break;
        case Target::LensGridCloseUp:
            if (closeUp)
                lensGrid.SetTextMatrix(entry.place, 0, entry.text.ansi(language));
            break;
        case Target::LensStatus:
            // The text comes from the selection, not from the table entry, because it depends on
            // the chosen lens.
            lensGrid.SetTextMatrix(
                0, 1, language == Language::German ? selection_.statusTextGerman : selection_.statusTextEnglish);
            break;
        case Target::ResultsCaption:
            // The results window may be built long after this method has returned, so the caption
            // is captured by value.
            results.whenBuilt(
                [caption = entry.text.ansi(language)](ResultsWindow& window) { window.setCaption(caption); });
            break;
        case Target::WindowCaption:
            setCaption(entry.text.ansi(language));
            break;
        }
    }
    // The texts stand even when a field does not read; its prompt has been shown then.
    updateData(true);
}

std::optional<MainWindowInputs> MainWindow::readInputs()
{
    if (!updateData(true))
        return std::nullopt;
    MainWindowInputs inputs;
    inputs.s1 = s1;
    inputs.s2 = s2;
    inputs.s3 = s3;
    inputs.speed = speed;
    inputs.averaging = averaging;
    // The radio button itself is asked, not targetMode.
    inputs.movingSelected = isChecked(Id::MovingRadio);
    return inputs;
}

void MainWindow::writeDistanceField(int index, const std::string& text)
{
    // The fields count from 1, the array from 0: index 3 writes kDistanceFields[2], while 0 or 4
    // is ignored.
    if (index >= 1 && index <= static_cast<int>(kDistanceFields.size()))
        setItemText(kDistanceFields[static_cast<std::size_t>(index - 1)], text);
}

// Uses the selection as it stands, so OnCalculate() settles typed names first.
CalculateRequest MainWindow::calculateRequest() const
{
    // Before the catalogue is loaded there is no camera to calculate for.
    static const Catalogue noCatalogue;
    return BuildCalculateRequest(catalogue_ ? *catalogue_ : noCatalogue, selection_.currentCamera,
                                 selection_.currentLens(), CurrentUiLanguage(), CodePage::multibyte());
}

void MainWindow::OnSelchangeCamera()
{
    const int position = cameraList->currentIndex();
    const int cameraCount = catalogue_ ? catalogue_->cameraCount() : 0;
    // With 120 cameras, rows 0 to 119 are cameras and row 120 is the custom-sensor entry. With an
    // empty catalogue that entry is row 0.
    if (position == cameraCount) {
        customSensorRequested();
        // The current camera was not changed, so only the list's display has to go back;
        // setCurrentIndex() does not call this handler again.
        cameraList->setCurrentIndex(selection_.currentCamera);
        return;
    }
    if (position < 0 || position > cameraCount)
        return;
    // The new camera is stored first, because ShowCamera() and BuildLensList() take it from
    // selection_.
    selection_.currentCamera = position;
    ShowCamera();
    selection_.currentLensEntry = 0;
    BuildLensList();
    ShowLens();
}

void MainWindow::customSensorRequested()
{
    if (customSensorRequest_)
        customSensorRequest_->run();
}

void MainWindow::OnSelchangeLens()
{
    const int position = lensList->currentIndex();
    // An empty list has the index -1; the selection then stays as it is.
    if (position < 0)
        return;
    selection_.currentLensEntry = position;
    ShowLens();
}

void MainWindow::OnCalculate()
{
    // Settling can change the camera and the lens, so it has to be done before the request is
    // built from them.
    settleTypedChoices();
    MainWindowCalculateHost host(*this, results.get());
    RunCalculateSequence(calculateRequest(), host);
}

void MainWindow::OnLanguage()
{
    // The switch comes first, because all the steps below ask CurrentUiLanguage() for the new
    // language.
    UiLanguage = UiLanguage == 0 ? 1 : 0;
    // Qt's own texts (its dialogs, the fields' menus, standard buttons) follow.
    QtTranslation::follow(QLatin1String(CurrentUiLanguage() == Language::German ? "de" : "en"));
    ApplyLanguage();
    // A planner that is not open yet needs nothing here; OnPlanner() gives it the language when it
    // opens.
    if (planner_)
        planner_->applyLanguage(CurrentUiLanguage());
}

void MainWindow::OnExit()
{
    // Closes with OK only when every field reads.
    endWithOk();
}

void MainWindow::OnStationary()
{
    // Speed and averaging are only hidden, so their texts are there again when the user goes back
    // to the moving target.
    setMovingInputsShown(false);
    repaint();
}

void MainWindow::OnMoving()
{
    setMovingInputsShown(true);
    repaint();
}

void MainWindow::okCommand()
{
}

void MainWindow::onSysCommand(int commandId)
{
    // The low four bits are cleared before comparing, so 0x10 to 0x1F all mean About: 0x13 becomes
    // 0x10, which is 16. 0x20 does not match and goes to the base class.
    if ((commandId & ~0xF) == kAboutCommand) {
        AboutBox about(this);
        Desktop::services().runModal(about);
        return;
    }
    TemplateDialog::onSysCommand(commandId);
}
