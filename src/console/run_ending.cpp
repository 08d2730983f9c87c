// The endings of a run (normal end, break key, fatal error, termination
// request) and what they have in common: the ending actions, the key wait,
// the console given back.
#include "console/run_ending.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "console/console.h"
#include "platform/platform.h"

namespace placegen {

namespace {

constexpr std::string_view kModuleName = "PLACEGEN";
constexpr std::string_view kBreakText = "*Break*";
constexpr std::string_view kKeyWaitText = "Hit any key to return to system";

// The location field, XXXX:XXXX, laid out in place.
constexpr std::size_t kLocationFieldSize = 9;

std::array<char, kLocationFieldSize> locationField(FailureSite site) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  constexpr int kDigitBits = 4;
  const auto value = static_cast<std::uint32_t>(site);
  std::array<char, kLocationFieldSize> field{};
  std::size_t at = field.size();
  for (std::uint32_t rest = value; at > 0; rest >>= kDigitBits) {
    if (at == kLocationFieldSize / 2 + 1) field[--at] = ':';
    field[--at] = kHexDigits[rest & 0xF];
  }
  return field;
}

// Every text of an ending needs no memory: the terminal's bytes gather in
// buffers of fixed room (terminal_bytes.h), and what was pending goes out
// first. Should anything still run out, that text is cut short there; the
// ending goes on, so the list file is still closed and the console given
// back.
template <typename Writing>
void writeWhileMemoryLasts(Console& console, Writing writing) {
  try {
    flushConsole(console);
    writing();
  } catch (const std::bad_alloc&) {
  }
}

void writeFatalReport(Console& console, const FatalErrorRaised& raised) {
  writeWhileMemoryLasts(console, [&] {
    writeLineEnd(console);
    writeText(console, fatalErrorMessage(raised.error));
    writeText(console, " in ");
    writeText(console, "module ");
    writeText(console, kModuleName);
    writeText(console, " at address ");
    const auto field = locationField(raised.site);
    writeText(console, std::string_view(field.data(), field.size()));
    writeLineEnd(console);
  });
}

void reportOutOfMemory(Console& console) {
  writeFatalReport(console, {FatalError::OutOfMemory, FailureSite::MemoryAllocation});
}

// A failure while a termination, or a break not yet taken, is asked comes of
// that request (a write to a stream that stopped taking bytes is given up so
// that the run can end): the run ends as the request does, with no report of
// its own. A break already taken explains no later failure.
Ending failedEnding(Console& console, const FatalErrorRaised& raised, bool breakTaken) {
  const OutsideRequest request = console.platform->outsideRequest();
  if (request == OutsideRequest::Terminate) return Ending::Termination;
  if (request == OutsideRequest::Break && !breakTaken) return Ending::Break;
  writeFatalReport(console, raised);
  return Ending::Fatal;
}

// Runs every ending action once, in the order of registration. An action
// that fails is reported like any fatal error and makes the ending a fatal
// one; an action that was already run is not run again.
Ending runEndingActions(Console& console, Ending ending) {
  std::size_t next = 0;
  while (next < console.endingActionCount) {
    const EndingAction action = console.endingActions[next++];
    try {
      action.action(action.context);
    } catch (const FatalErrorRaised& raised) {
      if (failedEnding(console, raised, ending == Ending::Break) == Ending::Fatal) {
        ending = Ending::Fatal;
      }
    }
  }
  return ending;
}

// The break's own text, after the type-ahead it drops.
void showBreak(Console& console) {
  if (console.stdinIsConsole) console.platform->discardTypeAhead();
  writeWhileMemoryLasts(console, [&] { writeText(console, kBreakText); });
}

void waitForKeyToEnd(Console& console) {
  writeLineEnd(console);
  writeText(console, kKeyWaitText);
  flushConsole(console);
  console.platform->pauseBriefly();
  console.platform->discardTypeAhead();
  for (;;) {
    try {
      readConsoleKey(console);
      break;
    } catch (const std::bad_alloc&) {
      // A window that changed size found no memory for its new grid: the
      // screen stays as it was drawn, and the wait goes on.
    }
  }
  writeLineEnd(console);
}

// After a break or a fatal error the user is given time to read the screen;
// a normal end and a termination request leave at once.
bool waitsForKey(Ending ending) {
  return ending == Ending::Break || ending == Ending::Fatal;
}

void finishRun(Console& console, Ending ending) {
  ending = runEndingActions(console, ending);
  if (waitsForKey(ending) && console.consoleAttached) {
    writeWhileMemoryLasts(console, [&] { waitForKeyToEnd(console); });
  }
  flushConsole(console);
  if (drawsScreen(console)) writeWhileMemoryLasts(console, [&] { releaseScreen(console.screen); });
  if (drawsLines(console))
    writeWhileMemoryLasts(console, [&] { releaseLineDisplay(console.lines); });
  console.platform->restoreConsole();
}

// The run that endRunWithoutMemory ends.
Console* gConsoleToEnd = nullptr;
bool gConsoleStarted = false;
bool gEndingWithoutMemory = false;

}  // namespace

void endsWithoutMemory(Console& console, bool started) {
  gConsoleToEnd = &console;
  gConsoleStarted = started;
}

void endRunWithoutMemory() {
  Console* console = gConsoleToEnd;
  if (console == nullptr) std::abort();
  if (gEndingWithoutMemory) {
    console->platform->restoreConsole();
    std::_Exit(0);
  }
  gEndingWithoutMemory = true;
  if (!gConsoleStarted) {
    // As a start without memory for the screen goes on (startConsole).
    console->mode = ConsoleMode::Output;
    console->startedWithoutMemory = true;
  }
  reportOutOfMemory(*console);
  finishRun(*console, Ending::Fatal);
  std::_Exit(0);
}

void breakRun() {
  throw BreakRequested{};
}

void honourOutsideRequest(Platform& platform) {
  switch (platform.outsideRequest()) {
    case OutsideRequest::None:
      return;
    case OutsideRequest::Break:
      breakRun();
    case OutsideRequest::Terminate:
      throw TerminationRequested{};
  }
}

void registerEndingAction(Console& console, void (*action)(void*), void* context) {
  if (console.endingActionCount == console.endingActions.size()) {
    throw std::logic_error("registerEndingAction: no place left for another ending action");
  }
  console.endingActions[console.endingActionCount++] = {action, context};
}

Ending runWithEnding(Console& console, const std::function<void()>& body) {
  Ending ending = Ending::Normal;
  try {
    // A console that found no memory to start runs no body: the run is
    // out of memory from its start.
    if (console.startedWithoutMemory) throw std::bad_alloc();
    body();
  } catch (const FatalErrorRaised& raised) {
    ending = failedEnding(console, raised, false);
    if (ending == Ending::Break) showBreak(console);
  } catch (const BreakRequested&) {
    showBreak(console);
    ending = Ending::Break;
  } catch (const TerminationRequested&) {
    ending = Ending::Termination;
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(console);
    ending = Ending::Fatal;
  }
  finishRun(console, ending);
  return ending;
}

}  // namespace placegen
