// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "calculation/fov/camerashape.h"
#include "calculation/fov/resultgrids.h"
#include "calculation/fov/sensororientation.h"
#include "calculation/language/language.h"
#include "platform/desktop/templatedialog.h"
#include "ui/grid/cmsflexgrid.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <string>

class CPrinter;
class PrintDevice;
class QFrame;
class QPushButton;
class WindowScrollBar;

// The results window of the catalogue calculation (dialog 130): the illustration of the
// measuring geometry in its picture frame above the setup, angle and distance grids, with
// Print, Clipboard and Close. Modeless and created hidden; each calculation fills it and
// shows it at the screen's top left corner, shrunk to the screen with its own scroll bars
// where it does not fit. Close, Escape and the close box only hide it.
class ResultsWindow : public TemplateDialog
{
    Q_OBJECT

public:
    explicit ResultsWindow(QWidget* parent);
    ~ResultsWindow() override;

    CMSFlexGrid& setupGrid() { return setupGrid_; }
    CMSFlexGrid& angleGrid() { return angleGrid_; }
    CMSFlexGrid& distanceGrid() { return distanceGrid_; }
    CMSFlexGrid& grid(ResultGrid which);

    // Close, Print and Clipboard.
    void setButtonCaption(int buttonId, const std::string& text);
    // Sizes the picture frame to the illustrations' size + 6 pixels, keeping its place, puts
    // it below every other control and keeps the shape that chooses the illustration and the
    // orientation it is drawn in.
    void preparePicture(CameraShape shape, SensorOrientation orientation);
    // Data exchange towards the controls, show, repaint at once, SetupScrolling.
    void showResults();

    // The scroll notifications of the window's own bars.
    void OnHScroll(int code, int thumbPosition);
    void OnVScroll(int code, int thumbPosition);

    // The print dialog speaks the interface language of the moment it opens.
    void setInterfaceLanguage(std::function<Language()> current) { interfaceLanguage_ = std::move(current); }
    void OnPrint();
    void OnClipboard();

    WindowScrollBar& horizontalBar() const { return *hScrollBar_; }
    WindowScrollBar& verticalBar() const { return *vScrollBar_; }
    // The resource id of the illustration for a shape: 153, 134 or 155.
    static int illustrationId(CameraShape shape);

    // The outer rectangle measured by the last SetupScrolling, before it resized the window;
    // its width and height are the page steps of the scroll bars.
    const QRect& measuredWindowRect() const { return windowRect; }
    // Where the last paint took the illustration's place from, relative to the window's
    // outer rectangle, and its size.
    const QRect& illustrationPlace() const { return illustrationRect; }
    // The shape of the last calculation, which chooses the illustration, and the way its
    // sensor lies, which turns it.
    CameraShape cameraShape() const { return shape; }
    SensorOrientation sensorOrientation() const { return orientation_; }
    // The illustration that paint and print show.
    // At a device pixel ratio above 1 it is drawn at the screen's pixels (paint), at 1 for print.
    QImage illustration(double devicePixelRatio = 1.0) const;
    // The grids' and the illustration's names for a screen reader, after the cells are written.
    void nameForScreenReaders();
    // Whether a SetupScrolling has shown the bar; every paint shows the bars these say.
    bool showsHorizontalBar() const { return hScrollShown; }
    bool showsVerticalBar() const { return vScrollShown; }
    // The print job, only while one runs.
    const CPrinter* activePrinter() const { return printer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onFrameReported() override;

private:
    void OnPaint();
    // Fits the window to the screen: its outer frame moved to (0, 0), and shrunk with a
    // scroll bar in each direction it does not fit.
    void SetupScrolling();
    void fitToScreen(const QRect& outer);
    // Fits again when the last fit had to take the client area for the outer size and the
    // window manager has reported the frame since.
    void refitWithFrame();
    void scrollBy(Qt::Orientation orientation, int code, int thumbPosition);
    void moveControls(int dx, int dy);
    void placeScrollBars();

    QPoint PrintIllustration();
    QPoint PrintGrid(PrintDevice& dc, int x, int y, const CMSFlexGrid& grid);
    void CopyTextToClipboard(const std::string& text);

    QPushButton* clipboardButton = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* printButton = nullptr;
    CMSFlexGrid setupGrid_;
    CMSFlexGrid distanceGrid_;
    CMSFlexGrid angleGrid_;
    QFrame* pictureFrame = nullptr;
    WindowScrollBar* hScrollBar_ = nullptr;
    WindowScrollBar* vScrollBar_ = nullptr;
    QRect windowRect{0, 0, 100, 100};
    QRect illustrationRect;
    CameraShape shape = CameraShape::Line;
    SensorOrientation orientation_ = SensorOrientation::Portrait; // the upright line
    bool hScrollShown = false;
    bool vScrollShown = false;
    bool fittedWithoutFrame_ = false;
    CPrinter* printer = nullptr;
    std::function<Language()> interfaceLanguage_;
};
