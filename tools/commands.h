#pragma once

// The commands of vantor-bank. Each reads its own arguments from the whole
// command line (options may stand before or after the command's name) and
// returns the exit status.

#include <string>
#include <string_view>

constexpr int ExitClean = 0;
constexpr int ExitErrors = 1;  // the bank or the input has errors
constexpr int ExitTrouble = 2; // usage errors, files that cannot be read or written

int RunDump(int argc, char **argv);
int RunCheck(int argc, char **argv);
int RunImportCommand(int argc, char **argv);
int RunExportCommand(int argc, char **argv);
int RunRecodeCommand(int argc, char **argv);

// What dump and check share.

class BankError;

// Runs a command on the one bank FILE its arguments name: help, usage
// errors and a missing file are answered here, then run(file) gives the
// exit status. Standard output is flushed and checked at the end.
using BankFileCommand = int (*)(const std::string &file);
int RunOnBankFile(int argc, char **argv, std::string_view command, std::string_view help, BankFileCommand run);

// Reports the loader giving up: on the file as a whole, or at a line.
// Returns the exit status.
int ReportLoadFailure(const std::string &file, const BankError &error);
// "FILE:LINE: " for a message.
std::string Located(const std::string &file, int line);
// Flushes standard output and says so when it could not be written.
int FinishOutput(int status);
