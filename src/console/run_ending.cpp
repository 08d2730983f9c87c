// The three endings of a run (normal end, break key, fatal error) and what
// they have in common: the ending actions, the key wait, the console given
// back, exit status 0.
#include "console/run_ending.h"

#include <cstdio>

#include "console/console.h"

namespace placegen {

namespace {

constexpr std::string_view kModuleName = "PLACEGEN";
constexpr std::string_view kBreakText = "*Break*";
constexpr std::string_view kKeyWaitText = "Hit any key to return to system";

// Why the run ends. Only "normal or not" matters to the ending itself.
constexpr int kNormalEnd = 0;
constexpr int kBreakEnd = 256;
constexpr int kTerminationEnd = 257;

std::string locationField(FailureSite site) {
  const auto value = static_cast<std::uint32_t>(site);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X:%04X", static_cast<unsigned>(value >> 16),
                static_cast<unsigned>(value & 0xFFFF));
  return buffer;
}

void writeFatalReport(Console& console, const FatalErrorRaised& raised) {
  writeLineEnd(console);
  writeText(console, fatalErrorMessage(raised.error));
  writeText(console, " in ");
  writeText(console, "module ");
  writeText(console, kModuleName);
  writeText(console, " at address ");
  writeText(console, locationField(raised.site));
  writeLineEnd(console);
}

// Runs every ending action once, in the order of registration. An action
// that fails is reported like any fatal error and the ending starts over;
// an action that was already run is not run again.
int runEndingActions(Console& console, int endingCode) {
  int next = 0;
  while (next < console.endingActionCount) {
    const EndingAction action = console.endingActions[static_cast<std::size_t>(next++)];
    try {
      action.action(action.context);
    } catch (const FatalErrorRaised& raised) {
      writeFatalReport(console, raised);
      endingCode = static_cast<int>(raised.error);
    }
  }
  return endingCode;
}

void waitForKeyToEnd(Console& console) {
  writeLineEnd(console);
  writeText(console, kKeyWaitText);
  flushConsole(console);
  console.platform->pauseBriefly();
  console.platform->discardTypeAhead();
  console.platform->readKey();
  writeLineEnd(console);
}

int finishRun(Console& console, int endingCode) {
  endingCode = runEndingActions(console, endingCode);
  if (endingCode != kNormalEnd && endingCode != kTerminationEnd && console.consoleAttached) {
    waitForKeyToEnd(console);
  }
  flushConsole(console);
  if (console.hasScreen) releaseScreen(console.screen);
  console.platform->restoreConsole();
  return 0;
}

}  // namespace

void registerEndingAction(Console& console, void (*action)(void*), void* context) {
  if (console.endingActionCount < static_cast<int>(console.endingActions.size())) {
    console.endingActions[static_cast<std::size_t>(console.endingActionCount++)] = {action,
                                                                                    context};
  }
}

int runWithEnding(Console& console, const std::function<void()>& body) {
  int endingCode = kNormalEnd;
  try {
    body();
  } catch (const FatalErrorRaised& raised) {
    writeFatalReport(console, raised);
    endingCode = static_cast<int>(raised.error);
  } catch (const BreakRequested&) {
    if (console.stdinIsConsole) console.platform->discardTypeAhead();
    writeText(console, kBreakText);
    endingCode = kBreakEnd;
  } catch (const TerminationRequested&) {
    endingCode = kTerminationEnd;
  }
  return finishRun(console, endingCode);
}

}  // namespace placegen
