#pragma once

// What the program sets once, before its window is made: the language last chosen, and with it
// the face of every menu, popup, message box and dialog.
void setUpApplication();
