// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/plannertexts.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Keeps the planner's German and English wording in one constant table and finds a text by its id.
// A second, smaller table links each kind of count to the ids of its singular and plural, so
// counted phrases draw their words from the first table too. A lookup goes from id to bilingual
// pair to the string of one language, and a counted phrase first picks its form and then takes
// that same path. Templates leave here with their placeholders still open, except the number of a
// counted phrase, which is put in here. Nothing is changed at run time, so calls need no order.
struct PlannerTextEntry
{
    // The key the lookup compares. Rows may stand in any order, since the whole table is searched,
    // but an id should appear once: the first match wins and a second row with the same id would
    // never be shown.
    PlannerText id;
    // German comes first, English second; both are plain strings, so a swapped pair compiles and
    // shows the wrong language. Values are filled in by position, so both wordings must keep the
    // same placeholders in the same order: MfovBeyondCatalogue takes the label, the count asked
    // for and the largest count in either language. A translation that needs another word order
    // has to be rephrased around that. An "&" marks the Alt key of a control, and the two
    // languages choose their letters separately, as in "&ruhend" and "statio&nary".
    BilingualText text;
};

// clang-format off
constexpr PlannerTextEntry kTexts[] = {
    {PlannerText::WindowTitle, {"Planung", "Planner"}},
    {PlannerText::TaskGroup, {"Aufgabe", "Task"}},
    {PlannerText::WidthLabel, {"Breite des Messobjekts (%s)", "Target width (%s)"}},
    {PlannerText::HeightLabel, {"Höhe des Messobjekts (%s)", "Target height (%s)"}},
    {PlannerText::DistanceLabel, {"Messabstand (%s)", "Distance (%s)"}},
    {PlannerText::DetailLabel, {"Kleinstes Detail (%s)", "Smallest detail (%s)"}},
    {PlannerText::MfovLabel, {"Messfleck (n x n Pixel)", "Measurement spot (n x n pixels)"}},
    {PlannerText::TiltLabel, {"Neigung (°)", "Tilt (°)"}},
    {PlannerText::SpeedLabel, {"Geschwindigkeit (%s)", "Speed (%s)"}},
    {PlannerText::AveragingLabel, {"Akkumulationen", "Averaging"}},
    {PlannerText::TargetSizeLabel, {"Objektgröße für Erkennung (%s)", "Target size for recognition (%s)"}},
    {PlannerText::MountingHeightLabel, {"Montagehöhe (%s)", "Mounting height (%s)"}},
    {PlannerText::HorizontalLabel, {"Waagerechter Abstand (%s)", "Horizontal distance (%s)"}},
    {PlannerText::DepressionLabel, {"Winkel unter der Waagerechten (%s)", "Angle below the horizontal (%s)"}},
    {PlannerText::WindowDiameterLabel, {"Fensterdurchmesser (%s)", "Window diameter (%s)"}},
    {PlannerText::WindowWidthLabel, {"Fensterbreite (%s)", "Window width (%s)"}},
    {PlannerText::WindowHeightLabel, {"Fensterhöhe (%s)", "Window height (%s)"}},
    {PlannerText::WindowDistanceLabel, {"Fenster vor dem Objektiv (%s)", "Window in front of the lens (%s)"}},
    {PlannerText::WindowTransmissionLabel, {"Fenstertransmission", "Window transmission"}},
    {PlannerText::AirTemperatureLabel, {"Lufttemperatur (%s)", "Air temperature (%s)"}},
    {PlannerText::HumidityLabel, {"Relative Luftfeuchte (%s)", "Relative humidity (%s)"}},
    {PlannerText::AcrossLabel, {"Breite für mehrere Kameras (%s)", "Width for several cameras (%s)"}},
    {PlannerText::OverlapLabel, {"Überlappung (%s)", "Overlap (%s)"}},
    {PlannerText::MaxCamerasLabel, {"Höchstens Kameras", "Cameras at most"}},
    {PlannerText::MotionLabel, {"Messobjekt", "Target"}},
    {PlannerText::StationaryChoice, {"&ruhend", "statio&nary"}},
    {PlannerText::MovingChoice, {"&bewegt", "mo&ving"}},
    {PlannerText::SamplingLabel, {"Abtastung der Zeile", "Line sampling"}},
    {PlannerText::AveragedChoice, {"gem&ittelte Scans", "&averaged scans"}},
    {PlannerText::SnapshotChoice, {"Einzel&aufnahmen", "sin&gle scans"}},
    {PlannerText::CriteriaLabel, {"Kriterien", "Criteria"}},
    {PlannerText::DataSheetCriteria, {"Datenblatt (1,5 / 6 / 12 Pixel)", "data sheet (1.5 / 6 / 12 pixels)"}},
    {PlannerText::JohnsonCriteria, {"Johnson (2 / 8 / 12,8 Pixel)", "Johnson (2 / 8 / 12.8 pixels)"}},
    {PlannerText::CustomCriteria, {"eigene", "custom"}},
    {PlannerText::CustomCriteriaLabel, {"Eigene Kriterien (Pixel: D,R,I)", "Custom criteria (pixels: D,R,I)"}},
    {PlannerText::MfovBeyondCatalogue, {"%s: keine Kamera des Katalogs hat %s Pixel für den Messfleck, höchstens %s.",
                                         "%s: no camera of the catalogue has %s pixels for the spot, %s at most."}},
    {PlannerText::CustomCriteriaProblem, {"\"%s\" sind nicht drei steigende Pixelzahlen über 0, etwa 2,8,13.",
                                          "\"%s\" is not three rising pixel counts above 0, such as 2,8,13."}},
    {PlannerText::SiteToggle, {"Einba&u und Umgebung", "Site an&d mounting"}},
    {PlannerText::MountingLabel, {"Montage", "Mounting"}},
    {PlannerText::AlongViewChoice, {"Abstand und Neigung", "distance and tilt"}},
    {PlannerText::HeightHorizontalChoice, {"Höhe und waagerechter Abstand", "height and horizontal distance"}},
    {PlannerText::HeightDepressionChoice, {"Höhe und Winkel", "height and angle"}},
    {PlannerText::WindowLabel, {"Schutzfenster", "Protective window"}},
    {PlannerText::NoWindowChoice, {"keines", "none"}},
    {PlannerText::RoundWindowChoice, {"rund", "round"}},
    {PlannerText::RectangularWindowChoice, {"rechteckig", "rectangular"}},
    {PlannerText::UnitsLabel, {"Einheiten", "Units"}},
    {PlannerText::MetricChoice, {"&Metrisch", "&Metric"}},
    {PlannerText::ImperialChoice, {"&Zoll und Fuß", "&Imperial"}},

    {PlannerText::RankHeader, {"Rang", "Rank"}},
    {PlannerText::CameraHeader, {"Kamera", "Camera"}},
    {PlannerText::LensHeader, {"Objektiv", "Lens"}},
    {PlannerText::OrientationHeader, {"Lage", "Orientation"}},
    {PlannerText::AreaHeader, {"Messfeld (%s)", "Area (%s)"}},
    {PlannerText::PixelHeader, {"Pixel (%s)", "Pixel (%s)"}},
    {PlannerText::SpotHeader, {"Messfleck %d x %d (%s)", "Spot %d x %d (%s)"}},
    {PlannerText::MovingTargetHeader, {"Kleinstes Messobjekt, bewegt (%s)", "Smallest target, moving (%s)"}},
    {PlannerText::PixelsOnTargetHeader, {"Pixel auf dem Objekt", "Pixels on target"}},
    {PlannerText::DistanceToSpotHeader, {"D:S %d x %d", "D:S %d x %d"}},
    {PlannerText::DistanceToSpotPixelHeader, {"D:S 1 Pixel", "D:S 1 pixel"}},
    {PlannerText::RangeHeader, {"Passt bei (%s)", "Fits at (%s)"}},
    {PlannerText::MarginHeader, {"Reserve", "Margin"}},
    {PlannerText::CamerasHeader, {"Kameras", "Cameras"}},
    {PlannerText::MarginFormat, {"%s", "%s"}},
    {PlannerText::TightMarginFormat, {"knapp: %s", "tight: %s"}},
    {PlannerText::NormalOrientation, {"normal", "normal"}},
    {PlannerText::RotatedOrientation, {"gedreht", "rotated"}},
    {PlannerText::RangeFormat, {"%s bis %s", "%s to %s"}},
    {PlannerText::OpenRangeFormat, {"ab %s", "from %s"}},
    {PlannerText::WorkingDistanceFormat, {"nur %s", "%s only"}},
    {PlannerText::MissCameraHeader, {"Kamera", "Camera"}},
    {PlannerText::MissReasonHeader, {"Warum kein Objektiv passt", "Why no lens fits"}},
    {PlannerText::PairsHeading, {"&Passende Paare", "&Fitting pairs"}},
    {PlannerText::PairsComputing, {"Wird berechnet …", "Computing…"}},
    {PlannerText::MissesHeading, {"Kameras &ohne passendes Objektiv (%d)", "Cameras &without a fitting lens (%d)"}},

    {PlannerText::ExportRankHeader, {"Rang", "Rank"}},
    {PlannerText::ExportAreaWidthHeader, {"Messfeld B (%s)", "Area B (%s)"}},
    {PlannerText::ExportAreaHeightHeader, {"Messfeld H (%s)", "Area H (%s)"}},
    {PlannerText::ExportPixelWidthHeader, {"Pixel b (%s)", "Pixel b (%s)"}},
    {PlannerText::ExportPixelHeightHeader, {"Pixel h (%s)", "Pixel h (%s)"}},
    {PlannerText::ExportSpotWidthHeader, {"Messfleck %d x %d Breite (%s)", "Spot %d x %d width (%s)"}},
    {PlannerText::ExportSpotHeightHeader, {"Messfleck %d x %d Höhe (%s)", "Spot %d x %d height (%s)"}},
    {PlannerText::ExportMovingWidthHeader, {"Kleinstes Messobjekt bewegt, Breite (%s)",
                                            "Smallest target moving, width (%s)"}},
    {PlannerText::ExportMovingHeightHeader, {"Kleinstes Messobjekt bewegt, Höhe (%s)",
                                             "Smallest target moving, height (%s)"}},
    {PlannerText::ExportPixelsAcrossWidthHeader, {"Pixel über die Breite", "Pixels across the width"}},
    {PlannerText::ExportPixelsAcrossHeightHeader, {"Pixel über die Höhe", "Pixels across the height"}},
    {PlannerText::ExportFitsFromHeader, {"Passt ab (%s)", "Fits from (%s)"}},
    {PlannerText::ExportFitsToHeader, {"Passt bis (%s)", "Fits to (%s)"}},
    {PlannerText::ExportMarginHeader, {"Reserve (%)", "Margin (%)"}},
    {PlannerText::ExportTightHeader, {"Knapp (1 = unter 5 %)", "Tight (1 = under 5 %)"}},
    {PlannerText::ExportTaskLine, {"# Aufgabe: %s", "# Task: %s"}},
    {PlannerText::ExportCatalogueLine, {"# Katalog: %s", "# Catalogue: %s"}},

    {PlannerText::FigureHeader, {"Kennwert", "Figure"}},
    {PlannerText::RankLabel, {"Rang in der Tabelle", "Rank in the table"}},
    {PlannerText::NoFitText, {"passt nicht", "does not fit"}},
    {PlannerText::FiguresHeading, {"Kennwerte bei %s", "Figures at %s"}},
    {PlannerText::NotesHeading, {"Hinweise", "Notes"}},
    {PlannerText::NoNotes, {"Keine Hinweise.", "No notes."}},
    {PlannerText::NoLongerFits, {"Passt nicht mehr: %s (%s)", "No longer fits: %s (%s)"}},
    {PlannerText::TurnedInTableNote,
     {"Die Tabelle dreht diese Kamera um 90°; ihre Kennwerte hier gelten für die normale Lage, mit Neigung und "
      "Bewegung entlang ihrer Höhe H (gedreht lägen sie entlang ihrer Breite B).",
      "The table turns this camera by 90°; its figures here are for it mounted normally, with the tilt and the "
      "motion along its height H (turned, they would lie along its width B)."}},
    {PlannerText::NoLongerFitsName, {"Gezeigte Paare, die nicht mehr passen", "Shown pairs that no longer fit"}},

    {PlannerText::CompareButton, {"&Vergleichen", "&Compare"}},
    {PlannerText::RemoveCompareButton, {"Aus dem Vergleich &nehmen", "Remove from com&parison"}},
    {PlannerText::ClearCompareButton, {"Vergleich &leeren", "C&lear comparison"}},
    {PlannerText::UseButton, {"Im Haupt&fenster verwenden", "&Use in main window"}},
    {PlannerText::CopyButton, {"Tabelle &kopieren", "Copy &table"}},
    {PlannerText::ExportButton, {"&Exportieren...", "&Export..."}},
    {PlannerText::SaveButton, {"Aufgabe &speichern...", "&Save task..."}},
    {PlannerText::OpenButton, {"Aufgabe &öffnen...", "&Open task..."}},

    {PlannerText::DistanceAxis, {"Abstand (%s)", "Distance (%s)"}},
    {PlannerText::SizeAxis, {"Größe (%s)", "Size (%s)"}},
    {PlannerText::AreaWidthSeries, {"Messfeldbreite B", "Area width B"}},
    {PlannerText::AreaHeightSeries, {"Messfeldhöhe H", "Area height H"}},
    {PlannerText::PixelSeries, {"Pixel", "Pixel"}},
    {PlannerText::SpotSeries, {"Messfleck %d x %d", "Spot %d x %d"}},
    {PlannerText::MovingSpotSeries, {"Kleinstes Messobjekt, bewegt", "Smallest target, moving"}},
    {PlannerText::TaskDistanceLine, {"Messabstand %s", "Task distance %s"}},
    {PlannerText::DetailLine, {"Detail %s", "Detail %s"}},
    {PlannerText::TargetWidthLine, {"Breite des Messobjekts %s", "Target width %s"}},
    {PlannerText::TargetHeightLine, {"Höhe des Messobjekts %s", "Target height %s"}},
    {PlannerText::FitRangeSeries, {"Passt: %s", "Fits: %s"}},
    {PlannerText::PointFormat, {"%s: Messfeld %s, Pixel %s, Messfleck %s",
                                "%s: area %s, pixel %s, spot %s"}},
    {PlannerText::PointMovingFormat, {"%s: Messfeld %s, Pixel %s, kleinstes Messobjekt bewegt %s",
                                      "%s: area %s, pixel %s, smallest target moving %s"}},
    {PlannerText::NoPairSelected, {"Wählen Sie ein Paar in der Tabelle.", "Select a pair in the table."}},
    {PlannerText::ChartKeys, {"Die Pfeiltasten links und rechts verschieben die Ablesung über den Abstand.",
                              "Left and Right move the readout along the distance."}},

    {PlannerText::StatusEmptyTask, {"Geben Sie Breite, Höhe und Abstand des Messobjekts ein.",
                                    "Enter the target's width, height and distance."}},
    {PlannerText::StatusFound, {"%s, %s.", "%s, %s."}},
    {PlannerText::StatusNoneFound, {"Kein Paar passt; die Liste unten sagt, warum.",
                                    "No pair fits; the list below says why."}},
    {PlannerText::StatusSaved, {"Aufgabe gespeichert: %s", "Task saved: %s"}},
    {PlannerText::StatusOpened, {"Aufgabe geöffnet: %s", "Task opened: %s"}},
    {PlannerText::StatusExported, {"Bericht gespeichert: %s", "Report saved: %s"}},
    {PlannerText::StatusTableExported, {"Tabelle gespeichert: %s", "Table saved: %s"}},
    {PlannerText::StatusUsed, {"%s mit %s ins Hauptfenster übernommen: S1 %s m, S2 %s m, S3 %s m.",
                               "%s with %s put into the main window: S1 %s m, S2 %s m, S3 %s m."}},
    {PlannerText::StatusCompareFull, {"Höchstens 4 Paare lassen sich vergleichen.", "At most 4 pairs can be compared."}},
    {PlannerText::StatusNotInCatalogue, {"Nicht im Katalog, nicht verglichen: %s",
                                         "Not in the catalogue, left out of the comparison: %s"}},

    {PlannerText::TaskFileFilter, {"Planungsaufgaben (*.lumaro-task *.json)", "Planning tasks (*.lumaro-task *.json)"}},
    {PlannerText::PdfFileFilter, {"PDF-Bericht (*.pdf)", "PDF report (*.pdf)"}},
    {PlannerText::CsvFileFilter, {"Tabelle, durch Kommas getrennt (*.csv)", "Table, comma-separated (*.csv)"}},
    {PlannerText::TsvFileFilter, {"Tabelle, durch Tabulatoren getrennt (*.tsv)", "Table, tab-separated (*.tsv)"}},
    {PlannerText::DefaultTaskFileName, {"Planungsaufgabe.lumaro-task", "Planning task.lumaro-task"}},
    {PlannerText::DefaultReportFileName, {"Planungsbericht.pdf", "Planning report.pdf"}},
    {PlannerText::FileOpenMessage, {"Die Aufgabe in %s lässt sich nicht öffnen:\n%s\nDie aktuelle Aufgabe bleibt.",
                                    "The task in %s cannot be opened:\n%s\nThe current task stays."}},
    {PlannerText::FileSaveMessage, {"%s lässt sich nicht schreiben: %s", "%s cannot be written: %s"}},
    {PlannerText::SaveTaskQuestion, {"Die Aufgabe der Planung speichern?", "Save the planner's task?"}},
    {PlannerText::SaveChoice, {"Speichern", "Save"}},
    {PlannerText::DiscardChoice, {"Verwerfen", "Discard"}},
    {PlannerText::CancelChoice, {"Abbrechen", "Cancel"}},
    {PlannerText::FileSpecial, {"Die Datei ist %s.", "The file is %s."}},
    {PlannerText::FileFifo, {"eine FIFO", "a FIFO"}},
    {PlannerText::FileFolder, {"ein Ordner", "a folder"}},
    {PlannerText::FileDevice, {"ein Gerät", "a device"}},
    {PlannerText::FileSocket, {"ein Socket", "a socket"}},
    {PlannerText::FileTooLarge, {"Die Datei ist größer als 1 MiB, weit mehr als eine Aufgabe.",
                                 "The file is larger than 1 MiB, far more than any task."}},
    {PlannerText::FileUnreadable, {"Die Datei lässt sich nicht lesen (%s).", "The file cannot be read (%s)."}},
    {PlannerText::FileNotJson, {"Kein gültiges JSON: %s an Zeichen %s.", "Not valid JSON: %s at character %s."}},
    {PlannerText::FileNotATask, {"Die Datei enthält keine Planungsaufgabe von Lumaro.",
                                 "The file holds no Lumaro planning task."}},
    {PlannerText::FileNotAText, {"\"%s\" muss ein Text sein.", "\"%s\" must be a text."}},
    {PlannerText::FileTooManyCompared, {"Mehr als 4 verglichene Paare.", "More than 4 compared pairs."}},

    {PlannerText::ReportTitle, {"Lumaro-Planungsbericht", "Lumaro planning report"}},
    {PlannerText::ReportDate, {"Datum: %s", "Date: %s"}},
    {PlannerText::ReportCatalogue, {"Katalog: %s", "Catalogue: %s"}},
    {PlannerText::ReportTask, {"Aufgabe: %s", "Task: %s"}},
    {PlannerText::ReportSelected, {"Gewähltes Paar: %s", "Selected pair: %s"}},
    {PlannerText::ReportNoPairs, {"Kein Paar passt.", "No pair fits."}},

    {PlannerText::PlannerWindowName, {"Planung", "Planner"}},
    {PlannerText::PairsTableName, {"Passende Paare", "Fitting pairs"}},
    {PlannerText::MissesTableName, {"Kameras ohne passendes Objektiv", "Cameras without a fitting lens"}},
    {PlannerText::FiguresTableName, {"Kennwerte", "Figures"}},
    {PlannerText::ChartName, {"Diagramm: Messfeld, Pixel und Messfleck über dem Abstand",
                              "Chart: area, pixel and spot against the distance"}},
    {PlannerText::ChartDescription, {"Die Werte des Diagramms stehen in der Tabelle darunter (%s).",
                                     "The chart's values are in the table beneath it (%s)."}},
    {PlannerText::ChartTableToggle, {"Diagramm als &Tabelle", "C&hart as a table"}},
    {PlannerText::ChartTableName, {"Werte des Diagramms", "Chart values"}},
    {PlannerText::ChartPairHeader, {"Paar", "Pair"}},
    {PlannerText::ChartDistanceHeader, {"Abstand (%s)", "Distance (%s)"}},
    {PlannerText::ChartAreaWidthHeader, {"Messfeldbreite B (%s)", "Area width B (%s)"}},
    {PlannerText::ChartAreaHeightHeader, {"Messfeldhöhe H (%s)", "Area height H (%s)"}},
    {PlannerText::ChartPixelHeader, {"Pixel (%s)", "Pixel (%s)"}},
    {PlannerText::ChartSpotHeader, {"Messfleck (%s)", "Spot (%s)"}},

    {PlannerText::HoverLineName, {"Werte unter dem Mauszeiger", "Values under the pointer"}},
    {PlannerText::StatusLineName, {"Statuszeile", "Status line"}},
    {PlannerText::NotesName, {"Hinweise", "Notes"}},
    {PlannerText::OpenRecentButton, {"Zuletzt &geöffnet", "Open &recent"}},
    {PlannerText::NoRecentTasks, {"(keine)", "(none)"}},
    {PlannerText::StatusDropNotATask, {"Nur eine Aufgabendatei (.lumaro-task, .json) lässt sich hier ablegen.",
                                       "Only a task file (.lumaro-task, .json) can be dropped here."}},
    {PlannerText::HelpTitle, {"Hilfe zur Planung", "Planner help"}},
    {PlannerText::HelpClose, {"S&chließen", "&Close"}},

    {PlannerText::PairsFitOne, {"%d Paar passt", "%d pair fits"}},
    {PlannerText::PairsFitMany, {"%d Paare passen", "%d pairs fit"}},
    {PlannerText::CamerasWithoutLensOne, {"%d Kamera ohne passendes Objektiv", "%d camera without a fitting lens"}},
    {PlannerText::CamerasWithoutLensMany, {"%d Kameras ohne passendes Objektiv", "%d cameras without a fitting lens"}},
    {PlannerText::PairsCopiedOne, {"%d Paar in die Zwischenablage kopiert.", "%d pair copied to the clipboard."}},
    {PlannerText::PairsCopiedMany, {"%d Paare in die Zwischenablage kopiert.", "%d pairs copied to the clipboard."}},
    {PlannerText::MorePairsOne, {"... und %d weiteres Paar", "... and %d more pair"}},
    {PlannerText::MorePairsMany, {"... und %d weitere Paare", "... and %d more pairs"}},
};

