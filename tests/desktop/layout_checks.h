// What the desktop back-end's layout tests check of a dialog on the screen,
// and the screenshots they leave.
#pragma once

class QWidget;

namespace parlomat {

// Every shown control but `leftOut` inside the window, none overlapping
// another, no text cut (a label's, a push button's).
void expectTidy(QWidget* window, const QWidget* leftOut = nullptr);
// With PARLOMAT_ARTIFACTS set, saves a picture of `window` there as
// NAME-scale-SCALE.png (the scale the test runs at).
void keepPicture(QWidget* window, const char* name);

}  // namespace parlomat
