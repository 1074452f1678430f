/*
 * Agrees on a key with a peer by Diffie-Hellman. Construction picks a group and draws one random
 * secret, which serves for the object's whole life. `PublicKey` raises the generator to that
 * secret and wraps the result in DER; `DeriveSharedKey` unwraps the peer's key, insists on the
 * same group, and raises the peer's value to the same secret, so both sides reach the same number.
 * The leading bytes of that number become the shared key. `Require` turns failed library calls and
 * malformed keys into `NetError`.
 */
#include "net/wire/CDiffieHellman.h"

#include <fmt/format.h>
#include <openssl/asn1.h>
#include <openssl/bn.h>
#include <openssl/err.h>

#include "net/NetError.h"
#include "net/TextEncoding.h"

// OpenSSL's key interface refuses a group as small as 256 bits, so this works on its big numbers and DER calls.

namespace {

// Each P is a safe prime, and its G generates the subgroup of order (P - 1) / 2. Client and server must agree on them.
constexpr const char* P_1024 =
    "D35F54A8EAE54C1D74B97D83A993117B2DA51866B92568E47F5C49E2FF43BB30"
    "F2BD983DA5E788FE65CCCA00600B6B96F7E7A717292056604D802EE37B6B3D54"
    "5B29D4D359E04437285ACB745F789EB08B5E7868244ECA131794AFB66232F6D8"
    "A0679F24BDD796D0DC51A245E070245D733DD503FD6DA5934B598193299547EB";
constexpr const char* G_1024 =
    "636FFDBB2508110F35CFDEBAC025B7FD1FFF1DDB1068292EE2A5D97187E17C11"
    "CB95FBA22705547D30C9D1D26F866E62C0457A2CAB25FAD929E1FCBD97F659CA"
    "CBC81970033AD0EBEE931BDB94FD71D4D6791C38D607C2383F6E38F3976DF12C"
    "D9EB6690E9CC4858BE93E5885D6D17475D69416D0BBC5762E6D6D53AB543D019";
constexpr const char* P_512 =
    "D110C47736A11120F0B95BC7E585AFF2BF1325D1799859CA1A9B34E34DB4BD75"
    "D55E82B7F44027E44398C84E62934D0A23FEF0AC9AD74FBF3E00E30B7A945BB7";
constexpr const char* G_512 =
    "AA524A81B2398286CA356005C8CB9FF57924FAF08A860C47CDDEED526A52760D"
    "E06B90129126F37DF65DE1A689AE73A3B11B8C5FB34FF13FF994DED9B462C5EA";
constexpr const char* P_256 = "DBE7421C2559A19A16AC93E158BBFA2DF8AC5DC7E5CDDBE157EFBCEFA72F404B";
constexpr const char* G_256 = "6142E0A2B50276F8FAB3A4E55A220A4CD8704BCA9BB7C6576B4BBCCD927D1B64";

/// The object identifier 1.2.840.113549.1.3.1: Diffie-Hellman key agreement by PKCS #3.
constexpr uint8_t kKeyAgreement[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x03, 0x01};

// Wipes the digits before freeing them, since some of these numbers are secrets.
struct FreeNumber {
    void operator()(BIGNUM* number) const { BN_clear_free(number); }
};
using Number = std::unique_ptr<BIGNUM, FreeNumber>;

// Clearing the thread's OpenSSL error queue keeps this failure from turning up as the reason for a
// later, unrelated one.
void Require(bool condition, const char* failure = "The big-number library failed") {
    if (condition) return;
    ERR_clear_error();
    throw NetError(failure);
}

// Takes ownership of a fresh number; null, which is how OpenSSL reports a failed allocation,
// throws.
Number Own(BIGNUM* number) {
    Require(number != nullptr);
    return Number(number);
}

// Given a null pointer, BN_hex2bn allocates the number itself. If it fails the pointer stays null
// and `Own` throws.
Number FromHex(const char* digits) {
    BIGNUM* number = nullptr;
    BN_hex2bn(&number, digits);
    return Own(number);
}

// Computes base^exponent mod modulus. The exponent is the secret, hence the constant-time variant,
// whose Montgomery arithmetic needs an odd modulus; the primes here are odd.
Number Power(const Number& base, const Number& exponent, const Number& modulus) {
    const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    Number result = Own(BN_new());
    Require(context &&
            BN_mod_exp_mont_consttime(result.get(), base.get(), exponent.get(), modulus.get(), context.get(), nullptr));
    return result;
}

// Pads with zeros in front up to `size`, which must hold the whole number. Both callers work it
// out from the number's own length.
Bytes BigEndian(const Number& number, int size) {
    Bytes bytes(size);
    BN_bn2binpad(number.get(), bytes.data(), size);
    return bytes;
}

// Builds one element: tag, length, then the parts joined together. The parts are only views, so
// temporaries passed in must last until the call returns, as they do within a single expression.
Bytes Der(int tag, std::initializer_list<ByteView> parts) {
    Bytes content;
    for (const ByteView part : parts) content.insert(content.end(), part.begin(), part.end());
    const int constructed = tag == V_ASN1_SEQUENCE;
    const int size = static_cast<int>(content.size());
    Bytes element(ASN1_object_size(constructed, size, tag));
    uint8_t* next = element.data();
    // This writes the tag and length and moves `next` to where the content starts.
    ASN1_put_object(&next, constructed, size, tag, V_ASN1_UNIVERSAL);
    std::copy(content.begin(), content.end(), next);
    return element;
}

/// One bit more than the number has, so that it reads as positive.
Bytes DerInteger(const Number& number) {
    // A 256-bit number takes 256 / 8 + 1 = 33 bytes, the first of them zero; a 255-bit one takes
    // 32, whose top bit is already clear.
    return Der(V_ASN1_INTEGER, {BigEndian(number, BN_num_bits(number.get()) / 8 + 1)});
}

/// Takes the element at the front of `input` and gives its content.
ByteView TakeDer(ByteView& input, int tag) {
    const uint8_t* content = input.data();
    long size = 0;
    int foundTag = 0;
    int foundClass = 0;
    // On success `content` has moved past the header. The result has 0x80 set on an error,
    // including a length that runs past the input, and 0x01 for an indefinite length, so the exact
    // comparison below refuses both.
    const int form = ASN1_get_object(&content, &size, &foundTag, &foundClass, std::ssize(input));
    Require(
        form == (tag == V_ASN1_SEQUENCE ? V_ASN1_CONSTRUCTED : 0) && foundTag == tag && foundClass == V_ASN1_UNIVERSAL,
        "The key is not in DER form");
    // Skips header and content together: for 02 01 05 that is 2 + 1 bytes.
    input = input.subspan(content - input.data() + size);
    return {content, static_cast<size_t>(size)};
}

Number TakeDerInteger(ByteView& input) {
    const ByteView digits = TakeDer(input, V_ASN1_INTEGER);
    // A set top bit would make the integer negative in DER, while BN_bin2bn would read it as a
    // large positive number.
    Require(!digits.empty() && digits[0] < 0x80, "A number of the key is not positive");
    return Own(BN_bin2bn(digits.data(), static_cast<int>(digits.size()), nullptr));
}

// A value outside the enumeration gives 0, which the `CDiffieHellman` constructor rejects.
int BitsOf(ECryptographicKeySize keySize) {
    switch (keySize) {
        case ECryptographicKeySize::KS1024: return 1024;
        case ECryptographicKeySize::KS512: return 512;
        case ECryptographicKeySize::KS256: return 256;
    }
    return 0;
}

}  // namespace