// Ties a count to two text ids instead of to strings, so that the wording stays in kTexts and each
// form brings both languages with it. A change of wording is made there and needs no change here.
struct PlannerCountEntry
{
    // The key of the search in PlannerCountText; as with the texts, the first row that matches is
    // the one used.
    PlannerCount count;
    // Taken only when the number is exactly 1. Its text still holds "%d" rather than a written 1,
    // because the number is spliced into both forms the same way.
    PlannerText one;
    // Taken for whatever is not 1, so a negative number would get this form as well; nothing here
    // checks the sign.
    PlannerText many;
};

// A new count needs an enumerator, a row here and two rows in kTexts, one for each form. If the
// row here is missing, PlannerCountText falls back to the bare number; if a text row is missing,
// the lookup ends at kNone instead. Each text should hold one "%d", since only the first is
// replaced, and it may stand anywhere: at the start in "%d pairs fit", in the middle in "... and
// %d more pairs".
constexpr PlannerCountEntry kCounts[] = {
    {PlannerCount::PairsFit, PlannerText::PairsFitOne, PlannerText::PairsFitMany},
    {PlannerCount::CamerasWithoutLens, PlannerText::CamerasWithoutLensOne, PlannerText::CamerasWithoutLensMany},
    {PlannerCount::PairsCopied, PlannerText::PairsCopiedOne, PlannerText::PairsCopiedMany},
    {PlannerCount::MorePairs, PlannerText::MorePairsOne, PlannerText::MorePairsMany},
};
// clang-format on

} // namespace

