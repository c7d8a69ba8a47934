#pragma once

// The order in which the application starts and stops the core services.
namespace CoreServices {

// Opens the error log first, so that reading the preferences and loading the
// language can report; then reads the settings and reports a preferences
// file that could not be written at quit. False when no preferences file
// was read (the caller then shows the About window).
bool start();

// The end of the Quit command, once every document is closed: settings back
// into the store, the preferences file, the log closed, the mail report.
// Any other way of ending the program skips all of this.
void quit();

} // namespace CoreServices
