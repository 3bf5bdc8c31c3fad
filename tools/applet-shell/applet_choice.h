// Which applet library the shell opens: one of the board's applets by name, from the build's library
// folder, or a library the user names by its path. Nothing else picks the file: a value that is neither a
// known name nor a path is refused, so no text can select a library by the platform's search rules.
#pragma once

#include <cstddef>
#include <string>

#include "tarv/applet_list.h"

namespace applet_shell {

// The board's applets, as their libraries are named (<Name>.so, <Name>.dll): the build's applet folders.
using tarv::kAppletNames;

// "  Brelmont, Cindara, ...,\n  ... and Pellucast": the names in lines of at most kNameListWidth
// characters, each indented by two blanks, without a newline at the end.
constexpr std::size_t kNameListWidth = 80;
std::string appletNameList();

// Why the library at `path` cannot be opened when nothing is there: its path once and, for an applet
// chosen by name, how to build it. Empty when the file exists (the loader then says what is wrong).
std::string missingLibraryText(const std::string& value, const std::string& path);

// The library `value` selects. A value with a folder separator or ending in a library suffix (.so, .dll,
// any case) is a path; one without a folder is taken in the current folder ("./<value>"). Any other value
// is an applet's name in any case, found as <Name><suffix> in `libraryFolder`. False for an unknown name,
// with the reason in `error`: a line, then the applets' names.
bool chooseApplet(const std::string& value, const std::string& libraryFolder, std::string& path,
                  std::string& error);

}  // namespace applet_shell
