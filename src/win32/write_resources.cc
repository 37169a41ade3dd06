// write_resources RC ICO LOGO: writes the resource script RC (including the
// logo BMP file LOGO) and the icon file ICO, at build time.
#include <cstdio>
#include <fstream>

#include "win32/resource_script.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: write_resources RC ICO LOGO\n");
    return 2;
  }
  std::ofstream rc(argv[1], std::ios::binary), ico(argv[2], std::ios::binary);
  rc << parlomat::resourceScript(argv[3], argv[2]);
  ico << parlomat::iconFile();
  return rc && ico ? 0 : 1;
}
