/*
 * Derives a shared key from a sound public key damaged by the input.
 */
#include "net/wire/CDiffieHellman.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz(ByteView input) {
    static CDiffieHellman key(256);
    static const Bytes sound = CDiffieHellman(256).PublicKey();
    key.DeriveSharedKey(Damage(sound, input));
}
