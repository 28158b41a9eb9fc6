/* exported init */
// Opens org.gnome.Shell.Eval and the screenshot calls to the Wayland walk,
// which reads the windows and drives its virtual input devices through them,
// and tells the walk, by a D-Bus signal, of every window flagged as wanting
// attention, as it happens.
const { Gio, GLib } = imports.gi;

const FLAGS = ['window-demands-attention', 'window-marked-urgent'];

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        this._handlers = FLAGS.map(flag => global.display.connect(flag, (display, window) => {
            Gio.DBus.session.emit_signal(null, '/org/gnome/Shell', 'org.wordloom.Walk', 'Flagged',
                new GLib.Variant('(ss)', [flag, window.get_title() ?? '']));
        }));
    }

    disable() {
        this._handlers.forEach(id => global.display.disconnect(id));
        global.context.unsafe_mode = false;
    }
}

function init() {
    return new Extension();
}
