// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "ui/grid/cmsflexgrid.h"

#include "platform/desktop/templatedialog.h"
#include "ui/grid/flexgridcontrol.h"

#include <QVBoxLayout>

// Forwards the windows' grid calls to one FlexGridControl, which bind creates inside a dialog's
// place holder. Until bind has succeeded the pointer is null: the getters then give 0 or an empty
// string and the setters do nothing. A size, width or text set before binding is therefore lost,
// not kept for later.
void CMSFlexGrid::bind(TemplateDialog& dialog, int id)
{
    if (control_)
        return;
    QWidget* placeholder = dialog.control(id);
    const ControlTemplate* t = dialog.controlTemplate(id);
    if (!placeholder || !t)
        return;
    // The place holder is the Qt parent and deletes the control, so this handle never does.
    control_ = new FlexGridControl(t->rows, t->columns, t->fixedRows, t->fixedColumns, placeholder);
    // The new font reaches the control as a font change, which makes it work out its row height
    // again.
    if (t->gridFontPointSize > 0) {
        QFont font = control_->font();
        font.setPointSizeF(t->gridFontPointSize);
        control_->setFont(font);
    }
    auto* layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control_);
    placeholder->setFocusProxy(control_);
}

int CMSFlexGrid::GetRows() const
{
    return control_ ? control_->rows() : 0;
}

void CMSFlexGrid::SetRows(int rows)
{
    if (control_)
        control_->setRows(rows);
}

int CMSFlexGrid::GetCols() const
{
    return control_ ? control_->columns() : 0;
}

void CMSFlexGrid::SetCols(int columns)
{
    if (control_)
        control_->setColumns(columns);
}

int CMSFlexGrid::GetColWidth(int column) const
{
    return control_ ? control_->columnWidthTwips(column) : 0;
}

void CMSFlexGrid::SetColWidth(int column, int twips)
{
    if (control_)
        control_->setColumnWidthTwips(column, twips);
}

std::string CMSFlexGrid::GetTextMatrix(int row, int column) const
{
    return control_ ? control_->cellText(row, column) : std::string();
}

void CMSFlexGrid::SetTextMatrix(int row, int column, const std::string& text)
{
    if (control_)
        control_->setCellText(row, column, text);
}
