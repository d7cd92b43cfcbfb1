// Presses a key in a window through the X test extension and times how long the window takes to
// show a changed picture: once the view has stood still, the clock starts, the key is sent, and the
// window's pixels are read again and again, a short pause apart so the reads do not crowd out the
// game's own drawing on the same X server, until a row of them differs. Used by bench/key_to_frame;
// it prints one time per press, in milliseconds, or "missed" for a press that changed nothing in
// half a second, and then ends with status 1.
//   key_probe WINDOW PRESSES KEY...   (KEY a keysym name; the presses go round the keys in turn)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The rows read: the upper half of the window, the 3-D view on every screen size. A narrower band
// can lie on a plain ceiling, which the first small step of a turn leaves as it was.
static XImage* band(Display* display, Window window, int width, int height) {
    return XGetImage(display, window, 0, 0, (unsigned)width, (unsigned)(height / 2), AllPlanes, ZPixmap);
}

static int same(const XImage* a, const XImage* b) {
    return memcmp(a->data, b->data, (size_t)a->bytes_per_line * (size_t)a->height) == 0;
}

// The view as it stands once nothing in it has moved for 100 ms (animations of the world, a turn
// still ending), so that a change after the press is the press's.
static XImage* stillBand(Display* display, Window window, int width, int height) {
    XImage* last = band(display, window, width, height);
    double stillSince = nowMs();
    while (nowMs() - stillSince < 100) {
        usleep(10000);
        XImage* next = band(display, window, width, height);
        if (!same(last, next)) stillSince = nowMs();
        XDestroyImage(last);
        last = next;
    }
    return last;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: key_probe WINDOW PRESSES KEY...\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "key_probe: no display\n");
        return 1;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const int presses = atoi(argv[2]);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    srand(7);
    int missed = 0;
    for (int i = 0; i < presses; ++i) {
        const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[3 + i % (argc - 3)]));
        // A random wait puts the press at any moment of the game's frame clock.
        usleep((useconds_t)(rand() % 60000));
        XImage* before = stillBand(display, window, attributes.width, attributes.height);
        const double sent = nowMs();
        XTestFakeKeyEvent(display, key, True, 0);
        XFlush(display);
        double shown = -1;
        while (nowMs() - sent < 500) {
            usleep(250);
            XImage* after = band(display, window, attributes.width, attributes.height);
            const int changed = !same(before, after);
            XDestroyImage(after);
            if (changed) {
                shown = nowMs() - sent;
                break;
            }
        }
        XTestFakeKeyEvent(display, key, False, 0);
        XFlush(display);
        XDestroyImage(before);
        if (shown < 0) {
            ++missed;
            printf("missed\n");
        } else {
            printf("%.2f\n", shown);
        }
        fflush(stdout);
        // The turn or step runs to its end before the next press.
        usleep(900000);
    }
    XCloseDisplay(display);
    return missed > 0;
}
