// The start-up chain: file types, the application object with its menu bar,
// the menu bindings, the standard main window.
#pragma once

class AppClass;

// Builds the application object and the standard main window; the layer then
// raises the application's Open event.
AppClass* Startup();
