// Bytes and text from the page into the program's memory, for the calls of
// web_platform.cc and web_file_system.cc (this runs in the program's scope).

// A new block holding `bytes` and then `slack` zero bytes (and one more), or 0.
function parlomatBlock(bytes, slack) {
  const block = _malloc(bytes.length + slack + 1);
  if (!block) return 0;
  HEAPU8.set(bytes, block);
  HEAPU8.fill(0, block + bytes.length, block + bytes.length + slack + 1);
  return block;
}

// `text` as a new block of UTF-8 with a zero byte after it, or 0.
function parlomatText(text) {
  const size = lengthBytesUTF8(text) + 1;
  const block = _malloc(size);
  if (block) stringToUTF8(text, block, size);
  return block;
}

// A library file as the file system takes it: `outcome` gets 0 (the block
// holds the file), 1 (no such file on the site), 2 (not as listed, or not
// fetched) or -1 (not kept yet).
function parlomatFileBlock(bytes, size, slack, outcome) {
  let result = 0;
  if (bytes === undefined) result = -1;
  else if (bytes === null) result = 1;
  else if (bytes === false || bytes.length !== size) result = 2;
  const block = result === 0 ? parlomatBlock(bytes, slack) : 0;
  HEAP32[outcome >> 2] = result === 0 && !block ? 2 : result;
  return block;
}
