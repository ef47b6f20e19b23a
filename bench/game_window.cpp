// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game started exactly as app/main.cpp starts it, with the start-up probe.

#include "StartupProbe.h"
#include "app/Application.h"
#include "app/Identity.h"
#include "form/TForm1.h"

int main(int argc, char *argv[]) {
    Application app(argc, argv);
    identifyGame();
    Unit1::TForm1 form;
    Unit1::Form1 = &form;
    installStartupProbe(&form, stayRequested(argc, argv));
    form.show();
    return app.exec();
}
