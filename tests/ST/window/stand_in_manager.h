// A window manager's stand-in for the full-screen tests, on its own X connection: it hears
// the requests clients send to the root window and, unless told not to, names a check window
// on the root as a running manager does. Kept apart since X's headers clash with the tests'.
#pragma once

struct _XDisplay;

class STAND_IN_MANAGER {
public:
    // QUIT: the root names a window that no longer names itself, as a manager that quit leaves it.
    enum KIND { LISTENS_ONLY, QUIT, RUNS };

    explicit STAND_IN_MANAGER(KIND kind);
    ~STAND_IN_MANAGER();
    STAND_IN_MANAGER(const STAND_IN_MANAGER&) = delete;
    STAND_IN_MANAGER& operator=(const STAND_IN_MANAGER&) = delete;

    bool Open() const { return Dpy != nullptr; }
    // Full-screen state requests heard so far and not yet counted.
    int StateRequests();

private:
    _XDisplay* Dpy;
    unsigned long Root = 0, Own = 0, Check = 0, State = 0;
};
