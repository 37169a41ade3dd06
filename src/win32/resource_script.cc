#include "win32/resource_script.h"

#include <cstdio>

#include "logic/resources/dialog_templates.h"
#include "logic/resources/pictures.h"
#include "logic/resources/string_table.h"
#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

constexpr size_t kBmpFileHeader = 14, kBmpInfoHeader = 40;

std::string hex(uint32_t value) {
  char text[16];
  snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

// A string literal for the resource compiler (code page 1252).
std::string quoted(const char* text) {
  std::string out = "\"";
  for (const char* c = text; *c != 0; ++c) out += *c == '"' ? std::string("\"\"") : std::string(1, *c);
  return out + "\"";
}

const char* className(ControlClass c) {
  switch (c) {
    case ControlClass::Button: return "BUTTON";
    case ControlClass::Edit: return "EDIT";
    case ControlClass::Static: return "STATIC";
    case ControlClass::ComboBox: return "COMBOBOX";
  }
  return "STATIC";
}

// The system's sort order is not the program's name order: the back-end
// inserts each row at its computed place instead.
uint32_t systemStyle(const ControlTemplate& c) {
  return c.controlClass == ControlClass::ComboBox ? c.style & ~kCbsSort : c.style;
}

std::string dialogScript(const DialogTemplate& d) {
  std::string rc = std::to_string(d.id) + " DIALOGEX 0, 0, " + std::to_string(d.width) + ", " +
                   std::to_string(d.height) + "\n";
  rc += "STYLE " + hex(d.style) + "\nCAPTION " + quoted(d.title) + "\nFONT " +
        std::to_string(d.pointSize) + ", " + quoted(d.fontName) + "\nBEGIN\n";
  for (size_t i = 0; i < d.numControls; ++i) {
    const ControlTemplate& c = d.controls[i];
    // The compiler adds WS_VISIBLE and WS_TABSTOP unless told NOT to: the
    // template's bits are given whole.
    rc += "  CONTROL " + quoted(c.text) + ", " + std::to_string(c.id) + ", \"" +
          className(c.controlClass) + "\", NOT " + hex(kWsVisible | kWsTabStop) + " | " +
          hex(systemStyle(c)) + ", " + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
          std::to_string(c.width) + ", " + std::to_string(c.height) + ", " + hex(c.exStyle) + "\n";
  }
  return rc + "END\n\n";
}

std::string stringTable() {
  std::string rc = "STRINGTABLE\nBEGIN\n";
  char label[256];
  for (int id = kFirstFeatureLabelID; id <= kLastFeatureLabelID; ++id) {
    loadString(id, label, sizeof label);
    rc += "  " + std::to_string(id) + ", " + quoted(label) + "\n";
  }
  return rc + "END\n\n";
}

std::string versionBlock() {
  std::string commas = kParlomatVersion;
  for (size_t at; (at = commas.find('.')) != std::string::npos;) commas.replace(at, 1, ", ");
  std::string numbers = commas;
  for (size_t at; (at = numbers.find(' ')) != std::string::npos;) numbers.erase(at, 1);
  std::string rc = "1 VERSIONINFO\nFILEVERSION " + numbers + "\nPRODUCTVERSION " + numbers +
                   "\nFILEFLAGSMASK 0x3F\nFILEFLAGS 0x0\nFILEOS 0x4\nFILETYPE 0x1\nFILESUBTYPE 0x0\n"
                   "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904b0\"\n    BEGIN\n";
  const std::pair<const char*, std::string> entries[] = {
      {"Comments", ""}, {"CompanyName", ""}, {"FileDescription", "Zeror Parlomat"},
      {"FileVersion", commas}, {"InternalName", "Parlomat"}, {"LegalTrademarks", ""},
      {"OriginalFilename", "Parlomat.EXE"}, {"PrivateBuild", ""},
      {"ProductName", "Zeror Parlomat"}, {"ProductVersion", commas}, {"SpecialBuild", ""}};
  for (const auto& [key, value] : entries)
    rc += "      VALUE " + quoted(key) + ", " + quoted(value.c_str()) + "\n";
  return rc + "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1200\n"
              "  END\nEND\n";
}

}  // namespace

std::string resourceScript(const std::string& logoPath, const std::string& logo2xPath,
                           const std::string& iconPath, const std::string& manifestPath) {
  std::string rc = "#pragma code_page(1252)\nLANGUAGE 0x09, 0x01\n\n";
  // The program's manifest (resource type 24, id 1): it lays out at each
  // monitor's density itself.
  rc += "1 24 " + quoted(manifestPath.c_str()) + "\n";
  rc += "IDI_APPWINICON ICON " + quoted(iconPath.c_str()) + "\n";
  rc += "IDB_LOGO BITMAP " + quoted(logoPath.c_str()) + "\n";
  // The same logo at twice the pixels, shrunk from for dense screens.
  rc += "IDB_LOGO_2X BITMAP " + quoted(logo2xPath.c_str()) + "\n\n";
  for (int16_t id : {kMainDialogID, kOptionsDialogID, kLearnerDialogID, kPracticeDialogID})
    rc += dialogScript(*findDialogTemplate(id));
  return rc + stringTable() + versionBlock();
}

std::string iconFile() {
  // The BMP's own information header and pixels, the height doubled for the
  // transparency mask that follows (all clear: the picture is square and whole).
  const unsigned char* info = kIconBmp + kBmpFileHeader;
  int32_t width = int32_t(getLittleEndian32(info + 4));
  int32_t height = int32_t(getLittleEndian32(info + 8));
  size_t pixels = kIconBmp_size - kBmpFileHeader - kBmpInfoHeader;
  size_t maskRow = size_t((width + 31) / 32 * 4);
  std::string image(reinterpret_cast<const char*>(info), kBmpInfoHeader + pixels);
  putLittleEndian32(uint32_t(height * 2), reinterpret_cast<unsigned char*>(&image[8]));
  putLittleEndian32(0, reinterpret_cast<unsigned char*>(&image[20]));
  image.append(maskRow * size_t(height), '\0');

  std::string ico(6 + 16, '\0');
  auto* at = reinterpret_cast<unsigned char*>(ico.data());
  putLittleEndian16(1, at + 2);  // an icon
  putLittleEndian16(1, at + 4);  // one image
  at[6] = static_cast<unsigned char>(width);
  at[7] = static_cast<unsigned char>(height);
  putLittleEndian16(1, at + 10);                                 // planes
  putLittleEndian16(getLittleEndian16(info + 14), at + 12);      // bits per pixel
  putLittleEndian32(uint32_t(image.size()), at + 14);
  putLittleEndian32(uint32_t(ico.size()), at + 18);
  return ico + image;
}

}  // namespace parlomat
