#include "tests/support/driver/fiber.h"

#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>

// Defined only when AddressSanitizer is linked, which has to be told of each change of stack.
#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber
#pragma weak __asan_unpoison_memory_region

namespace {

constexpr std::size_t kStackSize = 32 << 20;

Fiber* entering = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body(std::move(body)),
      stack(mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)) {
    inside.stack = stack;
    inside.size = kStackSize;
    getcontext(&inside.context);
    inside.context.uc_stack = {.ss_sp = stack, .ss_size = kStackSize};
    makecontext(&inside.context, &Fiber::Enter, 0);
}

Fiber::~Fiber() {
    // The frames still on the stack, of a body that suspended or of the last switch out of one
    // that ended, never return to take their guards down. The sanitizer would see those guards on
    // whatever the system maps here next, such as a window's pixels.
    if (__asan_unpoison_memory_region) __asan_unpoison_memory_region(stack, kStackSize);
    munmap(stack, kStackSize);
}

void Fiber::Resume() {
    if (ended) return;
    entering = this;
    running = true;
    Switch(outside, inside);
    running = false;
}

void Fiber::Suspend() {
    Switch(inside, outside);
}

void Fiber::Enter() {
    Fiber& fiber = *entering;
    if (__sanitizer_finish_switch_fiber) {
        __sanitizer_finish_switch_fiber(nullptr, &fiber.outside.stack, &fiber.outside.size);
    }
    fiber.body();
    fiber.ended = true;
    fiber.Suspend();
}

// Two calls in place of swapcontext, which the sanitizer warns about.
void Fiber::Switch(Side& from, Side& to) {
    void* sanitizerState = nullptr;
    volatile bool back = false;
    getcontext(&from.context);
    if (!back) {
        back = true;
        if (__sanitizer_start_switch_fiber) {
            __sanitizer_start_switch_fiber(ended ? nullptr : &sanitizerState, to.stack, to.size);
        }
        setcontext(&to.context);
    }
    if (__sanitizer_finish_switch_fiber) {
        __sanitizer_finish_switch_fiber(sanitizerState, nullptr, nullptr);
    }
}
