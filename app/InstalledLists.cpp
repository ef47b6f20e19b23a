// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/InstalledLists.h"

#include <QCoreApplication>
#include <QDir>

QString installedListFolder() {
    // Relative to the program's folder, or absolute where the install was
    // told an absolute list folder.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(TERNOLAX_LIST_FOLDER)));
}
