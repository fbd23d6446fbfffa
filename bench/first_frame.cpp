// Times one start of a program to its first frame on the X server:
//   first_frame PROGRAM [ARGUMENT...]
// prints "mapped MS drawn MS", the milliseconds from just before the program
// is started until its window titled "Lumble" (or "Lumble Words", the adult's
// window) is mapped, and until the program
// has first drawn into it (the X server's first damage report for the window),
// then kills the program. Both come from the server's own events: no polling.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

bool titledLumble(Display* display, Window window)
{
    char* name = nullptr;
    const bool titled = XFetchName(display, window, &name) && name &&
                        (std::strcmp(name, "Lumble") == 0 || std::strcmp(name, "Lumble Words") == 0);
    if (name)
        XFree(name);
    return titled;
}

// Short-lived windows may be gone by the time they are looked at.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// When the window was mapped and first drawn into, in milliseconds since start.
struct FirstFrame {
    double mapped = 0;
    double drawn = 0; // 0: no frame within ten seconds
};

FirstFrame watchFirstFrame(Display* display, int damageEvent, Clock::time_point start)
{
    Window shown = None;
    FirstFrame frame;
    while (frame.drawn == 0) {
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            if (poll(&connection, 1, 10000) <= 0)
                break;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Watched from its creation, so no drawing after the map is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && shown == None && titledLumble(display, event.xmap.window)) {
            shown = event.xmap.window;
            frame.mapped = millisSince(start);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.drawable == shown)
                frame.drawn = millisSince(start);
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    return frame;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: no X display with the DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    // Windows that Qt creates appear as children of the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const FirstFrame frame = watchFirstFrame(display, damageEvent, start);
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    if (frame.drawn == 0) {
        std::fprintf(stderr, "first_frame: %s drew no window titled Lumble or Lumble Words\n", argv[1]);
        return 1;
    }
    std::printf("mapped %.1f drawn %.1f\n", frame.mapped, frame.drawn);
    return 0;
}
