/*
 * Encodes a caller's integer, real or macro text as a marker byte, a kind byte and little-endian
 * value bytes, and decodes such a reference back out of a macro text. MacroRef and MacroRefMacro
 * build the bytes that ReadMacroRef consumes. Byte order comes from shifting, not from the host's
 * memory layout.
 */
#include "art/macro_ref.h"

#include <cstring>
#include <cstring>
#include <string>

#include "art/graphics.h"

namespace qv {

namespace {

// Writes the low `bytes` bytes of value, lowest first; e.g. 0x1234 with bytes 2 appends 0x34 then
// 0x12.
void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Byte i lands in bits 8i to 8i+7; the unsigned char cast stops bytes above 0x7F from
// sign-extending into higher bits.
std::uint64_t ReadLittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return value;
}

std::string Header(char kind) { return {kMacroRefMarker, kind}; }

}  // namespace

std::string MacroRef(std::int16_t value) {
  std::string out = Header(kMacroRefInteger);
  // The cast keeps the two's-complement bits: -1 becomes 0xFFFF and is written as FF FF.
  AppendLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  return out;
}

std::string MacroRef(double value) {
  std::string out = Header(kMacroRefReal);
  std::uint64_t bits = 0;  // memcpy rather than bit_cast: the browser build's library lacks it
  std::memcpy(&bits, &value, sizeof bits);
  AppendLittleEndian(out, bits, 8);
  return out;
}

std::string MacroRefMacro(std::string_view macro) {
  std::string out = Header(kMacroRefText);
  // The length prefix lets the reader find the end of a text that may itself contain any byte, the
  // marker included.
  AppendLittleEndian(out, macro.size(), 4);
  out.append(macro);
  return out;
}

bool ReadMacroRef(std::string_view text, std::size_t& pos, MacroRefValue& value) {
  // pos is written only on the success paths, so every false return leaves it unchanged.
  if (pos + 2 > text.size() || text[pos] != kMacroRefMarker) return false;
  const char kind = text[pos + 1];
  const std::size_t body = pos + 2;
  const std::size_t left = text.size() - body;
  switch (kind) {
    case kMacroRefInteger:
      if (left < 2) return false;
      // Reverses MacroRef: FF FF reads as 0xFFFF, then converts back to -1.
      value = static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadLittleEndian(text.substr(body, 2))));
      pos = body + 2;
      return true;
    case kMacroRefReal:
      if (left < 8) return false;
    {
      const std::uint64_t bits = ReadLittleEndian(text.substr(body, 8));
      double real = 0;
      std::memcpy(&real, &bits, sizeof real);
      value = real;
    }
      pos = body + 8;
      return true;
    case kMacroRefText: {
      if (left < 4) return false;
      const std::uint64_t length = ReadLittleEndian(text.substr(body, 4));
      // Compared against left - 4 rather than added to body, so a large length cannot wrap the
      // sum; the check above keeps left - 4 from underflowing.
      if (length > left - 4) return false;
      // The view points into `text`, so it is valid only while that macro text lives.
      value = text.substr(body + 4, static_cast<std::size_t>(length));
      pos = body + 4 + static_cast<std::size_t>(length);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace qv
