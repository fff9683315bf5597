#include "backend/sdl/SharedFrame.h"

#include "platform/SharedLibrary.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib and its shared-memory extension are already loaded by SDL; the same copies are bound.
struct XlibApi {
    decltype(&::XGetWindowAttributes) GetWindowAttributes;
    decltype(&::XCreateGC) CreateGC;
    decltype(&::XFreeGC) FreeGC;
    decltype(&::XSync) Sync;
    decltype(&::XSetErrorHandler) SetErrorHandler;
    decltype(&::XGContextFromGC) GContextFromGC;
};

struct XShmApi {
    decltype(&::XShmQueryExtension) QueryExtension;
    decltype(&::XShmAttach) Attach;
    decltype(&::XShmDetach) Detach;
    decltype(&::XShmCreateImage) CreateImage;
};

// A frame's requests go out on Xlib's own connection through XCB, which can send a request
// now and collect its answer later, and sends all of a frame's requests in one write (requests
// made through Xlib would be written apart from those made through XCB).
struct XcbApi {
    xcb_connection_t* (*GetXCBConnection)(Display*);
    decltype(&::xcb_get_input_focus) get_input_focus;
    decltype(&::xcb_get_input_focus_reply) get_input_focus_reply;
    decltype(&::xcb_flush) flush;
    decltype(&::xcb_generate_id) generate_id;
    decltype(&::xcb_create_pixmap) create_pixmap;
    decltype(&::xcb_free_pixmap) free_pixmap;
    decltype(&::xcb_copy_area) copy_area;
    // The shared-memory extension's put request, as libxcb-shm takes it.
    xcb_void_cookie_t (*shm_put_image)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, uint16_t totalWidth,
                                       uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                                       uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                       uint8_t sendEvent, uint32_t segment, uint32_t offset);
};

bool bindXlib(SharedLibrary& l, XlibApi& api) {
    return l.bind(api.GetWindowAttributes, "XGetWindowAttributes") && l.bind(api.CreateGC, "XCreateGC") &&
           l.bind(api.FreeGC, "XFreeGC") && l.bind(api.Sync, "XSync") &&
           l.bind(api.SetErrorHandler, "XSetErrorHandler") && l.bind(api.GContextFromGC, "XGContextFromGC");
}

bool bindXShm(SharedLibrary& l, XShmApi& api) {
    return l.bind(api.QueryExtension, "XShmQueryExtension") && l.bind(api.Attach, "XShmAttach") &&
           l.bind(api.Detach, "XShmDetach") && l.bind(api.CreateImage, "XShmCreateImage");
}

bool bindXlibXcb(SharedLibrary& l, XcbApi& api) { return l.bind(api.GetXCBConnection, "XGetXCBConnection"); }

bool bindXcb(SharedLibrary& l, XcbApi& api) {
    return l.bind(api.get_input_focus, "xcb_get_input_focus") &&
           l.bind(api.get_input_focus_reply, "xcb_get_input_focus_reply") && l.bind(api.flush, "xcb_flush") &&
           l.bind(api.generate_id, "xcb_generate_id") && l.bind(api.create_pixmap, "xcb_create_pixmap") &&
           l.bind(api.free_pixmap, "xcb_free_pixmap") && l.bind(api.copy_area, "xcb_copy_area");
}

bool bindXcbShm(SharedLibrary& l, XcbApi& api) { return l.bind(api.shm_put_image, "xcb_shm_put_image"); }

// Set while the server is asked to attach the memory: a refusal arrives as an X error.
bool attachRefused = false;
int noteRefusal(Display*, XErrorEvent*) {
    attachRefused = true;
    return 0;
}

}  // namespace

struct SharedFrame::Impl {
    const XlibApi* x = nullptr;
    const XShmApi* shm = nullptr;
    XcbApi xcb{};
    Display* display = nullptr;
    xcb_connection_t* connection = nullptr;
    Window window = 0;
    unsigned depth = 0;
    GC gc = nullptr;
    xcb_gcontext_t gcId = 0;
    XShmSegmentInfo segment{};
    bool attached = false;
    SDL_Surface* surface = nullptr;
    bool reading = false;   // requests that read the frame's memory went out since the last answer
    bool awaiting = false;  // an answer is on its way
    xcb_get_input_focus_cookie_t answer{};

    ~Impl() {
        settle();
        if (surface) SDL_FreeSurface(surface);
        if (attached) {
            shm->Detach(display, &segment);
            x->Sync(display, False);
        }
        if (segment.shmaddr && segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment.shmaddr);
        if (gc) x->FreeGC(display, gc);
    }

    // Copies rectangle from of the frame's memory to (x, y) of drawable to.
    void put(xcb_drawable_t to, const PixelRect& from, int x, int y);

