/*
 * Reads the input as a resource check's answer, decrypted first if the leading byte is odd and
 * plain otherwise.
 */
#include "net/ResourceCheck.h"
#include "net/wire/CEncryptor.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    if (input.empty()) return;
    const std::string_view text = AsText(input.subspan(1));
    CResultResourceServer result;
    ResourceCheck::ReadAnswer(input[0] % 2 ? CEncryptor::Decrypt("abcdefghijklmno!", text) : std::string(text), result);
}
