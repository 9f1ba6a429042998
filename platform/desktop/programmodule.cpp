// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Lumaro developers

#include "platform/desktop/programmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>
#include <map>

namespace {

// The module beside a program in the build folder, or in its installed folder; both are
// given relative to the program's own folder.
QString modulePath(const char* fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const char* folder : {LUMARO_MODULE_DIR_IN_BUILD, LUMARO_MODULE_DIR_INSTALLED}) {
        const QString path = programFolder + u'/' + QString::fromUtf8(folder) + u'/' + QString::fromLatin1(fileName);
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

} // namespace

void* ProgramModule::entry(const char* fileName, const char* entryName, std::string* error)
{
    static std::map<std::string, void*> opened;
    void*& module = opened[fileName];
    if (!module) {
        const QString path = modulePath(fileName);
        if (path.isEmpty()) {
            *error = std::string(fileName) + " is not installed";
            return nullptr;
        }
        module = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            *error = why ? why : path.toStdString();
            return nullptr;
        }
    }
    dlerror();
    void* entry = dlsym(module, entryName);
    if (!entry) {
        const char* why = dlerror();
        *error = why ? why : entryName;
    }
    return entry;
}
