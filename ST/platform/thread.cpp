// Threads on SDL: SDL_CreateThread wants an int-returning entry, so a small record carries
// the plain function and its argument across.
#include "ST/platform/thread.h"

#include <SDL.h>

namespace platform {

struct Thread {
    SDL_Thread* handle = nullptr;
    ThreadFunc func = nullptr;
    void* arg = nullptr;
};

namespace {

int Entry(void* data)
{
    Thread* t = static_cast<Thread*>(data);
    t->func(t->arg);
    return 0;
}

} // namespace

Thread* StartThread(ThreadFunc func, void* arg, const char* name)
{
    if (!func) return nullptr;
    Thread* t = new Thread;
    t->func = func;
    t->arg = arg;
    t->handle = SDL_CreateThread(Entry, name ? name : "worker", t);
    if (!t->handle) {
        delete t;
        return nullptr;
    }
    return t;
}

void JoinThread(Thread* thread)
{
    if (!thread) return;
    SDL_WaitThread(thread->handle, nullptr);
    delete thread;
}

void EndForeignThread() { SDL_TLSCleanup(); }

} // namespace platform
