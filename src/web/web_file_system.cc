// The file-system seam in a browser. Two trees: the library, read-only,
// known from the site's listing (library_listing.h) and each file fetched
// over HTTP when it is first read, then kept while the page is open; and
// the settings folder, kept in the browser's storage, a value per file,
// each write whole at once (so nothing is ever left half written); the
// program's data folder lies inside it.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "web/web_file_system.h"

#include "web/library_listing.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

constexpr char kSettingsRoot[] = "/settings";
// What lies below the settings folder is stored under its path there
// ("Zeror Parlomat/User Prefs"); the folder itself is "".

// The listing the page began to fetch while the program loaded, as a new
// block from malloc; null when it could not be had.
EM_ASYNC_JS(char*, webListingText, (size_t* size), {
  const bytes = await Module.parlomat.listing();
  const block = bytes ? parlomatBlock(bytes, 0) : 0;
  if (block) HEAPU32[size >> 2] = bytes.length;
  return block;
});

// A library file as a new block from malloc of `size` bytes and `slack`
// zero bytes after them. `outcome`: 0 read, 1 not there, 2 not as listed
// (another length) or not fetched. The first form answers only from what
// the page keeps (-1: not kept yet), the second fetches.
EM_JS(uint8_t*, webKeptFile, (const char* address, double size, size_t slack, int* outcome), {
  return parlomatFileBlock(Module.parlomat.keptFile(UTF8ToString(address)), size, slack, outcome);
});
EM_ASYNC_JS(uint8_t*, webFetchedFile, (const char* address, double size, size_t slack, int* outcome), {
  const bytes = await Module.parlomat.fetchFile(UTF8ToString(address));
  return parlomatFileBlock(bytes, size, slack, outcome);
});

