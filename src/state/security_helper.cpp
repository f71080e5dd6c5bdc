// AES-128-ECB with PKCS#7 around Base64 text through OpenSSL's EVP interface, and the digests.
#include "state/security_helper.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/secure_random.h"

namespace state {
namespace {

constexpr std::size_t kKeyBytes = 16;

std::string OpenSslError() {
  unsigned long code = ERR_get_error();
  if (code == 0) return "unknown OpenSSL error";
  char buf[256];
  ERR_error_string_n(code, buf, sizeof buf);
  ERR_clear_error();
  return buf;
}

// Reads one UTF-8 sequence at s[i]; returns the code point and advances i, or -1 when the bytes
// there are not well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
int32_t NextCodePoint(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len;
  int32_t cp;
  int32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return -1;
  }
  if (i + len > s.size()) return -1;
  for (int k = 1; k < len; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  i += len;
  return cp;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // Runs of ASCII, most of a save, eight bytes at a time.
    while (i + 8 <= s.size()) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, sizeof word);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i < s.size() && NextCodePoint(s, i) < 0) return false;
  }
  return true;
}

// The white space of the game's texts: ASCII blanks and the Unicode space characters (the
// ideographic space U+3000 turns up in Chinese input).
bool IsWhiteSpace(int32_t cp) {
  return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

bool IsBlank(const std::optional<std::string>& text) {
  if (!text) return true;
  std::string_view s = *text;
  for (std::size_t i = 0; i < s.size();) {
    int32_t cp = NextCodePoint(s, i);
    if (cp < 0 || !IsWhiteSpace(cp)) return false;
  }
  return true;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of AES-128-ECB with PKCS#7 padding over bytes; nullopt with *error set on failure.
std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view bytes,
                                     std::string* error) {
  if (key.size() != kKeyBytes) {
    *error = "cipher key must be 16 bytes of UTF-8, got " + std::to_string(key.size());
    return std::nullopt;
  }
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) {
    *error = "cannot create cipher context: " + OpenSslError();
    return std::nullopt;
  }
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) {
    *error = "cannot start cipher: " + OpenSslError();
    return std::nullopt;
  }
  // PKCS#7 is EVP's default padding; one extra block covers it.
  std::string out(bytes.size() + kKeyBytes, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int n1 = 0;
  int n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size())) != 1) {
    *error = "cipher failed: " + OpenSslError();
    return std::nullopt;
  }
  if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) {
    ERR_clear_error();
    *error = encrypt ? "cipher failed to finish" : "bad padding (wrong key or damaged text)";
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

// Deciphers whole blocks in their own buffer (a large save is deciphered without a second copy).
std::optional<std::string> DecipherInPlace(std::string_view key, std::string bytes, std::string* error) {
  if (key.size() != kKeyBytes) {
    *error = "cipher key must be 16 bytes of UTF-8, got " + std::to_string(key.size());
    return std::nullopt;
  }
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) {
    *error = "cannot create cipher context: " + OpenSslError();
    return std::nullopt;
  }
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr) != 1) {
    *error = "cannot start cipher: " + OpenSslError();
    return std::nullopt;
  }
  auto* b = reinterpret_cast<unsigned char*>(bytes.data());
  int n1 = 0;
  int n2 = 0;
  // The last block is held back by the update and written by the final step, behind the others.
  if (EVP_DecryptUpdate(ctx.get(), b, &n1, b, static_cast<int>(bytes.size())) != 1) {
    *error = "cipher failed: " + OpenSslError();
    return std::nullopt;
  }
  if (EVP_DecryptFinal_ex(ctx.get(), b + n1, &n2) != 1) {
    ERR_clear_error();
    *error = "bad padding (wrong key or damaged text)";
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(n1 + n2));
  return bytes;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string Hex(const unsigned char* bytes, unsigned len, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned i = 0; i < len; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 0x0F]);
  }
  return out;
}

using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Digest of data as hex; nullopt with *error set on failure.
std::optional<std::string> Digest(const EVP_MD* md, std::string_view data, bool upper,
                                  std::string* error) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) {
    *error = OpenSslError();
    return std::nullopt;
  }
  return Hex(out, len, upper);
}

}  // namespace

