// The bytes the process holds from the allocator right now, as the allocator in use counts
// them (the sanitizers' own, or glibc's), for tests of a reader's peak memory.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TAVREL_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVREL_ASAN_ALLOCATOR 1
#endif
#endif

#if defined(TAVREL_ASAN_ALLOCATOR)
// The sanitizers' runtime has it under GCC and clang alike; only clang ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace tg {

// Under valgrind the allocator is valgrind's own, which keeps no count a program can read.
inline bool allocations_counted() {
#if defined(RUNNING_ON_VALGRIND)
    return !RUNNING_ON_VALGRIND;
#else
    return true;
#endif
}

inline std::size_t allocated_bytes() {
#if defined(TAVREL_ASAN_ALLOCATOR)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace tg
