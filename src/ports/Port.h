#pragma once

// The one place the model finds the window that implements Interface: the
// widget layers install theirs, the model asks for the current one, and
// tests put a recording double in its place. The port owns nothing: whoever
// installs an implementation resets the port before it goes.
template <class Interface> class Port {
public:
    // nullptr when none is installed.
    static Interface* current() { return installed; }
    static void install(Interface* implementation) { installed = implementation; }
    static void reset() { installed = nullptr; }

private:
    static inline Interface* installed = nullptr;
};
