#include "console/console.h"

#include <new>

#include "console/run_ending.h"

namespace placegen {

namespace {

// The mode the standard streams and the terminal make. Prompts that reach a
// terminal through a pipe's reader stand wherever its cursor is, so the echo
// cannot be placed on a grid either.
ConsoleMode modeOf(const Platform& platform, bool stdinIsConsole, bool stdoutIsConsole) {
  if (!platform.hasScreen()) return ConsoleMode::Output;
  const TerminalKind kind = platform.terminalKind();
  const bool echoOnly = stdinIsConsole && !stdoutIsConsole;
  if (kind == TerminalKind::Dumb || (kind == TerminalKind::Vt && echoOnly)) {
    return stdoutIsConsole ? ConsoleMode::Lines : ConsoleMode::LinesEcho;
  }
  return stdoutIsConsole ? ConsoleMode::Screen : ConsoleMode::ScreenEcho;
}

}  // namespace

void startConsole(Console& console, Platform& platform) {
  console.platform = &platform;
  endsWithoutMemory(console, false);
  console.stdinIsConsole = platform.stdinIsConsole();
  const bool stdoutIsConsole = platform.stdoutIsConsole();
  console.consoleAttached = console.stdinIsConsole && stdoutIsConsole;
  console.mode = modeOf(platform, console.stdinIsConsole, stdoutIsConsole);
  try {
    if (drawsScreen(console)) startScreen(console.screen, platform);
    if (drawsLines(console)) startLineDisplay(console.lines, platform, stdoutIsConsole);
  } catch (const std::bad_alloc&) {
    // No grid to draw on: the report goes to the terminal as plain text
    // (the redirected output's buffer needs no memory).
    console.mode = ConsoleMode::Output;
    console.startedWithoutMemory = true;
  }
  endsWithoutMemory(console, true);
}

void writeText(Console& console, std::string_view text) {
  switch (console.mode) {
    case ConsoleMode::Output:
    case ConsoleMode::ScreenEcho:
      console.platform->writeOutput(text);
      return;
    case ConsoleMode::Screen:
      putText(console.screen, text);
      return;
    case ConsoleMode::LinesEcho:
      console.platform->writeOutput(text);
      putLineText(console.lines, text);  // counted: the echo starts after it
      return;
    case ConsoleMode::Lines:
      putLineText(console.lines, text);
      return;
  }
}

void writeLineEnd(Console& console) {
  switch (console.mode) {
    case ConsoleMode::Output:
    case ConsoleMode::ScreenEcho:
      console.platform->writeOutput("\r\n");
      return;
    case ConsoleMode::Screen:
      putLineEnd(console.screen);
      return;
    case ConsoleMode::LinesEcho:
      console.platform->writeOutput("\r\n");
      putLineBreak(console.lines);
      return;
    case ConsoleMode::Lines:
      putLineBreak(console.lines);
      return;
  }
}

void writeBell(Console& console) {
  switch (console.mode) {
    case ConsoleMode::Output:
    case ConsoleMode::ScreenEcho:
    case ConsoleMode::LinesEcho:
      console.platform->writeOutput("\a");
      return;
    case ConsoleMode::Screen:
      ringBell(console.screen);
      return;
    case ConsoleMode::Lines:
      ringLineBell(console.lines);
      return;
  }
}

void clearConsoleScreen(Console& console) {
  if (drawsScreen(console)) clearScreen(console.screen);
}

void flushConsole(Console& console) {
  if (drawsScreen(console)) flushScreen(console.screen);
  if (drawsLines(console)) flushLineDisplay(console.lines);
  if (outputRedirected(console)) console.platform->flushOutput();
}

KeyCode readConsoleKey(Console& console) {
  for (;;) {
    const KeyCode key = console.platform->readKey();
    if (key != key::kScreenChanged) return key;
    if (drawsScreen(console)) {
      refreshScreenSize(console.screen);
      repaintScreen(console.screen);
      flushScreen(console.screen);
    }
  }
}

}  // namespace placegen