// Gives both languages at once, for a caller that wants to choose between them later. The
// reference points into kTexts or to kNone, which both last as long as the program, so it may be
// kept without copying. The search runs through the table from the start on each call, so its cost
// grows with the position of the row; that is no matter for labels, but worth knowing before
// calling it in a tight loop.
const BilingualText& PlannerBilingualText(PlannerText text)
{
    // The table is a plain array, so std::begin gives a pointer and the result can be held as
    // const auto*. A container whose iterators are classes would need plain auto here. Comparing
    // ids one by one is what frees the rows from having to follow the order of the enum.
    const auto* entry =
        std::find_if(std::begin(kTexts), std::end(kTexts), [text](const PlannerTextEntry& e) { return e.id == text; });
    // Static because the function returns a reference: an ordinary local would be gone by the time
    // the caller reads it.
    static constexpr BilingualText kNone{"", ""};
    // The end must be ruled out before entry is followed, as it points past the last row. Both
    // branches are constant objects of the same type, so the expression names one of them and
    // makes no temporary copy that the returned reference would outlive.
    return entry == std::end(kTexts) ? kNone : entry->text;
}

// Returns a string of the caller's own, independent of the table. Placeholders and "&" marks are
// still in it: TaskFieldLabel, for one, passes the result on to FillTemplate, and a text shown
// without that step would display its "%s".
std::string PlannerTextOf(PlannerText text, Language language)
{
    // The one place in these lookups where the language is chosen; PlannerCountText comes through
    // here as well, so both kinds of text are converted alike.
    return PlannerBilingualText(text).ansi(language);
}

