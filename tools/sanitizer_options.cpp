// Built into every program of the sanitizer build; ASAN_OPTIONS still overrides it.
//
// NOTE: the sanitizer runtime of this compiler guesses the bounds of each dynamically loaded
// library's thread-local block by reading the 16 bytes in front of it as a C library header.
// When the C library's allocation of such a block (the software GL driver's LLVM has one)
// falls at the start of a page, those bytes are the allocator's own chunk header, and the
// leak check at exit walks a "range" from a small number up through unmapped memory: its
// tracer dies with signal 11 after the program has passed. The blocks come from the dynamic
// loader, whose allocations the leak check already counts as reachable and walks, so turning
// the guess off loses no pointer.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
