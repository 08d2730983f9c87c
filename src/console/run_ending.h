// How a run ends: normally, by the break key, by a fatal error (fatal_error.h)
// or by a termination request, and the ending actions every ending runs.
#pragma once

#include <functional>

#include "values/fatal_error.h"

namespace placegen {

struct Console;
class Platform;

// How the program's body left.
enum class Ending { Normal, Break, Fatal, Termination };

// Thrown when the break key is read; the entry point ends the run.
struct BreakRequested {};

// Thrown when a termination signal asks the run to end: the ending actions
// run and the terminal is given back, with nothing written.
struct TerminationRequested {};

// Ends the run if a signal asked for it: a break request as the break key
// does, a termination request quietly. Called between steps of work.
void honourOutsideRequest(Platform& platform);

// Never returns: the break key ends the run ("*Break*").
[[noreturn]] void breakRun();

// Adds an action that every ending runs, in the order of registration.
// Throws std::logic_error when every place for one is taken: an action left
// out would leave its work undone at the end.
void registerEndingAction(Console& console, void (*action)(void*), void* context);

// Runs the program's body (the main loop) and then the ending that fits how
// it left: normal end, break, fatal error or termination. Memory running out
// anywhere in the body is the fatal error Out of memory. Returns how the
// body left (an ending action that fails does not change it; a failure while
// a termination, or a break not yet taken, is asked counts as that request,
// without a report).
Ending runWithEnding(Console& console, const std::function<void()>& body);

// The console whose run endRunWithoutMemory ends: set as its start begins
// (startConsole), the start being over once started is true.
void endsWithoutMemory(Console& console, bool started);

// Never returns: memory was refused where not even the exception that
// reports it can be made (the C++ runtime found none for its own reserve).
// Ends the run as runWithEnding ends it out of memory, without unwinding:
// the report, the ending actions, the key wait and the terminal given back
// (none of which needs memory), then the process, with the status every
// ending has (0). A refusal inside that ending gives the terminal back and
// ends the process at once; one before any console started aborts.
[[noreturn]] void endRunWithoutMemory();

}  // namespace placegen
