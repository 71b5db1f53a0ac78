// The stand-in window manager: a check window named on the root, and the root's client messages.
#include "ST/window/stand_in_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

void Name(Display* d, Window on, Atom check, Window named)
{
    XChangeProperty(d, on, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&named), 1);
}

} // namespace

STAND_IN_MANAGER::STAND_IN_MANAGER(KIND kind) : Dpy(XOpenDisplay(nullptr))
{
    if (!Dpy) return;
    Root = DefaultRootWindow(Dpy);
    Check = XInternAtom(Dpy, "_NET_SUPPORTING_WM_CHECK", False);
    State = XInternAtom(Dpy, "_NET_WM_STATE", False);
    Own = XCreateSimpleWindow(Dpy, Root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(Dpy, Root, SubstructureNotifyMask);
    if (kind != LISTENS_ONLY) Name(Dpy, Root, Check, Own);
    if (kind == RUNS) Name(Dpy, Own, Check, Own);
    XSync(Dpy, False);
}

STAND_IN_MANAGER::~STAND_IN_MANAGER()
{
    if (!Dpy) return;
    XDeleteProperty(Dpy, Root, Check);
    XDestroyWindow(Dpy, Own);
    XCloseDisplay(Dpy);
}

int STAND_IN_MANAGER::StateRequests()
{
    XSync(Dpy, False);
    int n = 0;
    while (XPending(Dpy)) {
        XEvent e;
        XNextEvent(Dpy, &e);
        if (e.type == ClientMessage && e.xclient.message_type == State) ++n;
    }
    return n;
}
