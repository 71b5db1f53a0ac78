// A library with a small thread-local block of its own, loaded while the program runs.
thread_local char g_block[24] = {1};

extern "C" char* ProbeBlock()
{
    return g_block;
}
