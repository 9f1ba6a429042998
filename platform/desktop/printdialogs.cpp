#include "platform/desktop/printdialogs.h"

#include "platform/desktop/qtprintdialogservice.h"

namespace {
PrintDialogService* installed = nullptr;
}

PrintDialogService& PrintDialogs::service()
{
    static QtPrintDialogService real;
    return installed ? *installed : real;
}

void PrintDialogs::install(PrintDialogService* service)
{
    installed = service;
}
