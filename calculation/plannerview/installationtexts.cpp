// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "calculation/plannerview/installationtexts.h"

#include <algorithm>
#include <iterator>

namespace {

// Looks up the installation drawing's titles, labels and spoken sentences in one constant table of
// German and English pairs. A caller names a text by its id; the lookup scans the table from the
// front and hands back the stored pair, and a thin wrapper then picks the language and yields ANSI
// bytes. The "%s" places are returned unfilled, so filling them is the caller's work. Nothing
// changes at run time: the table is constant and the functions keep no state.
struct InstallationTextEntry
{
    // Entries are found by comparing this id, not by position, so the table may be reordered
    // freely. With two entries for one id the first would win, and an enumerator without an entry
    // still compiles and gets the fallback.
    InstallationText id;
    // Both languages of an entry hold the same number of "%s" in the same order, because one list
    // of values has to serve either. In CamerasAcross that order is count, covered width, spacing,
    // overlap; swapping two in one language would put right numbers in wrong places.
    BilingualText text;
};

// clang-format off
constexpr InstallationTextEntry kTexts[] = {
    {InstallationText::DrawingName, {"Einbauzeichnung", "Installation drawing"}},
    {InstallationText::ChartTabs, {"Diagramm und Einbau", "Chart and installation"}},
    {InstallationText::ChartTab, {"Diagramm", "Chart"}},
    {InstallationText::InstallationTab, {"Einbau", "Installation"}},
    {InstallationText::NoPair, {"Wählen Sie ein Paar, um seinen Einbau zu zeichnen.",
                                "Select a pair to draw its installation."}},
    {InstallationText::SideViewTitle, {"Seitenansicht", "Side view"}},
    {InstallationText::TopViewTitle, {"Draufsicht", "Top view"}},
    {InstallationText::PlaneViewTitle, {"Messebene von vorn", "Target plane, face on"}},
    {InstallationText::AlongView, {"%s entlang der Sichtlinie", "%s along the view"}},
    {InstallationText::BelowHorizontal, {"%s unter der Waagerechten", "%s below the horizontal"}},
    {InstallationText::BeyondHorizon, {"über dem Horizont", "beyond the horizon"}},
    {InstallationText::SpotLabel, {"Messfleck %s", "spot %s"}},
    {InstallationText::TargetLabel, {"Messobjekt %s × %s", "target %s × %s"}},
    {InstallationText::CamerasApart, {"%s Abstand", "%s apart"}},

    {InstallationText::SideFloor,
     {"Seitenansicht: Kamera %s über der Fläche, %s unter der Waagerechten geneigt, %s entlang der Sichtlinie "
      "bis zur Mitte des Messobjekts; das Messfeld reicht auf der Fläche von %s bis %s vor der Kamera.",
      "Side view: camera %s above the surface, looking %s below the horizontal, %s along the view to the "
      "target's centre; the field reaches from %s to %s along the surface."}},
    {InstallationText::SideFloorBeyondHorizon,
     {"Seitenansicht: Kamera %s über der Fläche, %s unter der Waagerechten geneigt, %s entlang der Sichtlinie "
      "bis zur Mitte des Messobjekts; das Messfeld reicht auf der Fläche von %s vor der Kamera bis über den "
      "Horizont.",
      "Side view: camera %s above the surface, looking %s below the horizontal, %s along the view to the "
      "target's centre; the field reaches from %s along the surface to beyond the horizon."}},
    {InstallationText::SideWall,
     {"Seitenansicht: Kamera senkrecht vor der Messebene in %s Abstand; das Messfeld ist dort %s hoch.",
      "Side view: camera facing the target plane at %s; the field is %s high there."}},
    {InstallationText::SpotEdges,
     {"Der Messfleck %s × %s misst %s an der nahen und %s an der fernen Kante.",
      "The %s × %s spot is %s at the near edge and %s at the far edge."}},
    {InstallationText::SpotNearOnly,
     {"Der Messfleck %s × %s misst %s an der nahen Kante.", "The %s × %s spot is %s at the near edge."}},
    {InstallationText::SpotWall, {"Der Messfleck %s × %s misst %s.", "The %s × %s spot is %s."}},
    {InstallationText::TopFloor,
     {"Draufsicht: das Messfeld ist an der nahen Kante %s und an der fernen %s breit; das Messobjekt misst %s × %s.",
      "Top view: the field is %s wide at the near edge and %s at the far edge; the target is %s × %s."}},
    {InstallationText::TopFloorBeyondHorizon,
     {"Draufsicht: das Messfeld ist an der nahen Kante %s breit und wird zum Horizont hin breiter; das "
      "Messobjekt misst %s × %s.",
      "Top view: the field is %s wide at the near edge and widens towards the horizon; the target is %s × %s."}},
    {InstallationText::PlaneWall,
     {"Messebene: das Messfeld misst %s × %s, das Messobjekt %s × %s.",
      "Target plane: the field is %s × %s, the target %s × %s."}},
    {InstallationText::CamerasAcross,
     {"%s Kameras nebeneinander decken %s, im Abstand von %s, mit %s Überlappung.",
      "%s cameras side by side cover %s, %s apart, overlapping by %s."}},
    {InstallationText::OneCameraAcross, {"Eine Kamera deckt die Breite von %s.", "One camera covers the width of %s."}},
    {InstallationText::NoCamerasAcross,
     {"Keine Zahl von Kameras deckt die Breite von %s: das Messfeld ist nicht breiter als die Überlappung.",
      "No number of cameras covers the width of %s: the field is no wider than the overlap."}},
};
// clang-format on

} // namespace

// Returns a reference into static storage, either a table entry or the fallback, so it stays valid
// for the whole run and the caller owns nothing.
const BilingualText& InstallationBilingualText(InstallationText text)
{
    // A linear scan is enough for a table of this length; it stops at the first match and gives
    // the end pointer when no id matches.
    const auto* entry = std::find_if(std::begin(kTexts), std::end(kTexts),
                                     [text](const InstallationTextEntry& e) { return e.id == text; });
    // Must stay static, since the function may return a reference to it; an automatic variable
    // would be gone by the time the caller reads it.
    static constexpr BilingualText kNone{"", ""};
    // The end check comes before entry->text, as the end pointer must not be dereferenced. Both
    // branches are const objects of the same type, so the reference binds to the stored pair and
    // not to a temporary.
    return entry == std::end(kTexts) ? kNone : entry->text;
}

// Goes through InstallationBilingualText(), so an id without an entry ends in the same fallback
// here. The returned string is the caller's own copy, ready for its "%s" to be filled.
std::string InstallationTextOf(InstallationText text, Language language)
{
    return InstallationBilingualText(text).ansi(language);
}
