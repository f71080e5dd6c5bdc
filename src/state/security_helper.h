// The game's cipher (AES-128-ECB, PKCS#7, Base64 text) and the small digest helpers beside it.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace state {

// Outcome of a cipher call: the text, or the reason there is none. Blank input is not an error:
// it gives the empty text, as the save file and the server client expect.
struct CipherResult {
  std::optional<std::string> text;
  std::string error;

  bool ok() const { return text.has_value(); }
  static CipherResult Ok(std::string t) { return {std::move(t), {}}; }
  static CipherResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

class SecurityHelper {
 public:
  // Base64 (standard alphabet, padded, one line) of AES-128-ECB with PKCS#7 padding of the UTF-8
  // bytes of plain; the key is the UTF-8 bytes of a 16-character text and must be 16 bytes long.
  // Absent, empty or white-space plain text gives "".
  static CipherResult AESEncrypt(const std::optional<std::string>& plain, std::string_view key);
  // The reverse. Refuses text that is not Base64, cipher text that is not whole blocks, bad padding
  // (the usual sign of a wrong key) and deciphered bytes that are not UTF-8.
  static CipherResult AESDecrypt(const std::optional<std::string>& base64, std::string_view key);

  // 32 lower-case hex digits of the MD5 of the UTF-8 bytes; "" for absent, empty or white space.
  static std::string ToMD5(const std::optional<std::string>& text);
  // 40 upper-case hex digits of the SHA-1 of the UTF-8 bytes (the only encoding the game uses).
  // Throws std::runtime_error "SHA1加密出错：" + cause when the digest cannot be made.
  static std::string SHA1(std::string_view text);
  // 32 lower-case hex digits of the MD5 of the stream's remaining bytes.
  // Throws std::runtime_error "GetMD5HashFromFile() fail,error:" + cause on a read or digest failure.
  static std::string GetMD5HashFromFile(std::istream& stream);
  // 16 random digits and upper-case letters, from the system's secure source (a key must not come
  // from the game's seeded generator, and drawing from it would shift every later game draw).
  static std::string GeyRandomAESKey();

  // Strict standard Base64 with padding; white space between the characters is skipped.
  static std::string EncodeBase64(std::string_view bytes);
  static std::optional<std::string> DecodeBase64(std::string_view text);
};

}  // namespace state
