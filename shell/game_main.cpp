// The game: the program on the real platform.
#include "platform/window.h"
#include "shell/main_window.h"

int main() { return platform::RunMainWindow(shell::MainWindowHandlers()); }
