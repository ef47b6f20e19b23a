// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Display.h"
#include "app/Identity.h"
#include "app/InstalledLists.h"
#include "app/UnreachableDisplay.h"
#include "form/ListFolder.h"
#include "form/TForm1.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[]) {
    const std::string program = argc > 0 ? argv[0] : "ternolax";
    // The game's own options need no display: answered before Qt looks for one.
    switch (commandLineRequest(argc, argv)) {
    case CommandLineRequest::Version:
        std::fputs(versionText(program).c_str(), stdout);
        return 0;
    case CommandLineRequest::Help: {
        const QCoreApplication core(argc, argv); // knows the program's folder
        std::fputs(helpText(program, installedListFolder().toStdString()).c_str(), stdout);
        return 0;
    }
    case CommandLineRequest::Play:
        break;
    }
    // With no display Qt would abort; the player is told what is missing.
    if (hasNoDisplay(argc, argv)) {
        std::fputs(noDisplayMessage(program).c_str(), stderr);
        return 1;
    }
    UnreachableDisplayWatch watch(program);
    Application app(argc, argv);
    watch.end();
    identifyGame();
    Unit1::setInstalledListFolder(QFile::encodeName(installedListFolder()).toStdString());
    Unit1::TForm1 form;
    Unit1::Form1 = &form;
    form.show();
    return app.exec();
}
