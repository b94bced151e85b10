#pragma once

#include <cstddef>
#include <functional>
#include <ucontext.h>

/// A second stack in the same thread. The two sides hand control to each other explicitly.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// From outside: runs the body until it suspends or ends.
    void Resume();
    /// From inside.
    void Suspend();
    bool IsRunning() const { return running; }
    bool HasEnded() const { return ended; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t size = 0;
    };

    static void Enter();
    void Switch(Side& from, Side& to);

    std::function<void()> body;
    void* stack;
    Side inside;
    Side outside;
    bool running = false;
    bool ended = false;
};
