// `farmstead save show FILE` prints a save as JSON (member names as keys in member order, lists
// as arrays, null as null); `farmstead save make JSON OUT` writes a save from such JSON, replacing
// OUT only when everything is valid. Exit codes: 0 done, 1 wrong usage, 2 the input is
// unreadable or invalid (the message says what and at which byte or member), 3 the file's root
// is not a GameData, 4 the output cannot be written.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// argv as main receives it: argv[1] is "save", argv[2] the command.
int RunSaveTool(int argc, char** argv);

// `args` are the words after "save".
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
