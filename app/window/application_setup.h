#pragma once

// What the program sets once, before its window is made: the window's face for every menu, popup,
// message box and dialog, and the language last chosen.
void setUpApplication();
