// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include "platform/desktop/dialogtemplate.h"

#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPair>

#include <string>

class DataExchange;
class PictureProvider;
class QButtonGroup;
class QLabel;
class QMenu;

// A dialog built from a template: its controls sit at the template's absolute positions,
// converted from dialog units with the template font's base units. Windows derive from it,
// find their controls by id, and exchange their members with the controls through
// exchangeData().
class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    // The images of Picture and Icon controls for every dialog of the process (not owned;
    // nullptr removes it). An icon is drawn when its dialog is built, a picture when its
    // dialog is first shown.
    static void setPictureProvider(const PictureProvider* provider);
    static const PictureProvider* pictureProvider();

    const DialogTemplate& dialogTemplate() const { return template_; }

    QWidget* control(int id) const;
    template <typename T>
    T* controlAs(int id) const
    {
        return qobject_cast<T*>(control(id));
    }
    const ControlTemplate* controlTemplate(int id) const;

    // Texts are bytes in the ANSI code page; the controls show them decoded.
    void setItemText(int id, const std::string& text);
    std::string itemText(int id) const;
    void setCaption(const std::string& text);
    std::string caption() const;

    void showItem(int id, bool shown);
    void enableItem(int id, bool enabled);
    bool isItemShown(int id) const;
    void setChecked(int id, bool checked);
    bool isChecked(int id) const;
    // The position of the checked button in the radio group that starts at firstId, -1 for none.
    int checkedRadio(int firstId) const;
    void checkRadio(int firstId, int position);

    // Reads (saveAndValidate) or writes all members through exchangeData(). A read that
    // meets a field it cannot read prompts, focuses the field and stops; returns false then.
    bool updateData(bool saveAndValidate = true);

    // Adds an entry to the window's menu of window commands (its system menu). The desktop
    // draws title bars itself, so the menu opens from a right click on the window's
    // background, or with Alt+Space where no window manager takes that key for its own
    // menu; a chosen entry reaches onSysCommand(). A key, when given, gives the command
    // from anywhere in the window, and the menu shows it beside the entry.
    void addSystemMenuEntry(int commandId, const std::string& text, const QKeySequence& key = QKeySequence());

    // Moves the window so that its outer frame, title bar included, has its top left corner
    // at topLeft. A window manager reports the frame's size only after the window is mapped;
    // until then the position is handed to it as the frame's own (it places the frame by
    // its gravity), and onFrameReported() and frameReported() follow once the size is known.
    void moveFrameTo(const QPoint& topLeft);
    // Whether the window's outer frame is known: its size is larger than the client area.
    // Without a window manager there is no frame, and it never becomes known.
    bool isFrameKnown() const;

    // The name a screen reader gives a control, when its nearest label does not say it (a
    // grid, a picture, a box whose label reads otherwise). Texts are ANSI bytes. Fields and
    // boxes without one are named by the label beside or above them, following its text.
    void setAccessibleNameOf(int id, const std::string& name, const std::string& description = std::string());

    // The label that shows the picture with that resource id; nullptr when there is none.
    QLabel* pictureLabel(int pictureId) const { return pictureLabels_.value(pictureId, nullptr); }

    // Pixels for a rectangle in dialog units.
    QRect toPixels(int x, int y, int width, int height) const;
    QSize baseUnits() const { return baseUnits_; }

signals:
    // The window manager has reported the frame of a window that moveFrameTo() placed before
    // the frame's size was known, after the window's own onFrameReported(): whoever placed
    // the window by its outer size places it again.
    void frameReported();

protected:
    virtual void exchangeData(DataExchange& exchange);
    // The dialog's OK command: Enter outside a push button, and the buttons a window connects
    // to it. The default is endWithOk(). This is the command as the dialog receives it, not
    // a window's own OnOK handler, which an override may call.
    virtual void okCommand();
    // The dialog's Cancel command: Escape, the close box, and the buttons a window connects
    // to it. The default closes with Cancel without reading.
    virtual void cancelCommand();
    // The dialog's OK ending (what the older toolkit's default OK handler did): reads every field and closes with OK when all of them read;
    // otherwise the failing field has shown its prompt and the dialog stays open.
    void endWithOk();
    virtual void onSysCommand(int commandId);
    // The frame became known after moveFrameTo() placed the window without it: a window
    // that fits or places itself by its outer size does so again. The default does nothing.
    virtual void onFrameReported();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControl(const ControlTemplate& control);
    QButtonGroup* radioGroupOf(int firstId) const;
    void showSystemMenu(const QPoint& globalPos);
    static void fitLabel(QLabel* label);
    // Pairs every field and box with its nearest label, after all controls are built.
    void nameFieldsByLabels();
    void refreshLabelNames(const QLabel* label);

    DialogTemplate template_;
    QSize baseUnits_;
    QHash<int, QWidget*> controls_;
    QHash<int, const ControlTemplate*> controlTemplates_;
    QHash<int, QButtonGroup*> radioGroups_; // by the id of the group's first button
    QButtonGroup* currentRadioGroup_ = nullptr;
    struct SystemMenuEntry
    {
        int commandId;
        QString text;
        QKeySequence key;
    };
    QList<SystemMenuEntry> systemMenuEntries_;
    QList<QPair<QLabel*, int>> pendingPictures_;           // picture labels and the pictures they show
    QList<QPair<QLabel*, const ControlTemplate*>> labels_; // every label, named or not
    QHash<int, QLabel*> pictureLabels_;                    // by the picture's resource id
    QHash<QWidget*, QLabel*> namingLabels_;                // fields and boxes by the label naming them
    bool closingByCode_ = false;
    bool frameAwaited_ = false; // placed by moveFrameTo() before the frame was known
};
