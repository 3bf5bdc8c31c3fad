// Paths inside the build folder and the source folder, given relative to them and made absolute at run
// time: the test programs' path definitions name them this way (cmake/TestPaths.cmake), so that only one
// compile unit's text names the folders of a clone.
#pragma once

namespace tarv::test_support {

// "<build folder>/<relative>"; the text lives as long as the program.
const char* inBuild(const char* relative);
// "<source folder>/<relative>"; the text lives as long as the program.
const char* inSource(const char* relative);

}  // namespace tarv::test_support
