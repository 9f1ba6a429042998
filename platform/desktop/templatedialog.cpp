// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/templatedialog.h"

#include "platform/desktop/comboaccessible.h"
#include "platform/desktop/dataexchange.h"
#include "platform/desktop/groupboxcontrol.h"
#include "platform/desktop/pictureprovider.h"
#include "platform/runtime/codepage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QWindow>

#include <cmath>

namespace {

constexpr const char* kTemplateWidth = "templateWidth";
// The text of a label, button or group box as written, before its mnemonics were taken
// out for display: reading it back must give what was written.
constexpr const char* kWrittenText = "writtenText";
// The edge of the icon a static icon control shows, in pixels.
constexpr int kIconPixels = 32;

const PictureProvider* installedPictures = nullptr;

// The template fonts name faces of another desktop; these are their metric-compatible
// free stand-ins, so the dialog-unit layouts keep their proportions.
QString substituteFamily(const char* family)
{
    const QString name = QString::fromUtf8(family);
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return name;
}

QString decode(const std::string& bytes)
{
    return QString::fromStdString(CodePage::toUtf8(bytes));
}

std::string encode(const QString& text)
{
    return CodePage::fromUtf8(text.toStdString());
}

// Static texts and buttons mark a mnemonic with '&' and write a literal one as "&&";
// Qt labels without a buddy show the ampersand, so translate for display.
QString mnemonicText(const QString& text, bool noPrefix)
{
    if (noPrefix)
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                shown += QLatin1Char('&'), ++i;
            continue;
        }
        shown += text[i];
    }
    return shown;
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent)
    , template_(dialogTemplate)
{
    QFont font(substituteFamily(template_.fontFamily));
    font.setPointSizeF(template_.fontPointSize);
    setFont(font);

    // Base units as the older toolkit measures them: the average width of the 52 letters,
    // rounded, and the font's height.
    QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseUnits_ = QSize((letters / 26 + 1) / 2, metrics.height());

    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (template_.style & DialogTemplate::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (template_.style & DialogTemplate::MaximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(template_.caption));

    const QRect client = toPixels(0, 0, template_.width, template_.height);
    resize(client.size());
    if (!(template_.style & DialogTemplate::Sizable))
        setFixedSize(client.size());
    setSizeGripEnabled(false);

    // Group boxes first so that they lie below the controls they frame.
    for (const ControlTemplate& control : template_.controls)
        if (control.kind == ControlTemplate::Kind::GroupBox)
            createControl(control);
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : template_.controls) {
        if (control.kind == ControlTemplate::Kind::GroupBox)
            continue;
        createControl(control);
        QWidget* widget = control.id ? controls_.value(control.id) : nullptr;
        if (widget && (control.style & ControlTemplate::TabStop)) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
    }
    nameFieldsByLabels();
}

namespace {

// A label's text as a name: without its mnemonic mark, the blanks around it and a closing colon.
QString labelName(const QLabel* label)
{
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// A box's name reaches its edit field and its list, which a reader reaches on their own.
void nameControl(QWidget* widget, const QString& name)
{
    widget->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        if (box->lineEdit())
            box->lineEdit()->setAccessibleName(name);
        box->view()->setAccessibleName(name);
    }
}

} // namespace

