// xgrab: a small X helper for the real-window test.
//   xgrab shot WINDOW FILE.png   the window's centred 640 x 480 page as a PNG
//   xgrab unfocus                gives the keyboard focus to the root window
//   xgrab focus WINDOW           gives the keyboard focus to the window
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/png/png_file.h"

namespace {

int Shot(Display* display, Window window, const char* path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    const int w = 640, h = 480;
    const int x = (attributes.width - w) / 2, y = (attributes.height - h) / 2;
    if (x < 0 || y < 0) return 1;
    XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) return 1;
    platform::Surface page;
    page.Width = w;
    page.Height = h;
    page.Pixels.resize(static_cast<size_t>(w) * h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const unsigned long p = XGetPixel(image, px, py);  // 0xRRGGBB on a 24-bit TrueColor screen
            page.Pixels[static_cast<size_t>(py) * w + px] =
                static_cast<uint32_t>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
        }
    XDestroyImage(image);
    return tools::WritePng(path, page) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xgrab: no display\n");
        return 1;
    }
    const std::string verb = argc > 1 ? argv[1] : "";
    int status = 2;
    if (verb == "shot" && argc == 4) {
        status = Shot(display, std::strtoul(argv[2], nullptr, 0), argv[3]);
    } else if (verb == "unfocus" && argc == 2) {
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        status = 0;
    } else if (verb == "focus" && argc == 3) {
        XSetInputFocus(display, std::strtoul(argv[2], nullptr, 0), RevertToPointerRoot, CurrentTime);
        status = 0;
    } else {
        std::fprintf(stderr, "usage: xgrab shot WINDOW FILE.png | unfocus | focus WINDOW\n");
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
