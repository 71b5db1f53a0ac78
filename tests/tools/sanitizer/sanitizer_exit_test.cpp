// The leak check of the sanitizer build walks the process safely when a library loaded at run
// time has its thread-local block at the start of a page, as the software GL driver's LLVM
// sometimes has: the runtime once read the allocator's header in front of such a block as the
// block's bounds and its leak check died in unmapped memory after the test had passed.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#define JIGSAW_ASAN 1
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kNotPlaced = 3;

// In the child: a freed small chunk at a page's start is the next one the allocator hands out
// (no quarantine here), so the library's block, allocated when it is first touched, gets it.
[[noreturn]] void Child()
{
#ifdef JIGSAW_ASAN
    auto AtAPageStart = [](const void* p) { return (reinterpret_cast<uintptr_t>(p) & 4095) == 16; };
    std::vector<void*> keep;
    void* p = nullptr;
    while (!AtAPageStart(p = std::malloc(24))) keep.push_back(p);
    std::free(p);
    void* lib = dlopen(TLS_PROBE, RTLD_NOW);
    auto probe = lib ? reinterpret_cast<char* (*)()>(dlsym(lib, "ProbeBlock")) : nullptr;
    if (!probe || !AtAPageStart(probe())) _exit(kNotPlaced);
    const int leaks = __lsan_do_recoverable_leak_check();
    for (void* k : keep) std::free(k);
    _exit(leaks == 0 ? 0 : 1);
#else
    _exit(kNotPlaced);
#endif
}

TEST(SanitizerExit, LeakCheckPassesABlockAtAPageStart)
{
#ifndef JIGSAW_ASAN
    GTEST_SKIP() << "not the sanitizer build";
#endif
    if (std::getenv("JIGSAW_TLS_CHILD")) Child();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("JIGSAW_TLS_CHILD", "1", 1);
        // The options of the run, with the quarantine off so a freed chunk comes straight back.
        std::string options = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        options += ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0:detect_leaks=1";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        const std::string filter = "--gtest_filter=SanitizerExit.LeakCheckPassesABlockAtAPageStart";
        execl("/proc/self/exe", "sanitizer_exit_test", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotPlaced) GTEST_SKIP() << "the block did not fall at a page start";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

} // namespace
