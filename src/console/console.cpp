#include "console/console.h"

namespace placegen {

void startConsole(Console& console, Platform& platform) {
  console.platform = &platform;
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
  if (console.hasScreen) startScreen(console.screen, platform);
  if (console.hasLineDisplay) startLineDisplay(console.lines, platform, console.stdoutIsConsole);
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

}  // namespace placegen
