// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game started exactly as app/main.cpp starts it, with the start-up probe.

#include "StartupProbe.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Identity.h"
#include "app/InstalledLists.h"
#include "app/UnreachableDisplay.h"
#include "form/ListFolder.h"
#include "form/TForm1.h"

#include <QFile>

int main(int argc, char *argv[]) {
    if (commandLineRequest(argc, argv) != CommandLineRequest::Play)
        return 0;
    UnreachableDisplayWatch watch(argv[0]);
    Application app(argc, argv);
    watch.end();
    identifyGame();
    Unit1::setInstalledListFolder(QFile::encodeName(installedListFolder()).toStdString());
    Unit1::TForm1 form;
    Unit1::Form1 = &form;
    installStartupProbe(&form, stayRequested(argc, argv));
    form.show();
    return app.exec();
}
