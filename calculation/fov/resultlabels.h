// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/language/bilingualtext.h"
#include "platform/runtime/atomicfilewriter.h"
#include "resources/dialogs/dialog130ids.h"

#include <array>
#include <cerrno>
#include <string>

// The fixed texts of the results window and of the Calculate messages, German beside English.
// Formats keep their trailing blanks: they belong to the texts.

// Setup grid, column 0 of rows 0 to 2, and the label of the frequency row (row 3).
inline constexpr std::array<BilingualText, 3> kSetupLabels{{
    {"Kamera ", "Camera "},
    {"Objektiv ", "Optics "},
    {"Messobjekt ", "Target "},
}};
inline constexpr BilingualText kFrequencyLabel{"Messfrequenz ", "Frequency "};

// Setup grid, row 2 column 1.
inline constexpr BilingualText kStationaryTargetText{"Ruhend ", "Stationary "};
inline constexpr BilingualText kMovingTargetFormat{"Bewegt mit %.1f m/s ", "Moving with %.1f m/s "};

// Setup grid, row 3 column 1: measuring frequency, maximum frequency, averaging count.
inline constexpr BilingualText kFrequencyFormat{
    " %.1f Hz (%.1f Hz bei %d Akkumulation(en))",
    " %.1f Hz (%.1f Hz at %d Averaging Rate)   ",
};

// Angle grid, column 0 of rows 0 to 5.
inline constexpr std::array<BilingualText, 6> kAngleLabels{{
    {"Horizontaler Offnungswinkel HFOV ", "Horizontal Field of View "},
    {"Vertikaler Offnungswinkel VFOV ", "Vertical Field of View "},
    {"Pixelbezogener Horizontaler Offnungswinkel ", "Instantaneous Horizontal FOV "},
    {"Pixelbezogener Vertikaler Offnungswinkel ", "Instantaneous Vertical FOV "},
    {"Auflösbarer Horizontaler Offnungswinkel ", "Horizontal FOV of Resolution "},
    {"Auflösbarer Vertikaler Offnungswinkel ", "Vertical FOV of Resolution "},
}};

// Distance grid, column 0 of rows 0 to 6 (stationary), and rows 5 and 6 for a moving target.
inline constexpr std::array<BilingualText, 7> kDistanceLabels{{
    {"Messabstand ", "Distance "},
    {"Messfeldbreite B ", "Target Width B "},
    {"Messfeldhöhe H ", "Target Height H "},
    {"Pixelbreite b ", "Pixel Width b "},
    {"Pixelhöhe h ", "Pixel Height h "},
    {"Minimale Messfeldbreite ", "Minimum Target Width "},
    {"Minimale Messfeldhöhe ", "Minimum Target Height "},
}};
inline constexpr std::array<BilingualText, 2> kMovingDistanceLabels{{
    {"Minimale Messfeldbreite (bewegt)", "Minimum Target Width (moving)"},
    {"Minimale Messfeldhöhe (bewegt)", "Minimum Target Height (moving)"},
}};

// The buttons of the results window whose captions a calculation writes, in writing order.
struct ButtonCaption
{
    int buttonId;
    BilingualText caption;
};
inline constexpr std::array<ButtonCaption, 3> kResultButtonCaptions{{
    {ResultsWindowControl::CloseButton, {"Schliessen", "Close"}},
    {ResultsWindowControl::PrintButton, {"Drucken", "Print"}},
    {ResultsWindowControl::ClipboardButton, {"Zwischenablage", "Clipboard"}},
}};

inline constexpr BilingualText kResultsCaption{"Ergebnisse", "Results"};

// What a screen reader names the results window's grids and its illustration, and the
// illustration's description ("%s": the camera's kind, the way the sensor lies, the two angles).
inline constexpr BilingualText kSetupGridName{"Kamera, Objektiv und Messobjekt", "Camera, optics and target"};
inline constexpr BilingualText kAngleGridName{"Öffnungswinkel", "Angles of view"};
inline constexpr BilingualText kDistanceGridName{"Messfelder nach Abstand", "Areas by distance"};
inline constexpr BilingualText kIllustrationName{"Abbildung der Messgeometrie",
                                                 "Illustration of the measuring geometry"};
