#pragma once

class QWidget;

// The program's version, its licence, the Qt it runs on, and a way to read the licence and the
// notices of the third-party software it uses.
void showAboutBox(QWidget *parent);
