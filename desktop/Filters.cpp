// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Filters.h"

#include "desktop/DoubleClickGuard.h"
#include "desktop/HeldKeyGuard.h"
#include "desktop/ShowingStates.h"

namespace desktop {

void installFilters(QObject *application) {
    // Qt asks the filter installed last first. None of them takes an event
    // another one watches, save the repeats of held keys, which go first so
    // that no other filter sees them; the readers' states only watch, last.
    new ShowingStates(application);
    new DoubleClickGuard(application);
    new HeldKeyGuard(application);
}

} // namespace desktop
