#pragma once
// The floor of the start-up benchmark: a bare Qt main window of the program's size, shown.

// Starts Qt, shows the window and handles what is waiting; 0 when it shows.
int ShowBareWindow();
