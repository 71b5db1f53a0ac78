// One extra thread of the platform: started with a plain function and an argument, then
// waited for. The shell runs its loader on it.
#pragma once

namespace platform {

struct Thread;

using ThreadFunc = void (*)(void*);

// Null when the thread could not be started.
Thread* StartThread(ThreadFunc func, void* arg, const char* name);

// Waits until the thread has ended and frees the handle; null does nothing.
void JoinThread(Thread* thread);

// Frees what the platform keeps per thread (the last error text, say) for a thread it did not
// start; such a thread calls it when it is done with the platform.
void EndForeignThread();

} // namespace platform