inline constexpr BilingualText kIllustrationAreaCamera{"Flächenkamera", "Area camera"};
inline constexpr BilingualText kIllustrationSquareCamera{"Flächenkamera mit quadratischem Sensor",
                                                         "Area camera with a square sensor"};
inline constexpr BilingualText kIllustrationLineCamera{"Zeilenkamera", "Line camera"};
inline constexpr BilingualText kIllustrationLandscape{"Querformat", "landscape"};
inline constexpr BilingualText kIllustrationPortrait{"Hochformat", "portrait"};
inline constexpr BilingualText kIllustrationDescriptionFormat{
    "%s, %s: Sichtfeld %s x %s; links die Kamera mit ihren Öffnungswinkeln, rechts das Wärmebild mit "
    "Messfeld B x H und einem Pixel b x h",
    "%s, %s: field of view %s x %s; on the left the camera with its angles of view, on the right the "
    "thermal image with the measured area B x H and one pixel b x h",
};
// The custom-sensor results window speaks English.
inline constexpr const char* kCustomIllustrationDescriptionFormat =
    "Custom sensor: field of view %s x %s; the camera's field of view widening towards its pixel grid, the area "
    "B x H and one pixel b x h marked";

// Messages of the Calculate sequence.
inline constexpr BilingualText kSpeedWarning{
    "Angabe von Geschwindigkeit ist nur für Zeilenkameras geeignet !",
    "Input of speed is suitable for line camera only !",
};
inline constexpr BilingualText kMinimumDistanceFormat{
    "Die minimale Objektentfernung beträgt %.1f m !",
    "Object distance range begins at  %.1f m !",
};
// A camera may be listed without any lens offered for it; nothing can be computed then.
inline constexpr BilingualText kNoLensMessage{
    "Für diese Kamera ist kein Objektiv lieferbar.",
    "No lens is offered for this camera.",
};

// Status of the chosen lens in the main window's lens grid (at most 19 characters each).
inline constexpr BilingualText kStandardLensStatus{"   Standardobjektiv", "      Standard Lens"};
inline constexpr BilingualText kOptionLensStatus{"             Option", "             Option"};

// Print to File: the PDF file could not be written (its path, then why), and the old file stays.
inline constexpr BilingualText kPrintFileNotWrittenFormat{
    "%s lässt sich nicht schreiben: %s",
    "%s cannot be written: %s",
};

// Why a file could not be written, by the system's error number, in the words the system
// uses in each language. The windows that save files (the results window, the planner, the
// password dialog) share them; any other number is said in the system's English words.
struct FileWriteReasonText
{
    int error;
    BilingualText text;
};
inline constexpr std::array<FileWriteReasonText, 12> kFileWriteReasons{{
    {ENOSPC, {"Kein Speicherplatz mehr auf dem Gerät", "No space left on device"}},
    {EDQUOT, {"Der zugewiesene Plattenplatz (Quota) ist überschritten", "Disk quota exceeded"}},
    {EFBIG, {"Datei zu groß", "File too large"}},
    {EACCES, {"Keine Berechtigung", "Permission denied"}},
    {EPERM, {"Die Operation ist nicht erlaubt", "Operation not permitted"}},
    {EROFS, {"Dateisystem nur lesbar", "Read-only file system"}},
    {EIO, {"Eingabe-/Ausgabefehler", "Input/output error"}},
    {ENOENT, {"Datei oder Verzeichnis nicht gefunden", "No such file or directory"}},
    {ENOTDIR, {"Ist kein Verzeichnis", "Not a directory"}},
    {EISDIR, {"Ist ein Verzeichnis", "Is a directory"}},
    {ENAMETOOLONG, {"Der Dateiname ist zu lang", "File name too long"}},
    {ELOOP, {"Zu viele Ebenen aus symbolischen Links", "Too many levels of symbolic links"}},
}};
// The target is a folder, a device or a FIFO, which a saved file must never replace.
inline constexpr BilingualText kNotRegularFileReason{"es ist keine gewöhnliche Datei", "it is not a regular file"};

// Why a write failed, in the language asked for (ANSI bytes).
inline std::string FileWriteReason(const FileWriteResult& result, Language language)
{
    if (result.notRegularFile)
        return kNotRegularFileReason.ansi(language);
    for (const FileWriteReasonText& reason : kFileWriteReasons)
        if (reason.error == result.error)
            return reason.text.ansi(language);
    return result.englishReason();
}
