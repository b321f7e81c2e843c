#pragma once

class QWidget;

// The program's version, terms of use and the Qt it runs on.
void showAboutBox(QWidget *parent);
