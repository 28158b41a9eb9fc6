/* Pointer and keyboard for the Wayland walk on KWin, through KWin's fake-input
 * protocol, attached for the whole run so that the seat keeps its devices. It
 * reads one command a line from standard input and ends at the end of it:
 *   move X Y       put the pointer at X,Y of the workspace, in logical pixels
 *   click          press and release the left button
 *   press CODE     press the key of evdev code CODE
 *   release CODE   release it
 * Each command is answered with "ok" once the compositor has taken it, any
 * other line with "unknown command". */
#include <stdio.h>
#include <string.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

enum { kLeftButton = 0x110, kReleased = 0, kPressed = 1, kVersion = 4 };

static struct org_kde_kwin_fake_input* fake_input;

static void announced(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= kVersion)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kVersion);
}

static void removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {announced, removed};

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fake-input: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "fake-input: the compositor offers no fake input of version %d\n", kVersion);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Wordloom's Wayland walk", "drives the program as a learner would");
    wl_display_roundtrip(display);
    printf("ready\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        double x, y;
        unsigned code;
        if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (strncmp(line, "click", 5) == 0) {
            org_kde_kwin_fake_input_button(fake_input, kLeftButton, kPressed);
            org_kde_kwin_fake_input_button(fake_input, kLeftButton, kReleased);
        } else if (sscanf(line, "press %u", &code) == 1) {
            org_kde_kwin_fake_input_keyboard_key(fake_input, code, kPressed);
        } else if (sscanf(line, "release %u", &code) == 1) {
            org_kde_kwin_fake_input_keyboard_key(fake_input, code, kReleased);
        } else {
            printf("unknown command\n");
            fflush(stdout);
            continue;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf("ok\n");
        fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