// The settings in the browser's storage, by key: a value as a new block
// from malloc (null: none), a write (1: stored), a removal (1: removed),
// and the keys that begin with a prefix, each followed by a zero byte.
EM_JS(uint8_t*, webStoredValue, (const char* key, size_t* size), {
  const value = Module.parlomat.storedValue(UTF8ToString(key));
  const block = value ? parlomatBlock(value, 0) : 0;
  if (block) HEAPU32[size >> 2] = value.length;
  return block;
});
EM_JS(int, webStore, (const char* key, const uint8_t* bytes, size_t size), {
  return Module.parlomat.store(UTF8ToString(key), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, webRemoveStored, (const char* key), {
  return Module.parlomat.removeStored(UTF8ToString(key));
});
EM_JS(char*, webStoredKeys, (const char* prefix, size_t* size), {
  const keys = Module.parlomat.storedKeys(UTF8ToString(prefix));
  if (keys.length === 0) return 0;
  const nul = String.fromCharCode(0);
  const all = keys.join(nul) + nul;
  const block = parlomatText(all);
  if (block) HEAPU32[size >> 2] = lengthBytesUTF8(all);
  return block;
});

// The listing, fetched and read at the first look into the library; null
// when the site has none or a damaged one.
const LibraryListing* library() {
  static bool asked = false;
  static std::optional<LibraryListing> listing;
  if (!asked) {
    asked = true;
    size_t size = 0;
    if (char* text = webListingText(&size)) {
      listing = parseLibraryListing(std::string_view(text, size));
      free(text);
    }
  }
  return listing ? &*listing : nullptr;
}

// Where a path leads: the settings (key set), the library (entry set), or
// nowhere.
struct Place {
  std::optional<std::string> key;
  const ListedEntry* entry = nullptr;
};

Place placeOf(const fs::path& path) {
  std::string text = utf8Of(path);
  std::string_view root(kSettingsRoot);
  if (text.compare(0, root.size(), root) == 0 && (text.size() == root.size() || text[root.size()] == '/')) {
    std::optional<std::string> below = libraryPath(std::string_view(text).substr(root.size() + (text.size() > root.size())));
    if (below) return {*below, nullptr};
    return {};
  }
  std::optional<std::string> inLibrary = libraryPath(text);
  const LibraryListing* listing = inLibrary ? library() : nullptr;
  if (listing == nullptr) return {};
  auto found = listing->find(*inLibrary);
  return {std::nullopt, found != listing->end() ? &found->second : nullptr};
}

std::vector<std::string> storedKeys(const std::string& prefix) {
  std::vector<std::string> keys;
  size_t size = 0;
  char* all = webStoredKeys(prefix.c_str(), &size);
  if (all == nullptr) return keys;
  for (size_t at = 0; at < size;) {
    keys.emplace_back(all + at);
    at += keys.back().size() + 1;
  }
  free(all);
  return keys;
}

// A settings "folder" is the settings folder itself, or the name of what is
// stored below it.
bool storedFolder(const std::string& key) { return key.empty() || !storedKeys(key + "/").empty(); }

Status readLibraryFile(const ListedEntry& entry, uint64_t maxBytes, size_t slack, uint8_t** block,
                       uint64_t* size) {
  if (entry.folder) return Status::NotRegularFile;
  if (entry.size > maxBytes) return Status::TooLarge;
  int outcome = -1;
  uint8_t* bytes = webKeptFile(entry.address.c_str(), double(entry.size), slack, &outcome);
  if (outcome < 0) bytes = webFetchedFile(entry.address.c_str(), double(entry.size), slack, &outcome);
  if (outcome != 0) return outcome == 1 ? Status::NotFound : Status::ReadFailed;
  *block = bytes;
  *size = entry.size;
  return Status::Ok;
}

Status readStored(const std::string& key, uint64_t maxBytes, size_t slack, uint8_t** block,
                  uint64_t* size) {
  size_t length = 0;
  uint8_t* value = webStoredValue(key.c_str(), &length);
  if (value == nullptr) return storedFolder(key) ? Status::NotRegularFile : Status::NotFound;
  if (length > maxBytes) {
    free(value);
    return Status::TooLarge;
  }
  auto* bytes = static_cast<uint8_t*>(realloc(value, length + slack));
  if (bytes == nullptr) {
    free(value);
    return Status::ReadFailed;
  }
  memset(bytes + length, 0, slack);
  *block = bytes;
  *size = length;
  return Status::Ok;
}

}  // namespace

Status WebFileSystem::listFolder(const fs::path& folder, ListDetail detail, std::vector<FolderEntry>& entries) {
  entries.clear();
  Place place = placeOf(folder);
  if (place.key) {
    // A name below the folder is an entry: a file, or the folder it is in.
    std::string prefix = place.key->empty() ? "" : *place.key + "/";
    for (const std::string& key : storedKeys(prefix)) {
      std::string rest = key.substr(prefix.size());
      size_t slash = rest.find('/');
      std::string name = rest.substr(0, slash);
      bool listed = false;
      for (const FolderEntry& entry : entries) listed = listed || utf8Of(entry.name) == name;
      if (listed) continue;
      EntryKind kind = slash == std::string::npos ? EntryKind::File : EntryKind::Folder;
      entries.push_back({pathOfUtf8(name), detail == ListDetail::NamesOnly ? EntryKind::Other : kind, 0});
    }
    return entries.empty() && !storedFolder(*place.key) ? Status::NotFound : Status::Ok;
  }
  if (place.entry == nullptr || !place.entry->folder) return Status::NotFound;
  const LibraryListing& listing = *library();
  std::string base = utf8Of(folder);
  std::optional<std::string> path = libraryPath(base);
  for (const std::string& name : place.entry->children) {
    const ListedEntry& child = listing.at(path->empty() ? name : *path + "/" + name);
    FolderEntry entry{pathOfUtf8(name), EntryKind::Other, 0};
    if (detail == ListDetail::KindsAndSizes) {
      entry.kind = child.folder ? EntryKind::Folder : EntryKind::File;
      entry.size = child.folder ? 0 : child.size;
    }
    entries.push_back(std::move(entry));
  }
  return Status::Ok;
}

bool WebFileSystem::pathExists(const fs::path& path) {
  Place place = placeOf(path);
  if (place.key) {
    size_t size = 0;
    if (uint8_t* value = webStoredValue(place.key->c_str(), &size)) {
      free(value);
      return true;
    }
    return storedFolder(*place.key);
  }
  return place.entry != nullptr;
}

Status WebFileSystem::readFileIntoBlock(const fs::path& path, uint64_t maxBytes, size_t slack, uint8_t** block,
                                        uint64_t* size) {
  *block = nullptr;
  *size = 0;
  Place place = placeOf(path);
  if (place.key) return readStored(*place.key, maxBytes, slack, block, size);
  if (place.entry == nullptr) return Status::NotFound;
  return readLibraryFile(*place.entry, maxBytes, slack, block, size);
}

Status WebFileSystem::readFile(const fs::path& path, uint64_t maxBytes, std::string& bytes) {
  bytes.clear();
  uint8_t* block = nullptr;
  uint64_t size = 0;
  Status status = readFileIntoBlock(path, maxBytes, 0, &block, &size);
  if (!ok(status)) return status;
  bytes.assign(reinterpret_cast<const char*>(block), size_t(size));
  free(block);
  return Status::Ok;
}

Status WebFileSystem::readFileStart(const fs::path& path, uint64_t count, std::string& bytes) {
  // Files here come whole: the start is cut from them.
  Status status = readFile(path, UINT64_MAX, bytes);
  if (ok(status) && bytes.size() > count) bytes.resize(size_t(count));
  return status;
}

Status WebFileSystem::probeFile(const fs::path& path) {
  Place place = placeOf(path);
  if (place.key) {
    size_t size = 0;
    uint8_t* value = webStoredValue(place.key->c_str(), &size);
    free(value);
    if (value != nullptr) return Status::Ok;
    return storedFolder(*place.key) ? Status::NotRegularFile : Status::NotFound;
  }
  if (place.entry == nullptr) return Status::NotFound;
  return place.entry->folder ? Status::NotRegularFile : Status::Ok;
}

Status WebFileSystem::writeFileDurably(const fs::path& path, std::string_view bytes) {
  Place place = placeOf(path);
  if (!place.key) return Status::WriteFailed;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  return webStore(place.key->c_str(), data, bytes.size()) != 0 ? Status::Ok : Status::WriteFailed;
}

Status WebFileSystem::appendFileDurably(const fs::path& path, std::string_view bytes) {
  // The storage keeps whole values: the file is written again, longer.
  Place place = placeOf(path);
  if (!place.key) return Status::WriteFailed;
  size_t size = 0;
  uint8_t* value = webStoredValue(place.key->c_str(), &size);
  if (value == nullptr) return storedFolder(*place.key) ? Status::NotRegularFile : Status::NotFound;
  std::string longer(reinterpret_cast<const char*>(value), size);
  free(value);
  longer.append(bytes);
  const auto* data = reinterpret_cast<const uint8_t*>(longer.data());
  return webStore(place.key->c_str(), data, longer.size()) != 0 ? Status::Ok : Status::WriteFailed;
}

// A page runs alone as far as its storage can tell: nothing is ever left
// half written there for another to clear.
bool WebFileSystem::processRuns(unsigned long) { return true; }

bool WebFileSystem::removeFile(const fs::path& path) {
  Place place = placeOf(path);
  return place.key && webRemoveStored(place.key->c_str()) != 0;
}

Status WebFileSystem::makeFolders(const fs::path& folder, FolderAccess) {
  // Folders of the storage are the names of what is stored below them.
  return placeOf(folder).key ? Status::Ok : Status::WriteFailed;
}

std::optional<fs::path> WebFileSystem::userConfigFolder() { return fs::path(kSettingsRoot); }

std::optional<fs::path> WebFileSystem::userDataFolder() { return fs::path(kSettingsRoot) / "zeror-parlomat"; }

}  // namespace parlomat