void TemplateDialog::nameFieldsByLabels()
{
    // The nearest label on the control's line, left or right of it (the older toolkit's
    // dialogs put units after their fields); else the nearest one above it that overlaps it
    // sideways.
    for (auto it = controlTemplates_.cbegin(); it != controlTemplates_.cend(); ++it) {
        const ControlTemplate& control = *it.value();
        if (control.kind != ControlTemplate::Kind::Edit && control.kind != ControlTemplate::Kind::ComboBox)
            continue;
        const int height = control.kind == ControlTemplate::Kind::ComboBox ? 12 : control.height;
        const int left = control.x;
        const int right = control.x + control.width;
        const int top = control.y;
        const int bottom = control.y + height;
        QLabel* beside = nullptr;
        int besideGap = 0;
        QLabel* above = nullptr;
        int aboveGap = 0;
        for (const auto& [label, labelTemplate] : std::as_const(labels_)) {
            const int labelLeft = labelTemplate->x;
            const int labelRight = labelTemplate->x + labelTemplate->width;
            const int labelTop = labelTemplate->y;
            const int labelBottom = labelTemplate->y + labelTemplate->height;
            if (labelTop < bottom && labelBottom > top) {
                const int gap = labelRight <= left ? left - labelRight : labelLeft >= right ? labelLeft - right : 0;
                if (!beside || gap < besideGap) {
                    beside = label;
                    besideGap = gap;
                }
            } else if (labelBottom <= top + 2 && labelLeft < right && labelRight > left) {
                if (!above || top - labelBottom < aboveGap) {
                    above = label;
                    aboveGap = top - labelBottom;
                }
            }
        }
        if (QLabel* label = beside ? beside : above) {
            QWidget* widget = controls_.value(control.id);
            namingLabels_.insert(widget, label);
            nameControl(widget, labelName(label));
        }
    }
}

void TemplateDialog::refreshLabelNames(const QLabel* label)
{
    for (auto it = namingLabels_.cbegin(); it != namingLabels_.cend(); ++it)
        if (it.value() == label)
            nameControl(it.key(), labelName(label));
}

void TemplateDialog::setAccessibleNameOf(int id, const std::string& name, const std::string& description)
{
    QWidget* widget = control(id);
    if (!widget)
        return;
    // Named for itself from now on, whatever its label says.
    namingLabels_.remove(widget);
    nameControl(widget, decode(name));
    widget->setAccessibleDescription(decode(description));
}

void TemplateDialog::setPictureProvider(const PictureProvider* provider)
{
    installedPictures = provider;
}

const PictureProvider* TemplateDialog::pictureProvider()
{
    return installedPictures;
}

QRect TemplateDialog::toPixels(int x, int y, int width, int height) const
{
    auto horizontal = [this](int units) { return static_cast<int>(std::lround(units * baseUnits_.width() / 4.0)); };
    auto vertical = [this](int units) { return static_cast<int>(std::lround(units * baseUnits_.height() / 8.0)); };
    return QRect(horizontal(x), vertical(y), horizontal(width), vertical(height));
}

