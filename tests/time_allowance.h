// How many times longer a test may take when it runs under a sanitizer or valgrind, whose
// checks slow every memory access: a time bound in a test guards against work that grows with
// the wrong thing (the screen instead of the frame), not against a slower build.
#pragma once

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace tg {

inline double time_allowance() {
#if defined(__SANITIZE_ADDRESS__)
    return 50.0;
#else
#if defined(RUNNING_ON_VALGRIND)
    if (RUNNING_ON_VALGRIND) return 100.0;
#endif
    return 1.0;
#endif
}

}  // namespace tg
