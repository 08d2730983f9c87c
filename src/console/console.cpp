#include "console/console.h"

#include <new>

#include "console/run_ending.h"

namespace placegen {

void startConsole(Console& console, Platform& platform) {
  console.platform = &platform;
  endsWithoutMemory(console, false);
  console.stdinIsConsole = platform.stdinIsConsole();
  console.stdoutIsConsole = platform.stdoutIsConsole();
  console.consoleAttached = console.stdinIsConsole && console.stdoutIsConsole;
  // Prompts that reach a terminal through a pipe's reader stand wherever
  // its cursor is, so the echo cannot be placed on a grid either.
  const TerminalKind kind = platform.terminalKind();
  const bool echoOnly = console.stdinIsConsole && !console.stdoutIsConsole;
  console.hasLineDisplay = platform.hasScreen() &&
                           (kind == TerminalKind::Dumb || (kind == TerminalKind::Vt && echoOnly));
  console.hasScreen = platform.hasScreen() && !console.hasLineDisplay;
  try {
    if (console.hasScreen) {
      startScreen(console.screen, platform);
      console.screen.pending.reserve(kEndingTextRoom);
    }
    if (console.hasLineDisplay) {
      startLineDisplay(console.lines, platform, console.stdoutIsConsole);
      console.lines.pending.reserve(kEndingTextRoom);
    }
  } catch (const std::bad_alloc&) {
    // No grid to draw on: the report goes to the terminal as plain text
    // (the redirected output's buffer needs no memory).
    console.hasScreen = false;
    console.hasLineDisplay = false;
    console.stdoutIsConsole = false;
    console.startedWithoutMemory = true;
  }
  endsWithoutMemory(console, true);
}

void writeText(Console& console, std::string_view text) {
  if (!console.stdoutIsConsole) console.platform->writeOutput(text);
  if (console.hasLineDisplay) {
    putLineText(console.lines, text);
  } else if (console.stdoutIsConsole) {
    putText(console.screen, text);
  }
}

void writeLineEnd(Console& console) {
  if (!console.stdoutIsConsole) console.platform->writeOutput("\r\n");
  if (console.hasLineDisplay) {
    putLineBreak(console.lines);
  } else if (console.stdoutIsConsole) {
    putLineEnd(console.screen);
  }
}

void writeBell(Console& console) {
  if (!console.stdoutIsConsole) {
    console.platform->writeOutput("\a");
  } else if (console.hasLineDisplay) {
    ringLineBell(console.lines);
  } else {
    ringBell(console.screen);
  }
}

void clearConsoleScreen(Console& console) {
  if (console.hasScreen) clearScreen(console.screen);
}

void flushConsole(Console& console) {
  if (console.hasScreen) flushScreen(console.screen);
  if (console.hasLineDisplay) flushLineDisplay(console.lines);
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
