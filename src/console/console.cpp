#include "console/console.h"

namespace placegen {

void startConsole(Console& console, Platform& platform) {
  console.platform = &platform;
  console.stdinIsConsole = platform.stdinIsConsole();
  console.stdoutIsConsole = platform.stdoutIsConsole();
  console.hasScreen = platform.hasScreen();
  console.consoleAttached = console.stdinIsConsole && console.stdoutIsConsole;
  if (console.hasScreen) startScreen(console.screen, platform);
}

void writeText(Console& console, std::string_view text) {
  if (console.stdoutIsConsole) {
    putText(console.screen, text);
  } else {
    console.platform->writeOutput(text);
  }
}

void writeLineEnd(Console& console) {
  if (console.stdoutIsConsole) {
    putLineEnd(console.screen);
  } else {
    console.platform->writeOutput("\r\n");
  }
}

void writeBell(Console& console) {
  if (console.stdoutIsConsole) {
    ringBell(console.screen);
  } else {
    console.platform->writeOutput("\a");
  }
}

void clearConsoleScreen(Console& console) {
  if (console.hasScreen) clearScreen(console.screen);
}

void flushConsole(Console& console) {
  if (console.hasScreen) flushScreen(console.screen);
  if (!console.stdoutIsConsole) console.platform->flushOutput();
}

KeyCode readConsoleKey(Console& console) {
  for (;;) {
    const KeyCode key = console.platform->readKey();
    if (key != key::kScreenChanged) return key;
    if (console.hasScreen) {
      refreshScreenSize(console.screen);
      repaintScreen(console.screen);
      flushScreen(console.screen);
    }
  }
}

}  // namespace placegen