// The group, the secret drawn for it, and the number of bytes to keep of the agreed value.
struct CDiffieHellman::KeyPair {
    // With the 1024-bit prime the secret has exactly 1022 bits, while the subgroup's order has
    // 1023.
    KeyPair(const char* primeDigits, const char* generatorDigits, size_t sharedKeySize)
        : prime(FromHex(primeDigits)), generator(FromHex(generatorDigits)), sharedKeySize(sharedKeySize) {
        // Two bits short of the prime keeps it below the subgroup's order, and the top bit keeps it from being small.
        Require(BN_priv_rand(secret.get(), BN_num_bits(prime.get()) - 2, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));
    }

    // Walks down the structure that `PublicKey` builds: each `TakeDer` narrows a view to one
    // element's content and moves the outer view past it. Anything in the group after the
    // generator, where PKCS #3 allows an optional length, is left unread.
    Number ReadPeerValue(ByteView der) const {
        ByteView info = TakeDer(der, V_ASN1_SEQUENCE);
        ByteView algorithm = TakeDer(info, V_ASN1_SEQUENCE);
        Require(AsText(TakeDer(algorithm, V_ASN1_OBJECT)) == AsText(kKeyAgreement), "The key is of another algorithm");
        ByteView group = TakeDer(algorithm, V_ASN1_SEQUENCE);
        // Values from different groups would never lead to the same key, so both parameters must
        // match ours.
        Require(BN_cmp(TakeDerInteger(group).get(), prime.get()) == 0, "The key is of another group");
        Require(BN_cmp(TakeDerInteger(group).get(), generator.get()) == 0, "The key is of another group");

        ByteView bits = TakeDer(info, V_ASN1_BIT_STRING);
        // The first byte of a bit string counts the unused bits at its end; a whole DER integer
        // leaves none.
        Require(!bits.empty() && bits[0] == 0, "The key is not in DER form");
        bits = bits.subspan(1);
        Number value = TakeDerInteger(bits);
        // Accepts 2 to P - 2. Powers of 0, 1 and P - 1 can only be 0, 1 or P - 1, so the agreed
        // value would hardly depend on the secret.
        const Number minusOne = Own(BN_dup(prime.get()));
        Require(BN_sub_word(minusOne.get(), 1));
        Require(BN_cmp(value.get(), BN_value_one()) > 0 && BN_cmp(value.get(), minusOne.get()) < 0, "The key is weak");
        return value;
    }

