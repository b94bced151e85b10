#include "framework/core.h"

#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "framework/spinning_cursor.h"
#include "framework/translation/tables.h"
#include "platform/windows/input.h"

bool INITCORE() {
    return IsLoaded(ConsoleResources()) && qxframe::LOADTRANSLATIONTABLES();
}

void SHUTDOWNCORE() {
    const WaitCursor wait;
    NSnapin::ShutDownSnapins();
    qxframe::UNLOADTRANSLATIONTABLES();
    NSpinningCursor::ShutDownSpinningCursor();
    qxframe::ReleaseResources();
}
