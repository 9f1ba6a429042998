// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/calculatesequence.h"
#include "calculation/fov/selection.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogueloader.h"
#include "platform/desktop/deferredwindow.h"
#include "platform/desktop/templatedialog.h"
#include "ui/grid/cmsflexgrid.h"
#include "ui/main/customsensorrequest.h"
#include "ui/planner/planner.h"
#include "ui/results/resultswindow.h"

#include <QIcon>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class CameraListModel;
class ComboCompletion;
class QComboBox;
class QGroupBox;
class QPushButton;

// The main window (dialog 102): camera and lens choice, the distances and the moving-target
// inputs, and the Calculate button whose results go to the results window it owns. Its
// modal run is the program's working life.
class MainWindow : public TemplateDialog
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Fields, system menu, icon, grids, the results window, the catalogue, the camera and
    // lens lists and the texts. False when the catalogue could not be loaded: the message
    // has been shown and the process told to end, and the window must not be shown.
    bool OnInitDialog();

    void ShowCamera();
    void BuildLensList();
    void ShowLens();
    void ApplyLanguage();

    // For the Calculate sequence: a read of all fields (nothing when a field does not read:
    // its prompt has been shown), and writing the text of distance field 1, 2 or 3.
    std::optional<MainWindowInputs> readInputs();
    void writeDistanceField(int index, const std::string& text);

    // The planner (the Planner button, Ctrl+F): opened when first asked for, then shown
    // again. A planner that cannot be opened is a message, and the next request tries again.
    void OnPlanner();
    // How the planner is made: from its module unless a test makes it at once.
    void setPlannerOpener(PlannerOpener opener) { plannerOpener_ = std::move(opener); }
    // The catalogue, in the working folder.
    static constexpr char catalogueFileName[] = "data.txt";
    // How OnInitDialog gets the catalogue: read then, unless the start read it ahead.
    void setCatalogueLoader(std::function<CatalogueLoadResult()> loader) { catalogueLoader_ = std::move(loader); }
    // The planner's "Use in main window": the camera and catalogue lens chosen as the user
    // chooses them, the target's motion, speed and averaging and the distances S1 to S3
    // written into their fields, so that Calculate gives what the planner showed.
    void usePlannerPair(const MainWindowHandover& handover);
    Planner* planner() const { return planner_.get(); }
    // Before the process ends on a failure (an unwritable password.txt): a planner task
    // changed since it was saved gets the planner's save question, asked again after a save
    // that did not happen, until it is saved or discarded.
    void offerToSavePlannerTask();
    // A task file given on the command line or dropped on a window: the planner opens and
    // shows it (its own question first when it holds a changed task).
    void openPlannerTask(const QString& path);

    // The window's place and the language, remembered for the next start; restored by
    // restoreSettings() before the window is first shown.
    void restoreSettings();
    void saveSettings() const;

    const Selection& selection() const { return selection_; }
    // Built here if the first paint has not built it yet.
    ResultsWindow& resultsWindow() { return results.get(); }

    // Every ending of the window (Exit, Escape, the close box, and whatever else ends it)
    // comes here: while the planner holds a task changed since it was saved, the planner's
    // save question with Cancel comes first, and Cancel keeps the window open.
    void done(int result) override;

protected:
    void exchangeData(DataExchange& exchange) override;
    // Enter outside a push button does nothing: the window ends only by Exit, Escape or
    // its close box.
    void okCommand() override;
    void onSysCommand(int commandId) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The custom-sensor entry of the camera list was chosen. Whatever this does, the list
    // shows the current camera again afterwards.
    virtual void customSensorRequested();

private:
    void OnSelchangeCamera();
    void OnSelchangeLens();
    void OnCalculate();
    void OnLanguage();
    void OnExit();
    void OnStationary();
    void OnMoving();

    void connectHandlers();
    // A text typed into a list box that names an entry chooses it, any other goes back:
    // before anything reads the choice.
    void settleTypedChoices();
    void setMovingInputsShown(bool shown);
    // The planner's hand-over, each step as the user would take it.
    void chooseCameraAndLens(int camera, int lens);
    void chooseTargetMotion(bool moving, const std::string& speedText, const std::string& averagingText);
    // False when the user keeps the program running for the planner's task (Cancel, or a
    // save that did not happen and then Cancel).
    bool plannerTaskLetsWindowEnd();
    const CameraRecord* currentCameraRecord() const;
    bool currentLensIsCloseUp() const;
    CalculateRequest calculateRequest() const;

    QComboBox* lensList = nullptr;
    CameraListModel* cameraModel_ = nullptr;
    ComboCompletion* cameraCompletion_ = nullptr;
    ComboCompletion* lensCompletion_ = nullptr;
    QComboBox* cameraList = nullptr;
    QPushButton* languageButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* calculateButton = nullptr;
    std::int32_t targetMode = 0; // 0 stationary, 1 moving
    float s1 = 1.0f;             // m
    float s2 = 2.0f;
    float s3 = 3.0f;
    float speed = 0.0f; // m/s
    std::int32_t averaging = 1;
    std::string labelS1 = "Messabstand S1 meters";
    std::string labelS2 = "Messabstand S2 meters";
    std::string labelS3 = "Messabstand S3 meters";
    std::string labelSpeed = "Objektgeschwindigkeit m/s";
    std::string labelAveraging = "Akkumulationen";
    CMSFlexGrid pixelGrid;
    CMSFlexGrid lensGrid;
    std::string labelCamera = "Kamera:";
    std::string labelLens = "Objectiv:";
    QGroupBox* inputGroup = nullptr;
    // The moving-target controls are set up for a line camera.
    std::int32_t lineCameraMode = 1;
    QIcon icon;
    // The password dialog and the custom-sensor calculator behind the last camera entry.
    std::unique_ptr<CustomSensorRequest> customSensorRequest_;
    // Exists from the start, hidden; its widgets are built when it is first reached.
    DeferredWindow<ResultsWindow> results;

    std::optional<Catalogue> catalogue_;
    std::string catalogueFile_; // its full path, ANSI bytes
    Selection selection_;
    PlannerOpener plannerOpener_;
    std::function<CatalogueLoadResult()> catalogueLoader_;
    std::unique_ptr<Planner> planner_;
};
