// Keeps a virtual pointer attached to a wlroots compositor's seat until stdin
// closes. A headless sway has no input devices, so its seat offers clients no
// pointer and `swaymsg seat - cursor` clicks reach nobody; with this pointer
// attached they reach the window under the cursor. Prints "ready" once the
// compositor has made the pointer.
//
// The virtual pointer protocol is wlroots' own, not in wayland-protocols, so
// its two interfaces are declared here: only creating the pointer is used.
#include <wayland-client.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

// Requests in the protocol's order: a request is sent by its index.
const wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},   {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},   {"axis", "uuf", noTypes},
    {"frame", "", noTypes},       {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes}, {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
const wl_interface pointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};

const wl_interface* createTypes[] = {&wl_seat_interface, &pointerInterface};
const wl_message managerRequests[] = {{"create_virtual_pointer", "?on", createTypes},
                                      {"destroy", "", noTypes}};
const wl_interface managerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};
constexpr uint32_t createVirtualPointer = 0;

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, managerInterface.name) == 0)
        globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
}

void removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announced, removed};

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no seat or no virtual pointers\n");
        return 1;
    }
    wl_proxy_marshal_constructor(globals.manager, createVirtualPointer, &pointerInterface, globals.seat,
                                 nullptr);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    char ignored[256];
    while (read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
    }
    wl_display_disconnect(display);
    return 0;
}