// Picks the form by the number, fetches it in the language and puts the digits where "%d" stands.
// PairsFit in English gives "1 pair fits" for 1, "3 pairs fit" for 3 and "0 pairs fit" for 0; in
// German 1 gives "1 Paar passt". The digits come from std::to_string, so large numbers have no
// thousands separator.
std::string PlannerCountText(PlannerCount count, long long number, Language language)
{
    // Finds the row that holds both forms; which of them is used is decided only after the row is
    // known to exist.
    const auto* entry = std::find_if(std::begin(kCounts), std::end(kCounts),
                                     [count](const PlannerCountEntry& e) { return e.count == count; });
    // Has to come before entry->one and entry->many are read, since the end of the array is no
    // row. The bare digits at least keep the number visible to the user.
    if (entry == std::end(kCounts))
        return std::to_string(number);
    // German and English alike: the singular for one, the plural for every other number, 0 included.
    const std::string format = PlannerTextOf(number == 1 ? entry->one : entry->many, language);
    // The place of the first "%d", counted from 0: 0 in "%d pairs fit", 8 in "... and %d more
    // pairs". Since 0 is a proper hit, a miss can be told only by comparing with npos.
    const std::size_t at = format.find("%d");
    // A text without the placeholder is returned as it is, without the number. Going on would
    // garble it: npos is the largest size_t, so at + 2 wraps round to 1, and "pairs fit" with 3
    // would become "pairs fit3airs fit".
    if (at == std::string::npos)
        return format;
    // Joins what stands before the placeholder, the number and what follows; the 2 is the length
    // of "%d". For "%d pairs fit" and 3 that is nothing, "3" and " pairs fit". A placeholder at
    // the very end works too, because substr at the string's own length gives an empty string.
    // Splicing also suits the long long, which a printf "%d" would wrongly read as an int.
    return format.substr(0, at) + std::to_string(number) + format.substr(at + 2);
}
