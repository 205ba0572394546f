#pragma once
// Start-up timing marks for measuring how fast the program shows its first frames. When the
// environment names a file in PELLO_STARTUP_TRACE, each mark appends one line "NAME SECONDS" with
// the wall-clock time (seconds since the epoch, microseconds), once per name; otherwise marks
// cost one check.
class StartupTrace {
  public:
    static void mark(const char* name);
    // Appends "NAME VALUE" (a figure the measurement needs beside the times), once per name.
    static void note(const char* name, double value);
    static bool enabled();
};