    void settle() {
        if (!awaiting) return;
        awaiting = false;
        std::free(xcb.get_input_focus_reply(connection, answer, nullptr));
    }
};

SharedFrame::SharedFrame(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SharedFrame::~SharedFrame() = default;

std::unique_ptr<SharedFrame> SharedFrame::open(SDL_Window* window, std::string& why) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) {
        why = "not an X11 window";
        return nullptr;
    }
    static const LibraryApi<XlibApi> xlib("libX11.so.6", "Xlib", bindXlib);
    static const LibraryApi<XShmApi> xshm("libXext.so.6", "Xext", bindXShm);
    static const LibraryApi<XcbApi> xlibXcb("libX11-xcb.so.1", "Xlib-XCB", bindXlibXcb);
    static const LibraryApi<XcbApi> xcb("libxcb.so.1", "XCB", bindXcb);
    static const LibraryApi<XcbApi> xcbShm("libxcb-shm.so.0", "XCB-SHM", bindXcbShm);
    auto impl = std::make_unique<Impl>();
    impl->x = xlib.get(why);
    impl->shm = xshm.get(why);
    const XcbApi* bridge = xlibXcb.get(why);
    const XcbApi* calls = xcb.get(why);
    const XcbApi* shmCalls = xcbShm.get(why);
    if (!impl->x || !impl->shm || !bridge || !calls || !shmCalls) return nullptr;
    impl->xcb = *calls;
    impl->xcb.GetXCBConnection = bridge->GetXCBConnection;
    impl->xcb.shm_put_image = shmCalls->shm_put_image;

    Impl& f = *impl;
    f.display = info.info.x11.display;
    f.window = info.info.x11.window;
    f.connection = f.xcb.GetXCBConnection(f.display);
    if (!f.connection || !f.shm->QueryExtension(f.display)) {
        why = "the X server shares no memory";
        return nullptr;
    }
    XWindowAttributes wa{};
    if (!f.x->GetWindowAttributes(f.display, f.window, &wa) || !wa.visual) {
        why = "the window's attributes cannot be read";
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) {
        why = "the window has no size";
        return nullptr;
    }
    // The server's layout of the window's pixels, as Xlib works it out for a shared image;
    // the requests themselves go through XCB, so the image is not kept.
    XImage* layout = f.shm->CreateImage(f.display, wa.visual, static_cast<unsigned>(wa.depth), ZPixmap, nullptr,
                                        &f.segment, static_cast<unsigned>(w), static_cast<unsigned>(h));
    const int hostOrder = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    const bool fits = layout && layout->bits_per_pixel == 32 && layout->byte_order == hostOrder;
    const int pitch = layout ? layout->bytes_per_line : 0;
    if (layout) XDestroyImage(layout);  // it holds no pixels of its own
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, static_cast<Uint32>(wa.visual->red_mask),
                                                     static_cast<Uint32>(wa.visual->green_mask),
                                                     static_cast<Uint32>(wa.visual->blue_mask), 0);
    if (!fits || format == SDL_PIXELFORMAT_UNKNOWN) {
        why = "the window's pixels are not 32-bit true colour";
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(h);
    f.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (f.segment.shmid < 0) {
        why = "no shared memory segment";
        return nullptr;
    }
    f.segment.shmaddr = static_cast<char*>(shmat(f.segment.shmid, nullptr, 0));
    f.segment.readOnly = False;
    if (f.segment.shmaddr == reinterpret_cast<char*>(-1)) {
        shmctl(f.segment.shmid, IPC_RMID, nullptr);
        why = "the shared memory cannot be mapped";
        return nullptr;
    }
    // Xlib's error handler is process-wide: ours stands in only for the attach and its answer.
    attachRefused = false;
    auto* previous = f.x->SetErrorHandler(&noteRefusal);
    f.attached = f.shm->Attach(f.display, &f.segment) != 0;
    f.x->Sync(f.display, False);
    f.x->SetErrorHandler(previous);
    // Marked for removal now, it goes away with the last of the two attachments, even when
    // the process is killed.
    shmctl(f.segment.shmid, IPC_RMID, nullptr);
    if (!f.attached || attachRefused) {
        f.attached = false;  // nothing to detach
        why = "the X server cannot reach this process's memory";
        return nullptr;
    }
    // Copies from pixmaps never miss pixels, so the server need not report on each one.
    XGCValues values{};
    values.graphics_exposures = False;
    f.gc = f.x->CreateGC(f.display, f.window, GCGraphicsExposures, &values);
    f.depth = static_cast<unsigned>(wa.depth);
    if (f.gc) f.gcId = static_cast<xcb_gcontext_t>(f.x->GContextFromGC(f.gc));
    f.surface = SDL_CreateRGBSurfaceWithFormatFrom(f.segment.shmaddr, w, h, 32, pitch, format);
    if (!f.gc || !f.surface) {
        why = std::string("no frame surface (") + SDL_GetError() + ")";
        return nullptr;
    }
    return std::unique_ptr<SharedFrame>(new SharedFrame(std::move(impl)));
}