std::string SecurityHelper::EncodeBase64(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

namespace {

// Base64 without blanks: four characters to three bytes, by table (decoding is much of the time of
// reading a large save); '=' only as the last one or two characters.
std::optional<std::string> DecodePlainBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  static const std::array<std::int8_t, 256> kValues = [] {
    std::array<std::int8_t, 256> values{};
    for (int c = 0; c < 256; ++c)
      values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(Base64Value(static_cast<char>(c)));
    return values;
  }();
  const std::size_t chars = text.size() - pad;
  std::string out(chars * 6 / 8, '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  char* dst = out.data();
  std::size_t i = 0;
  for (; i + 4 <= chars; i += 4, dst += 3) {
    const int a = kValues[in[i]], b = kValues[in[i + 1]], c = kValues[in[i + 2]], d = kValues[in[i + 3]];
    if ((a | b | c | d) < 0) return std::nullopt;  // also a '=' before the end
    const auto group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
    dst[0] = static_cast<char>(group >> 16);
    dst[1] = static_cast<char>(group >> 8 & 0xFF);
    dst[2] = static_cast<char>(group & 0xFF);
  }
  // The last group of two or three characters before the padding.
  std::uint32_t acc = 0;
  int bits = 0;
  for (; i < chars; ++i) {
    const int v = kValues[in[i]];
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      *dst++ = static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return out;
}

}  // namespace

std::optional<std::string> SecurityHelper::DecodeBase64(std::string_view text) {
  if (auto bytes = DecodePlainBase64(text)) return bytes;
  // Blanks may stand anywhere (line breaks of other writers); the game writes none, so they are
  // looked for only when the text does not decode as it is.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  if (std::none_of(text.begin(), text.end(), blank)) return std::nullopt;
  std::string stripped;
  stripped.reserve(text.size());
  for (char c : text)
    if (!blank(c)) stripped.push_back(c);
  return DecodePlainBase64(stripped);
}

CipherResult SecurityHelper::AESEncrypt(const std::optional<std::string>& plain, std::string_view key) {
  if (IsBlank(plain)) return CipherResult::Ok("");
  std::string error;
  auto cipher = RunCipher(true, key, *plain, &error);
  if (!cipher) return CipherResult::Fail(std::move(error));
  return CipherResult::Ok(EncodeBase64(*cipher));
}

CipherResult SecurityHelper::AESDecrypt(const std::optional<std::string>& base64, std::string_view key) {
  if (IsBlank(base64)) return CipherResult::Ok("");
  auto bytes = DecodeBase64(*base64);
  if (!bytes) return CipherResult::Fail("not Base64 text");
  if (bytes->empty() || bytes->size() % kKeyBytes != 0)
    return CipherResult::Fail("cipher text is not whole 16-byte blocks");
  std::string error;
  auto plain = DecipherInPlace(key, std::move(*bytes), &error);
  if (!plain) return CipherResult::Fail(std::move(error));
  // A wrong key passes the padding check about once in 256 tries; the bytes are then almost never
  // UTF-8, so this refuses it instead of handing garbage to the JSON reader.
  if (!IsValidUtf8(*plain)) return CipherResult::Fail("deciphered bytes are not UTF-8 text (wrong key?)");
  return CipherResult::Ok(std::move(*plain));
}

std::string SecurityHelper::ToMD5(const std::optional<std::string>& text) {
  if (IsBlank(text)) return "";
  std::string error;
  auto hex = Digest(EVP_md5(), *text, false, &error);
  if (!hex) throw std::runtime_error("MD5 failed: " + error);
  return *hex;
}

std::string SecurityHelper::SHA1(std::string_view text) {
  std::string error;
  auto hex = Digest(EVP_sha1(), text, true, &error);
  if (!hex) throw std::runtime_error("SHA1加密出错：" + error);
  return *hex;
}

std::string SecurityHelper::GetMD5HashFromFile(std::istream& stream) {
  const std::string fail = "GetMD5HashFromFile() fail,error:";
  MdCtx ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
    throw std::runtime_error(fail + OpenSslError());
  std::array<char, 8192> buf;
  while (stream) {
    stream.read(buf.data(), buf.size());
    std::streamsize n = stream.gcount();
    if (n > 0 && EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<std::size_t>(n)) != 1)
      throw std::runtime_error(fail + OpenSslError());
  }
  if (stream.bad()) throw std::runtime_error(fail + "stream read error");
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  if (EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) throw std::runtime_error(fail + OpenSslError());
  return Hex(out, len, false);
}

std::string SecurityHelper::GeyRandomAESKey() {
  return platform::SecureRandomText(kKeyBytes, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

}  // namespace state
