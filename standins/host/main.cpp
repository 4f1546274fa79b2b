// billiards: the module in a window, with this program in the place of the phone and its app.

#include "standins/host/desktop.h"

int main(int argc, char** argv) { return standins::RunDesktop(argc, argv); }