    Number prime;
    Number generator;
    Number secret = Own(BN_new());
    size_t sharedKeySize;
};

// The last argument is the shared key's length in bytes: 24 selects AES-192 in `CEncryptor`, and
// 32 selects AES-256.
CDiffieHellman::CDiffieHellman(int keySize) {
    switch (keySize) {
        case 256: m_keyPair = std::make_unique<KeyPair>(P_256, G_256, 24); break;
        case 512: m_keyPair = std::make_unique<KeyPair>(P_512, G_512, 32); break;
        case 1024: m_keyPair = std::make_unique<KeyPair>(P_1024, G_1024, 32); break;
        default: throw NetError(fmt::format("Invalid key size: {}", keySize));
    }
}

// Defined here because destroying the `unique_ptr` needs the complete `KeyPair`.
CDiffieHellman::~CDiffieHellman() = default;

// Nests as SEQUENCE { SEQUENCE { identifier, SEQUENCE { P, G } }, BIT STRING { 0, INTEGER } }.
// Repeated calls give the same bytes, as the secret does not change.
Bytes CDiffieHellman::PublicKey() const {
    const KeyPair& pair = *m_keyPair;
    const Bytes group = Der(V_ASN1_SEQUENCE, {DerInteger(pair.prime), DerInteger(pair.generator)});
    const Bytes algorithm = Der(V_ASN1_SEQUENCE, {Der(V_ASN1_OBJECT, {kKeyAgreement}), group});
    const Bytes noUnusedBits{0};
    const Bytes value = DerInteger(Power(pair.generator, pair.secret, pair.prime));
    return Der(V_ASN1_SEQUENCE, {algorithm, Der(V_ASN1_BIT_STRING, {noUnusedBits, value})});
}

void CDiffieHellman::DeriveSharedKey(ByteView otherPartyPublicKey) {
    if (otherPartyPublicKey.empty()) throw NetError("Public key is null or empty");
    const KeyPair& pair = *m_keyPair;
    try {
        const Number agreement = Power(pair.ReadPeerValue(otherPartyPublicKey), pair.secret, pair.prime);
        // Written without leading zeros, then cut to its first bytes: in the 256-bit group a
        // 32-byte value gives up its last 8. Both sides must cut alike.
        Bytes key = BigEndian(agreement, BN_num_bytes(agreement.get()));
        Require(key.size() >= pair.sharedKeySize, "The agreed value is too small");
        key.resize(pair.sharedKeySize);
        // Assigned last, so a failed derivation leaves the former key in place.
        SharedKey = std::move(key);
    } catch (const NetError& cause) {
        throw NetError(fmt::format("Invalid public key: {}({}). Exception: {}", ToHexPairs(otherPartyPublicKey),
                                   otherPartyPublicKey.size(), cause.what()));
    }
}

CCryptographicKey::CCryptographicKey(ECryptographicKeySize keySize) : CDiffieHellman(BitsOf(keySize)) {}