SDL_Surface* SharedFrame::surface() const { return impl_->surface; }
int SharedFrame::width() const { return impl_->surface->w; }
int SharedFrame::height() const { return impl_->surface->h; }

void SharedFrame::settle() { impl_->settle(); }

namespace {
// A pixmap in the server holding a rectangle of an earlier frame.
class PixmapCopy : public ScreenCopy {
public:
    PixmapCopy(PixelRect at, const SharedFrame::Impl& frame, xcb_pixmap_t pixmap)
        : ScreenCopy(at), frame_(frame), pixmap_(pixmap) {}
    ~PixmapCopy() override;
    xcb_pixmap_t pixmap() const { return pixmap_; }

private:
    const SharedFrame::Impl& frame_;
    xcb_pixmap_t pixmap_;
};
}  // namespace

PixmapCopy::~PixmapCopy() { frame_.xcb.free_pixmap(frame_.connection, pixmap_); }

void SharedFrame::Impl::put(xcb_drawable_t to, const PixelRect& from, int x, int y) {
    reading = true;
    xcb.shm_put_image(connection, to, gcId, static_cast<uint16_t>(surface->w), static_cast<uint16_t>(surface->h),
                      static_cast<uint16_t>(from.x), static_cast<uint16_t>(from.y), static_cast<uint16_t>(from.w),
                      static_cast<uint16_t>(from.h), static_cast<int16_t>(x), static_cast<int16_t>(y),
                      static_cast<uint8_t>(depth), XCB_IMAGE_FORMAT_Z_PIXMAP, 0, static_cast<uint32_t>(segment.shmseg),
                      0);
}

std::shared_ptr<ScreenCopy> SharedFrame::keep(const PixelRect& r) {
    Impl& f = *impl_;
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > f.surface->w || r.y + r.h > f.surface->h)
        return nullptr;
    const xcb_pixmap_t pixmap = f.xcb.generate_id(f.connection);
    if (pixmap == static_cast<xcb_pixmap_t>(-1)) return nullptr;
    f.xcb.create_pixmap(f.connection, static_cast<uint8_t>(f.depth), pixmap, static_cast<xcb_drawable_t>(f.window),
                        static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h));
    // The server reads the frame's memory later; it has done so by the time the next frame is
    // settled, and until then drawing only touches other regions of this frame.
    f.put(pixmap, r, 0, 0);
    return std::make_shared<PixmapCopy>(r, f, pixmap);
}

void SharedFrame::show(const std::vector<PixelRect>& rects, const std::vector<std::shared_ptr<ScreenCopy>>& again) {
    Impl& f = *impl_;
    f.settle();
    const int w = f.surface->w, h = f.surface->h;
    auto put = [&](PixelRect r) {
        const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        const int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
        if (x1 <= x0 || y1 <= y0) return;
        f.put(static_cast<xcb_drawable_t>(f.window), {x0, y0, x1 - x0, y1 - y0}, x0, y0);
    };
    if (rects.empty() && again.empty()) put({0, 0, w, h});
    for (const PixelRect& r : rects) put(r);
    for (const auto& copy : again) {
        // Only this frame's own copies can come back here.
        const PixelRect& at = copy->at;
        f.xcb.copy_area(f.connection, static_cast<const PixmapCopy&>(*copy).pixmap(),
                        static_cast<xcb_drawable_t>(f.window), f.gcId, 0, 0, static_cast<int16_t>(at.x),
                        static_cast<int16_t>(at.y), static_cast<uint16_t>(at.w), static_cast<uint16_t>(at.h));
    }
    // A frame shown wholly from kept copies leaves the memory alone: nothing to wait for.
    if (f.reading) {
        f.answer = f.xcb.get_input_focus(f.connection);
        f.awaiting = true;
        f.reading = false;
    }
    f.xcb.flush(f.connection);
}

#else

struct SharedFrame::Impl {};
SharedFrame::SharedFrame(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SharedFrame::~SharedFrame() = default;
std::unique_ptr<SharedFrame> SharedFrame::open(SDL_Window*, std::string& why) {
    why = "built without X11";
    return nullptr;
}
SDL_Surface* SharedFrame::surface() const { return nullptr; }
int SharedFrame::width() const { return 0; }
int SharedFrame::height() const { return 0; }
void SharedFrame::settle() {}
void SharedFrame::show(const std::vector<PixelRect>&, const std::vector<std::shared_ptr<ScreenCopy>>&) {}
std::shared_ptr<ScreenCopy> SharedFrame::keep(const PixelRect&) { return nullptr; }

#endif

}  // namespace engine
