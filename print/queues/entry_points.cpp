#include "dircore/classes.h"
#include "framework/version_export.h"
#include "print/queues/queue_window.h"

using namespace qxspool;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSQueue::Register(classes::kQueue);
}
