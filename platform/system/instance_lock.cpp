/*
 * Tries, without waiting, to lock a file in the workstation folder, to learn whether another
 * holder has it already.
 */
#include "platform/system/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/system/folders.h"

// Only EWOULDBLOCK counts as a previous holder; a file that cannot be opened does not.
InstanceLock::InstanceLock()
    : file(open((WorkstationFolder() / "instance.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC,
                S_IRUSR | S_IWUSR)),
      previous(file && flock(file.Get(), LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {}
