// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/dataexchange.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/templatedialog.h"
#include "platform/runtime/fieldreading.h"
#include "platform/runtime/textformat.h"

#include <QLineEdit>

// Carries values between a dialog's controls and the caller's variables, one call per field, in
// the direction fixed at construction. The first field that does not read sets failed_, after
// which the remaining calls do nothing. Callers should check failed() after reading, because
// fields before the bad one have already been assigned.
DataExchange::DataExchange(TemplateDialog& dialog, Direction direction)
    : dialog_(dialog)
    , direction_(direction)
{
}

void DataExchange::fail(int id, const char* prompt)
{
    // Set first, so that the exchange already counts as failed while the message box is up.
    // Afterwards the field gets the focus, with its text selected if it is a line edit.
    failed_ = true;
    Desktop::services().messageBox(&dialog_, prompt);
    if (QWidget* field = dialog_.control(id)) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
}

void DataExchange::text(int id, std::string& value)
{
    if (failed_)
        return;
    if (reading())
        value = dialog_.itemText(id);
    else
        dialog_.setItemText(id, value);
}

void DataExchange::floatNumber(int id, float& value)
{
    if (failed_)
        return;
    if (!reading()) {
        // Six digits hide the float's rounding: 0.1f shows as 0.1, where 15 digits would give
        // 0.100000001490116.
        dialog_.setItemText(id, FormatText("%.6g", static_cast<double>(value)));
        return;
    }
    const FieldReading<float> read = ReadFloatField(dialog_.itemText(id));
    if (read.value)
        value = *read.value;
    else
        fail(id, read.prompt);
}

void DataExchange::doubleNumber(int id, double& value)
{
    if (failed_)
        return;
    if (!reading()) {
        dialog_.setItemText(id, FormatText("%.15g", value));
        return;
    }
    const FieldReading<double> read = ReadDoubleField(dialog_.itemText(id));
    // On a failed read the caller's value stays as it was.
    if (read.value)
        value = *read.value;
    else
        fail(id, read.prompt);
}

void DataExchange::integer(int id, std::int32_t& value)
{
    if (failed_)
        return;
    if (!reading()) {
        dialog_.setItemText(id, FormatText("%d", value));
        return;
    }
    const FieldReading<std::int32_t> read = ReadIntegerField(dialog_.itemText(id));
    if (read.value)
        value = *read.value;
    else
        fail(id, read.prompt);
}

void DataExchange::radioGroup(int firstId, std::int32_t& position)
{
    if (failed_)
        return;
    if (reading())
        position = dialog_.checkedRadio(firstId);
    else
        dialog_.checkRadio(firstId, position);
}
