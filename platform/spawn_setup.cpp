// The attributes every helper program is started with.
#include "platform/spawn_setup.h"

#include <signal.h>

namespace tg {

// Sets SIGPIPE back to its default in the child, since an ignored signal would stay ignored across
// exec. The attributes count only once their flags are set.
spawn_setup::spawn_setup(bool own_group) {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (own_group) {
        // Group 0 means a new group numbered as the child's process.
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);
}

spawn_setup::~spawn_setup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace tg