void TemplateDialog::createControl(const ControlTemplate& control)
{
    using Kind = ControlTemplate::Kind;
    const QRect rect = toPixels(control.x, control.y, control.width, control.height);
    const QString text = QString::fromUtf8(control.text);
    const bool noPrefix = control.style & ControlTemplate::NoPrefix;
    QWidget* widget = nullptr;

    switch (control.kind) {
    case Kind::Label: {
        auto* label = new QLabel(mnemonicText(text, noPrefix), this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Labels of several lines wrap; a one-line label keeps its text on its line.
        label->setWordWrap(control.height >= 16);
        widget = label;
        break;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(text, this);
        if (control.style & ControlTemplate::RightAligned)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (control.style & ControlTemplate::Masked)
            edit->setEchoMode(QLineEdit::Password);
        widget = edit;
        break;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Only a choice from the list counts. An editable box would also choose the item
        // whose name was typed, through its completer or when the field is left; both
        // roads are cut, so typed text changes nothing.
        combo->setCompleter(nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        combo->setMaxVisibleItems(qMax(4, rect.height() / qMax(1, fontMetrics().height() + 2)));
        // The template height is the dropped-down height; closed, the box is one line high.
        const int closedHeight = toPixels(0, 0, 0, 12).height() + 2;
        combo->setGeometry(rect.x(), rect.y(), rect.width(), closedHeight);
        controls_.insert(control.id, combo);
        controlTemplates_.insert(control.id, &control);
        combo->setFocusPolicy((control.style & ControlTemplate::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        combo->installEventFilter(this);
        // Read by its label's name, not by its text.
        ComboAccessible::install();
        combo->setProperty("namedByLabel", true);
        return;
    }
    case Kind::PushButton: {
        auto* button = new QPushButton(mnemonicText(text, noPrefix), this);
        button->setAutoDefault(false);
        button->setDefault(control.style & ControlTemplate::DefaultButton);
        widget = button;
        break;
    }
    case Kind::RadioButton: {
        auto* radio = new QRadioButton(mnemonicText(text, noPrefix), this);
        // The group below makes the buttons exclusive; auto-exclusive as well, a screen
        // reader hears a radio button and not a check box.
        radio->setAutoExclusive(true);
        if ((control.style & ControlTemplate::GroupStart) || !currentRadioGroup_) {
            currentRadioGroup_ = new QButtonGroup(this);
            currentRadioGroup_->setExclusive(true);
            radioGroups_.insert(control.id, currentRadioGroup_);
        }
        currentRadioGroup_->addButton(radio, currentRadioGroup_->buttons().size());
        widget = radio;
        break;
    }
    case Kind::GroupBox: {
        auto* box = new GroupBoxControl(mnemonicText(text, noPrefix), this);
        box->setFlat(false);
        widget = box;
        break;
    }
    case Kind::Grid: {
        // A place holder; the window binds its grid control here.
        widget = new QWidget(this);
        widget->setObjectName(QStringLiteral("gridPlaceholder"));
        break;
    }
    case Kind::Frame: {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        // Drawn in the palette's text colour: black on a light desktop, light on a dark one.
        frame->setLineWidth(1);
        widget = frame;
        break;
    }
    case Kind::Icon: {
        auto* label = new QLabel(this);
        if (installedPictures)
            label->setPixmap(QPixmap::fromImage(installedPictures->applicationIcon(kIconPixels, devicePixelRatioF())));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case Kind::Picture: {
        // Drawn when the window is first shown: a window created hidden at start-up
        // should not pay for a picture nobody has seen yet.
        auto* label = new QLabel(this);
        label->setAlignment((control.style & ControlTemplate::Centered) ? Qt::AlignCenter
                                                                        : Qt::AlignLeft | Qt::AlignTop);
        pendingPictures_.append({label, control.pictureId});
        pictureLabels_.insert(control.pictureId, label);
        widget = label;
        break;
    }
    }

    // A control that starts a group ends the radio group before it.
    if (control.kind != Kind::RadioButton && (control.style & ControlTemplate::GroupStart))
        currentRadioGroup_ = nullptr;

    widget->setGeometry(rect);
    // A static icon keeps the icon's own size at its place, as in the older toolkit's dialogs; the
    // rectangle in the stand-in font's units can come out smaller and cut the icon.
    if (control.kind == Kind::Icon) {
        if (const QPixmap icon = static_cast<QLabel*>(widget)->pixmap(); !icon.isNull())
            widget->resize(icon.deviceIndependentSize().toSize());
    }
    if (control.kind == Kind::Label || control.kind == Kind::PushButton || control.kind == Kind::RadioButton
        || control.kind == Kind::GroupBox)
        widget->setProperty(kWrittenText, text);
    if (auto* label = qobject_cast<QLabel*>(widget); label && control.kind == Kind::Label) {
        label->setProperty(kTemplateWidth, rect.width());
        fitLabel(label);
        labels_.append({label, &control});
    }
    if (control.style & ControlTemplate::Disabled)
        widget->setEnabled(false);
    if (control.style & ControlTemplate::Hidden)
        widget->hide();
    if (control.kind == Kind::Edit || control.kind == Kind::PushButton)
        widget->setFocusPolicy((control.style & ControlTemplate::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    else if (control.kind == Kind::RadioButton)
        widget->setFocusPolicy(Qt::ClickFocus);
    else if (control.kind != Kind::Grid)
        widget->setFocusPolicy(Qt::NoFocus);
    if (control.id) {
        controls_.insert(control.id, widget);
        controlTemplates_.insert(control.id, &control);
    }
}

void TemplateDialog::fitLabel(QLabel* label)
{
    // The stand-in font runs a few pixels wider than the one the layouts were made with:
    // let a one-line label grow to its text instead of cutting the last letters.
    if (label->wordWrap())
        return;
    const int templateWidth = label->property(kTemplateWidth).toInt();
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    label->resize(qMax(templateWidth, needed), label->height());
}

QWidget* TemplateDialog::control(int id) const
{
    return controls_.value(id, nullptr);
}

const ControlTemplate* TemplateDialog::controlTemplate(int id) const
{
    return controlTemplates_.value(id, nullptr);
}

void TemplateDialog::setItemText(int id, const std::string& text)
{
    QWidget* widget = control(id);
    const QString shown = decode(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(shown);
        edit->setCursorPosition(0);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setEditText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setProperty(kWrittenText, shown);
        const ControlTemplate* t = controlTemplate(id);
        label->setText(mnemonicText(shown, t && (t->style & ControlTemplate::NoPrefix)));
        if (t && t->kind == ControlTemplate::Kind::Label)
            fitLabel(label);
        refreshLabelNames(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setProperty(kWrittenText, shown);
        button->setText(mnemonicText(shown, false));
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setProperty(kWrittenText, shown);
        box->setTitle(mnemonicText(shown, false));
    }
}

std::string TemplateDialog::itemText(int id) const
{
    QWidget* widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return encode(edit->text());
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return encode(combo->currentText());
    if (const QVariant written = widget ? widget->property(kWrittenText) : QVariant(); written.isValid())
        return encode(written.toString());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return encode(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return encode(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return encode(box->title());
    return {};
}

void TemplateDialog::setCaption(const std::string& text)
{
    setWindowTitle(decode(text));
}

std::string TemplateDialog::caption() const
{
    return encode(windowTitle());
}

void TemplateDialog::showItem(int id, bool shown)
{
    if (QWidget* widget = control(id))
        widget->setVisible(shown);
}

void TemplateDialog::enableItem(int id, bool enabled)
{
    if (QWidget* widget = control(id))
        widget->setEnabled(enabled);
}

bool TemplateDialog::isItemShown(int id) const
{
    QWidget* widget = control(id);
    return widget && !widget->isHidden();
}

void TemplateDialog::setChecked(int id, bool checked)
{
    auto* button = controlAs<QAbstractButton>(id);
    if (!button)
        return;
    QButtonGroup* group = button->group();
    // An exclusive group refuses to uncheck its checked button; the older toolkit's buttons allow it.
    if (group && !checked)
        group->setExclusive(false);
    button->setChecked(checked);
    if (group && !checked)
        group->setExclusive(true);
}

bool TemplateDialog::isChecked(int id) const
{
    auto* button = controlAs<QAbstractButton>(id);
    return button && button->isChecked();
}

QButtonGroup* TemplateDialog::radioGroupOf(int firstId) const
{
    return radioGroups_.value(firstId, nullptr);
}

int TemplateDialog::checkedRadio(int firstId) const
{
    QButtonGroup* group = radioGroupOf(firstId);
    return group ? group->checkedId() : -1;
}

void TemplateDialog::checkRadio(int firstId, int position)
{
    QButtonGroup* group = radioGroupOf(firstId);
    if (!group)
        return;
    group->setExclusive(false);
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* button : buttons)
        button->setChecked(group->id(button) == position);
    group->setExclusive(true);
}

bool TemplateDialog::updateData(bool saveAndValidate)
{
    DataExchange exchange(*this, saveAndValidate ? DataExchange::Direction::FromControls
                                                 : DataExchange::Direction::ToControls);
    exchangeData(exchange);
    return !exchange.failed();
}

void TemplateDialog::exchangeData(DataExchange&)
{
}

void TemplateDialog::okCommand()
{
    endWithOk();
}

void TemplateDialog::endWithOk()
{
    if (updateData(true))
        accept();
}

void TemplateDialog::cancelCommand()
{
    reject();
}

void TemplateDialog::onSysCommand(int)
{
}

void TemplateDialog::addSystemMenuEntry(int commandId, const std::string& text, const QKeySequence& key)
{
    if (systemMenuEntries_.isEmpty()) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(shortcut, &QShortcut::activated, this, [this] { showSystemMenu(mapToGlobal(QPoint(0, 0))); });
    }
    if (!key.isEmpty()) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, commandId] { onSysCommand(commandId); });
    }
    systemMenuEntries_.append({commandId, decode(text), key});
}

void TemplateDialog::showSystemMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    for (const SystemMenuEntry& entry : std::as_const(systemMenuEntries_)) {
        QAction* action = menu.addAction(entry.text);
        action->setData(entry.commandId);
        // Shown only: the window's own shortcut gives the command.
        action->setShortcut(entry.key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    if (QAction* chosen = menu.exec(globalPos))
        onSysCommand(chosen->data().toInt());
}

void TemplateDialog::contextMenuEvent(QContextMenuEvent* event)
{
    if (systemMenuEntries_.isEmpty()) {
        QDialog::contextMenuEvent(event);
        return;
    }
    showSystemMenu(event->globalPos());
}

void TemplateDialog::moveFrameTo(const QPoint& topLeft)
{
    QWindow* handle = windowHandle();
    // Before the native window exists, Qt takes a window's position as its frame's; once
    // the frame is known, Qt adds it. Between the two only the window manager knows it.
    if (!handle || isFrameKnown()) {
        move(topLeft);
        return;
    }
    handle->setFramePosition(topLeft);
    // The dialog must not centre itself over its parent when it is shown.
    setAttribute(Qt::WA_Moved);
    frameAwaited_ = true;
}

void TemplateDialog::onFrameReported()
{
}

bool TemplateDialog::isFrameKnown() const
{
    return frameGeometry().size() != size();
}

bool TemplateDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // A window manager reports its frame with the move that puts the window into it.
    if (frameAwaited_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isFrameKnown()) {
        frameAwaited_ = false;
        onFrameReported();
        emit frameReported();
    }
    return handled;
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel turns the list that has the focus, as in the older toolkit's dialogs, not whichever list
    // lies under the pointer: a list the pointer merely passes over keeps its choice.
    if (event->type() == QEvent::Wheel) {
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && !combo->hasFocus())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TemplateDialog::showEvent(QShowEvent* event)
{
    for (const auto& [label, pictureId] : std::as_const(pendingPictures_)) {
        // Drawn at the screen's pixels, so that it is as sharp as the text beside it.
        const double ratio = devicePixelRatioF();
        QImage picture = installedPictures ? installedPictures->picture(pictureId, ratio) : QImage();
        if (picture.isNull())
            continue;
        // The stand-in font's base units can make a frame a little smaller than the
        // picture it was laid out for; shrink the picture then rather than cut it.
        const QSize logical = picture.deviceIndependentSize().toSize();
        if (logical.width() > label->width() || logical.height() > label->height()) {
            picture = picture.scaled(label->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(ratio);
        }
        label->setPixmap(QPixmap::fromImage(picture));
    }
    pendingPictures_.clear();
    QDialog::showEvent(event);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            okCommand();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        cancelCommand();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TemplateDialog::closeEvent(QCloseEvent* event)
{
    // The close box is the dialog's Cancel command. Once cancelCommand() hid the window,
    // let the close through.
    if (isVisible() && !closingByCode_) {
        closingByCode_ = true;
        cancelCommand();
        closingByCode_ = false;
        if (isVisible()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
