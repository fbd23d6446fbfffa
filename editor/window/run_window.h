#pragma once

namespace lumble {

// lumble-words without --make-list: the window, on the library named by
// --library or the words beside the program. Its exit status.
int runWindow(int argc, char** argv);

} // namespace lumble
