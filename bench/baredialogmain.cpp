// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

// The floor for start-up and memory: a plain Qt dialog with a handful of the same kinds of
// controls as Lumaro's main window, built the ordinary way, run modally, nothing else.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));

    auto* form = new QFormLayout;
    auto* camera = new QComboBox;
    camera->addItems({QStringLiteral("Camera A"), QStringLiteral("Camera B")});
    form->addRow(QStringLiteral("Camera:"), camera);
    auto* lens = new QComboBox;
    lens->addItems({QStringLiteral("Lens A"), QStringLiteral("Lens B")});
    form->addRow(QStringLiteral("Lens:"), lens);
    for (const char* label : {"Distance S1 meters", "Distance S2 meters", "Distance S3 meters"})
        form->addRow(QString::fromLatin1(label), new QLineEdit(QStringLiteral("1")));

    auto* buttons = new QHBoxLayout;
    for (const char* text : {"Calculate", "Deutsch", "Exit"})
        buttons->addWidget(new QPushButton(QString::fromLatin1(text)));

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    dialog.resize(630, 350);
    dialog.exec();
    return 0;
}
