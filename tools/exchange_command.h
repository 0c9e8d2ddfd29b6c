#pragma once

// vantor-bank import and export: the command lines, their help and their
// reports; the work itself is the exchange library's.

// Whether argv names the import or export command.
bool IsExchangeCommand(int argc, char **argv);

// Runs the command argv names; returns the exit status.
int RunExchangeCommand(int argc, char **argv);
