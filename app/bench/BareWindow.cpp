/*
 * Shows an empty Qt main window once and reports whether it became visible.
 */
#include "app/bench/BareWindow.h"

#include <QApplication>
#include <QMainWindow>

int ShowBareWindow() {
    // QApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "Kavero";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 720);
    window.show();
    QApplication::processEvents();
    return window.isVisible() ? 0 : 1;
}
