// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/comboaccessible.h"

#include <QComboBox>

namespace {

// Gives marked combo boxes an accessible interface that reports the label as name and the current
// entry as value, and that can open the list. Qt calls comboFactory, once install() has registered
// it, when it needs an interface. It keeps the one it gets, so namedByLabel must be set before
// that.
QAccessibleInterface* comboFactory(const QString& className, QObject* object)
{
    // Only the boxes that carry a name of their own; any other keeps Qt's interface.
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType()
        && object->property("namedByLabel").toBool())
        return new ComboAccessible(static_cast<QWidget*>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

ComboAccessible::ComboAccessible(QWidget* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void ComboAccessible::install()
{
    // A static's initializer runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(comboFactory);
        return true;
    }();
    (void)installed;
}

QComboBox* ComboAccessible::box() const
{
    // The cast relies on comboFactory passing only objects whose class matched QComboBox.
    return static_cast<QComboBox*>(widget());
}

QString ComboAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return box()->currentText();
    case QAccessible::Value:
        return box()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList ComboAccessible::actionNames() const
{
    // An action offered here must also be handled in doAction, which passes the rest to the base
    // class.
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void ComboAccessible::doAction(const QString& actionName)
{
    if (actionName == showMenuAction())
        box()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}
