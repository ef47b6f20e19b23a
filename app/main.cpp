// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "app/Display.h"
#include "app/Identity.h"
#include "form/TForm1.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    // With no display Qt would abort; the player is told what is missing.
    if (hasNoDisplay(argc, argv)) {
        std::fputs(noDisplayMessage(argc > 0 ? argv[0] : "ternolax").c_str(), stderr);
        return 1;
    }
    Application app(argc, argv);
    identifyGame();
    Unit1::TForm1 form;
    Unit1::Form1 = &form;
    form.show();
    return app.exec();
}
