#include "frontend/web/local_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace vx::web {
namespace {

// clang-format off
EM_JS(void, define_item_bytes, (), {
  if (Module.vxItemBytes) return;
  // Looked up at each use: touching it at all throws where storage is switched off.
  const storage = function() { return localStorage; };
  const why = function(error) {
    if (error && (error.name === "QuotaExceededError" || error.code === 22))
      return "the browser's storage is full";
    return "the browser refused: " + (error && error.name ? error.name : String(error));
  };
  // Code units to bytes: pairs as four bytes, every other unit (a lone surrogate too) as UTF-8.
  const encode = function(text) {
    const bytes = [];
    for (let i = 0; i < text.length; ++i) {
      let unit = text.charCodeAt(i);
      const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
      if (unit >= 0xd800 && unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
        unit = 0x10000 + ((unit - 0xd800) << 10) + (next - 0xdc00);
        ++i;
      }
      if (unit < 0x80) {
        bytes.push(unit);
      } else if (unit < 0x800) {
        bytes.push(0xc0 | (unit >> 6), 0x80 | (unit & 63));
      } else if (unit < 0x10000) {
        bytes.push(0xe0 | (unit >> 12), 0x80 | ((unit >> 6) & 63), 0x80 | (unit & 63));
      } else {
        bytes.push(0xf0 | (unit >> 18), 0x80 | ((unit >> 12) & 63), 0x80 | ((unit >> 6) & 63),
                   0x80 | (unit & 63));
      }
    }
    return bytes;
  };
  // Bytes back to code units. The bytes come from encode (what another item held) or from the
  // game's own text, so a byte that starts no sequence is not expected; it stands for itself.
  const decode = function(bytes) {
    let out = "";
    for (let i = 0; i < bytes.length;) {
      const lead = bytes[i];
      const more = lead >= 0xf0 && lead <= 0xf4 ? 3 : lead >= 0xe0 && lead <= 0xef ? 2
                 : lead >= 0xc2 && lead <= 0xdf ? 1 : 0;
      let code = lead & (more == 3 ? 7 : more == 2 ? 15 : 31);
      let whole = more > 0 && i + more < bytes.length;
      for (let k = 1; whole && k <= more; ++k) {
        if ((bytes[i + k] & 0xc0) != 0x80) whole = false;
        else code = code * 64 + (bytes[i + k] & 63);
      }
      if (whole && (code < [ 0, 0x80, 0x800, 0x10000 ][more] || code > 0x10ffff)) whole = false;
      out += whole ? String.fromCodePoint(code) : String.fromCharCode(lead);
      i += whole ? more + 1 : 1;
    }
    return out;
  };
  Module.vxItemBytes = { storage : storage, why : why, encode : encode, decode : decode };
});

// The item's bytes and their count (at `size`), a null pointer when absent; or the reason it
// cannot be read, with the count set to -1. Either text is the caller's to free.
EM_JS(char*, read_item, (const char* name, int* size), {
  const io = Module.vxItemBytes;
  let bytes;
  try {
    const text = io.storage().getItem(UTF8ToString(name));
    if (text === null) {
      HEAP32[size >> 2] = 0;
      return 0;
    }
    bytes = io.encode(text);
  } catch (error) {
    HEAP32[size >> 2] = -1;
    return allocateUTF8(io.why(error));
  }
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAP32[size >> 2] = bytes.length;
  return out;
});

// Null when written, else the browser's reason (the caller's to free).
EM_JS(char*, write_item, (const char* name, const char* text, int length), {
  const io = Module.vxItemBytes;
  try {
    io.storage().setItem(UTF8ToString(name), io.decode(HEAPU8.subarray(text, text + length)));
    return 0;
  } catch (error) {
    return allocateUTF8(io.why(error));
  }
});

EM_JS(void, remove_item, (const char* name), {
  try {
    Module.vxItemBytes.storage().removeItem(UTF8ToString(name));
  } catch (error) {
  }
});
// clang-format on

std::string taken(char* text, std::size_t size) {
  std::string out(text, size);
  std::free(text);
  return out;
}

}  // namespace

ItemReading readItem(std::string_view name) {
  define_item_bytes();
  int size = 0;
  char* text = read_item(std::string(name).c_str(), &size);
  if (!text) return {};
  if (size < 0) return {std::nullopt, taken(text, std::string_view(text).size())};
  return {taken(text, static_cast<std::size_t>(size)), {}};
}

std::string writeItem(std::string_view name, std::string_view text) {
  define_item_bytes();
  char* refused = write_item(std::string(name).c_str(), text.data(), static_cast<int>(text.size()));
  return refused ? taken(refused, std::string_view(refused).size()) : std::string();
}

void removeItem(std::string_view name) {
  define_item_bytes();
  remove_item(std::string(name).c_str());
}

}  // namespace vx::web
