// Prints the value of one key of its own version block: version_probe <index>. Prints
// "(unchanged)" when the value could not be read.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/version_block.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::string value = "(unchanged)";
  shell::ReadVersionString(value, std::atoi(argv[1]));
  std::printf("%s\n", value.c_str());
  return 0;
}
