// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "app/Identity.h"
#include "form/TForm1.h"

int main(int argc, char *argv[]) {
    Application app(argc, argv);
    identifyGame();
    Unit1::TForm1 form;
    Unit1::Form1 = &form;
    form.show();
    return app.exec();
}
