// write_resources RC ICO LOGO LOGO2X MANIFEST: writes the resource script RC
// (including the logo BMP files LOGO and LOGO2X and the manifest MANIFEST)
// and the icon file ICO, at build time.
#include <cstdio>
#include <fstream>

#include "win32/resource_script.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: write_resources RC ICO LOGO LOGO2X MANIFEST\n");
    return 2;
  }
  std::ofstream rc(argv[1], std::ios::binary), ico(argv[2], std::ios::binary);
  rc << parlomat::resourceScript(argv[3], argv[4], argv[2], argv[5]);
  ico << parlomat::iconFile();
  return rc && ico ? 0 : 1;
}
