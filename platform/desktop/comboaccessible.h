// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A list box as a screen reader reads it: named by its label ("Camera"), its choice as the
// value. Qt's own interface names an editable box by its text on Linux, so "Lumaro TA-384"
// was all a reader said of the camera list.
class ComboAccessible : public QAccessibleWidget
{
public:
    explicit ComboAccessible(QWidget* box);

    // The factory Qt asks for every widget's interface; installs itself once.
    static void install();

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* box() const;
};
